/*
 * Joins C++ forms to the page's script in both directions. Outgoing calls pass C strings to small
 * JavaScript functions that read or change the document or hand over to VivovozPage. Incoming
 * calls arrive at the exported C functions at the end, which look up a handler by name in one of
 * three maps and run it through Guarded. A later registration under the same name replaces the
 * earlier one, and a name without a handler is ignored. Timers bypass the maps and reach their
 * object through the pointer given to the browser's interval.
 */
#include "platform/web/page.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdlib>
#include <map>

#include "platform/exception.h"
#include "platform/message_box.h"

EM_JS(void, vivovoz_page_caption, (const char* text), {
  const caption = UTF8ToString(text);
  document.title = caption;
  const line = document.getElementById('caption');
  if (line) line.textContent = caption;
});

EM_JS(void, vivovoz_page_message, (const char* text, int error), {
  VivovozPage.showMessage(UTF8ToString(text), !!error);
});

// Returns memory from the module's heap that the caller must free, as ControlText does. The size
// counts UTF-8 bytes plus the terminating zero, so "é" takes 3. A missing element yields an
// allocated empty string rather than null, which ControlText can copy without a test.
EM_JS(char*, vivovoz_page_value, (const char* id), {
  const element = document.getElementById(UTF8ToString(id));
  const text = element ? element.value : "";
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

EM_JS(void, vivovoz_page_set_value, (const char* id, const char* text), {
  const element = document.getElementById(UTF8ToString(id));
  if (element) element.value = UTF8ToString(text);
});

EM_JS(void, vivovoz_page_set_html, (const char* id, const char* html), {
  const element = document.getElementById(UTF8ToString(id));
  if (!element) return;
  element.innerHTML = UTF8ToString(html);
  element.scrollTop = 0;
});

EM_JS(void, vivovoz_page_set_checked, (const char* id, int checked), {
  const element = document.getElementById(UTF8ToString(id));
  if (!element) return;
  element.classList.toggle('checked', !!checked);
  element.setAttribute('aria-checked', checked ? 'true' : 'false');
});

EM_JS(void, vivovoz_page_set_visible, (const char* id, int visible), {
  VivovozPage.setVisible(UTF8ToString(id), !!visible);
});

EM_JS(void, vivovoz_page_focus_view, (), { VivovozPage.focusView(); });

EM_JS(void, vivovoz_page_close_window, (const char* form, const char* closed_command), {
  VivovozPage.closeWindow(UTF8ToString(form), UTF8ToString(closed_command));
});

namespace platform::web {

namespace {

// A function-local static is built on first use, so a handler can be registered even during
// another file's static initialisation.
std::map<std::string, std::function<void()>>& Commands() {
  static std::map<std::string, std::function<void()>> commands;
  return commands;
}

std::map<std::string, std::function<void(int)>>& KeyHandlers() {
  static std::map<std::string, std::function<void(int)>> handlers;
  return handlers;
}

std::map<std::string, std::function<void(const std::string&)>>& FocusHandlers() {
  static std::map<std::string, std::function<void(const std::string&)>> handlers;
  return handlers;
}

}  // namespace

void SetCaption(const std::string& text) { vivovoz_page_caption(text.c_str()); }

void ShowMessageDialog(const std::string& text, bool error) { vivovoz_page_message(text.c_str(), error); }

void InstallMessageDialogs() {
  SetMessageBoxHandler([](const std::string& text) { ShowMessageDialog(text, false); });
  SetErrorReportHandler([](const std::string& text) { ShowMessageDialog(text, true); });
}

std::string ControlText(const std::string& id) {
  char* text = vivovoz_page_value(id.c_str());
  std::string value(text);
  std::free(text);
  return value;
}

void SetControlText(const std::string& id, const std::string& text) { vivovoz_page_set_value(id.c_str(), text.c_str()); }
void SetControlHtml(const std::string& id, const std::string& html) { vivovoz_page_set_html(id.c_str(), html.c_str()); }
void SetChecked(const std::string& id, bool checked) { vivovoz_page_set_checked(id.c_str(), checked); }
void SetVisible(const std::string& id, bool visible) { vivovoz_page_set_visible(id.c_str(), visible); }
void FocusView() { vivovoz_page_focus_view(); }

void CloseWindow(const std::string& form, std::function<void()> on_closed) {
  // The page sends this command back once the window has closed.
  const std::string closed = form + ".Closed";
  // Registered before the page is asked to close, so the handler is in place even if the page
  // answers at once. Form "Main" would wait for "Main.Closed".
  OnCommand(closed, std::move(on_closed));
  vivovoz_page_close_window(form.c_str(), closed.c_str());
}

void OnCommand(const std::string& name, std::function<void()> handler) { Commands()[name] = std::move(handler); }
void OnKeyDown(const std::string& form, std::function<void(int)> handler) { KeyHandlers()[form] = std::move(handler); }
void OnFocusLeft(const std::string& control, std::function<void(const std::string&)> handler) {
  FocusHandlers()[control] = std::move(handler);
}

Timer::Timer(int interval_ms, std::function<void()> on_timer) : interval_ms_(interval_ms), on_timer_(std::move(on_timer)) {}

// Clears the interval, because the browser holds a raw pointer to this object and would otherwise
// call Tick on a destroyed timer.
Timer::~Timer() { SetEnabled(false); }

void Timer::SetEnabled(bool enabled) {
  // id_ doubles as the on/off state, zero meaning off. A repeated enable returns here, so it
  // neither starts a second interval nor restarts the running one.
  if (enabled == (id_ != 0)) return;
  if (enabled) {
    id_ = emscripten_set_interval(&Timer::Tick, interval_ms_, this);
  } else {
    emscripten_clear_interval(id_);
    id_ = 0;
  }
}

void Timer::Tick(void* timer) {
  Guarded([timer] { static_cast<Timer*>(timer)->on_timer_(); });
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void vivovoz_command(const char* name) {
  const auto it = platform::web::Commands().find(name);
  if (it != platform::web::Commands().end()) platform::Guarded(it->second);
}

EMSCRIPTEN_KEEPALIVE void vivovoz_key_down(const char* form, int virtual_key) {
  const auto it = platform::web::KeyHandlers().find(form);
  if (it != platform::web::KeyHandlers().end()) platform::Guarded([&] { it->second(virtual_key); });
}

EMSCRIPTEN_KEEPALIVE void vivovoz_focus_left(const char* control, const char* to) {
  const auto it = platform::web::FocusHandlers().find(control);
  // `to` becomes a std::string here, so the page must pass an empty string, not null, when the
  // focus goes outside it.
  if (it != platform::web::FocusHandlers().end()) platform::Guarded([&] { it->second(to); });
}

}  // extern "C"
