#pragma once
// The browser page a form lives on (browser build only): its caption, message dialog, controls
// (HTML elements found by id), the commands its menus and buttons send, its keys, its timer.
//
// The page's script (web/forms.js) calls vivovoz_command(name) when a menu item or button named
// `name` is clicked, vivovoz_key_down(form, key) with the virtual-key code (the browser's
// keyCode, which has the same values) when a key goes down in form `form`, and
// vivovoz_focus_left(control, to) when the focus moves from one control to another. It sends
// the command "ViewResized" when the canvas's backing store has changed size (a rotated phone,
// a zoomed page), so the form sets its viewport again in the new device pixels.

#include <functional>
#include <string>

namespace platform::web {

/// The frame-rate caption: the page title and the caption line over the canvas.
void SetCaption(const std::string& text);
/// Shows `text` in the page's message dialog with an OK button; `error` adds the error icon.
/// Returns at once: the page runs on, and further messages queue behind the open one.
void ShowMessageDialog(const std::string& text, bool error);
/// Installs the message dialog as ShowMessage's box and as the application's error report.
void InstallMessageDialogs();

/// The value of input element `id` ("" when there is none); sets it.
std::string ControlText(const std::string& id);
void SetControlText(const std::string& id, const std::string& text);
/// Replaces the inner HTML of element `id`, scrolled to its top.
void SetControlHtml(const std::string& id, const std::string& html);
/// Ticks or unticks menu item `id`.
void SetChecked(const std::string& id, bool checked);
/// Shows or hides element `id`; showing a dialog gives its first control the focus.
void SetVisible(const std::string& id, bool visible);
/// Gives the keyboard focus to the 3D view's canvas.
void FocusView();
/// Closes form `form`'s window once every message shown so far has been dismissed: then
/// `on_closed` runs (it stops the form's timers) and the page shows that the program has ended,
/// with a way to start it again.
void CloseWindow(const std::string& form, std::function<void()> on_closed);

/// What the page's commands, keys and focus changes run. Each runs through platform::Guarded.
void OnCommand(const std::string& name, std::function<void()> handler);
void OnKeyDown(const std::string& form, std::function<void(int virtual_key)> handler);
/// `handler(to)` runs when the focus leaves `control` for element id `to` ("" outside the page).
void OnFocusLeft(const std::string& control, std::function<void(const std::string& to)> handler);

/// A repeating timer of `interval_ms` milliseconds, off until enabled.
class Timer {
 public:
  Timer(int interval_ms, std::function<void()> on_timer);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void SetEnabled(bool enabled);

 private:
  static void Tick(void* timer);
  int interval_ms_;
  std::function<void()> on_timer_;
  long id_ = 0;
};

}  // namespace platform::web
