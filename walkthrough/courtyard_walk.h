#pragma once
// What the walk-through's main window does with the component and the walk, free of widgets
// and of the browser, so the desktop window and the browser page run the same handlers:
// showing the window, the frame timer with its frame-rate caption, the Detail menu's level,
// the walking keys, resizing and closing. The window supplies its caption.

#include <memory>
#include <string>

#include "component/RVX_Vivovoz.h"
#include "platform/frame_rate.h"
#include "platform/render_surface.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/test_values.h"
#include "walkthrough/walk_controls.h"

namespace walkthrough {

/// What the walk asks of the window it runs in.
class WalkWindow {
 public:
  /// Puts `caption` in the window's caption.
  virtual void ShowCaption(const std::string& caption) = 0;

 protected:
  ~WalkWindow() = default;
};

class CourtyardWalk {
 public:
  /// Creates the component on `surface` with the background blue 0.1, no buffer swap of its
  /// own and 3D off until Show. `window` must outlive the walk; nothing is asked of it here, so
  /// a window may hand itself over while it is being built.
  CourtyardWalk(platform::RenderSurface& surface, WalkWindow& window);

  /// Showing the window: the walk's, the test values' and the light's start values, then the
  /// courtyard in the viewport (0, 0, width, height) — the window's outer size — with its
  /// models, then the first frame-rate interval. A model that fails to load raises its error;
  /// the values are set by then and the interval is not started.
  void Show(int width, int height);

  /// One timer tick: the courtyard's frame at the checked detail level with the gates at their
  /// angle, and every fifth frame the frame rate in the window's caption.
  void DrawFrame();

  /// The window's new outer size: the viewport (0, 0, width, height) and the camera again.
  /// Does nothing once the window is closing.
  void Resize(int width, int height);

  /// One key-down (virtual-key code, auto-repeats included) applied to the walk; the component
  /// gets the camera after it.
  void KeyDown(int virtual_key);

  /// The window closes: later resizes are ignored and the view point is shown in a message box
  /// as its X, Y and Z separated by spaces.
  void Close();

  /// The frame's detail conditions from the Detail menu's checked level.
  DetailConditions Detail() const { return ConditionsFor(Level); }

  std::unique_ptr<vivovoz::RAVAZazidez> RVX;
  // State, given its start values by Show.
  WalkState Walk;
  vivovoz::TVector4 LightPosition;
  TestValues Test;  // the values the test dialog edits
  bool Closing = false;
  // The Detail menu's checked item; the window shows it.
  DetailLevel Level = DetailLevel::Medium;
  platform::FrameRateReport FrameRate{5};

 private:
  WalkWindow& window_;
};

}  // namespace walkthrough
