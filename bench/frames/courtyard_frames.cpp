/*
 * Measures the courtyard frame at five detail levels against a bare clear and swap on the same
 * component. Registration only records the benchmark; the component is built when the first level
 * runs and is shared by the later ones, so its start-up falls outside the measured loop.
 */
#include "bench/frames/courtyard_frames.h"

#include <cstdlib>

#include "bench/frames/frame_over_bare.h"
#include "component/RVX_Vivovoz.h"
#include "platform/egl_surface.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/courtyard_view.h"

namespace vivovoz::bench {

namespace {

constexpr int kWidth = 497, kHeight = 427;  // the main window's view

// The walk-through's component, started as the main window starts it, at the start position.
// Models and pictures come from the generated courtyard content (unless VIVOVOZ_DRIVE_C says
// otherwise).
struct Courtyard {
  // Declared before rvx because members are built in declaration order and rvx is constructed from
  // it.
  platform::EglSurface surface{kWidth, kHeight};
  RAVAZazidez rvx{surface};
  walkthrough::WalkState state = walkthrough::StartWalkState();

  Courtyard() {
    ::setenv("VIVOVOZ_DRIVE_C", VIVOVOZ_DRIVE_C_CONTENT, 0);
    // Comes before ShowCourtyard, so that a message box raised in there already ends the run.
    RefuseMessages();
    rvx.SetBack_Blue(0.1f);
    walkthrough::ShowCourtyard(rvx, state, kWidth, kHeight);
    if (!surface.HasContext()) Fail("no EGL context");
  }
};

Courtyard& TheCourtyard() {
  static Courtyard* courtyard = new Courtyard;
  return *courtyard;
}

void CourtyardFrame(benchmark::State& state) {
  static const walkthrough::DetailLevel kLevels[] = {walkthrough::DetailLevel::Highest, walkthrough::DetailLevel::Medium,
                                                     walkthrough::DetailLevel::Low, walkthrough::DetailLevel::Lowest,
                                                     walkthrough::DetailLevel::UltraLow};
  Courtyard& courtyard = TheCourtyard();
  // The argument indexes kLevels directly, so the DenseRange(0, 4) of the registration has to
  // match its five entries.
  const walkthrough::DetailConditions detail = walkthrough::ConditionsFor(kLevels[state.range(0)]);
  FrameOverBare(
      state, [&] { walkthrough::DrawCourtyardFrame(courtyard.rvx, detail, courtyard.state.GateAngle); },
      [&] {
        courtyard.rvx.ClearScene();
        courtyard.rvx.SwapBuffer();
      });
}

}  // namespace

void RegisterCourtyardFrames() {
  benchmark::RegisterBenchmark("CourtyardFrame", CourtyardFrame)
      ->DenseRange(0, 4)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
}

}  // namespace vivovoz::bench
