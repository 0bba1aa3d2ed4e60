/*
 * Turns window events into changes of the walk state and calls on the component. Keys alter the
 * state and hand over the camera at once, whereas the gate angle and detail level are read when
 * the next frame is drawn. Show has to run before the first frame, since it loads the display
 * lists.
 */
#include "walkthrough/courtyard_walk.h"

#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/tick_count.h"
#include "walkthrough/courtyard_view.h"

namespace walkthrough {

CourtyardWalk::CourtyardWalk(platform::RenderSurface& surface, WalkWindow& window)
    : RVX(std::make_unique<vivovoz::RAVAZazidez>(surface)), window_(window) {
  RVX->SetBack_Blue(0.1f);
  RVX->SetSwapTheBuffer(false);
  RVX->SetStart3D(false);
}

void CourtyardWalk::Show(int width, int height) {
  Walk = StartWalkState();
  Closing = false;
  Test = {};
  LightPosition = kLightPosition;
  ShowCourtyard(*RVX, Walk, width, height);
  // Started after the models are loaded, so loading time does not count in the first rate.
  FrameRate.Start(platform::GetTickCount());
}

void CourtyardWalk::DrawFrame() {
  DrawCourtyardFrame(*RVX, Detail(), Walk.GateAngle);
  if (auto caption = FrameRate.CountFrame(platform::GetTickCount())) {
    window_.ShowCaption(*caption);
    FrameRate.Start(platform::GetTickCount());
  }
}

void CourtyardWalk::Resize(int width, int height) {
  if (Closing) return;
  RVX->SetViewport(0, 0, width, height);
  RVX->SetCamera(Walk.CameraPosition, Walk.CameraRotation);
}

void CourtyardWalk::KeyDown(int virtual_key) {
  ApplyWalkKey(Walk, virtual_key);
  RVX->SetCamera(Walk.CameraPosition, Walk.CameraRotation);
}

void CourtyardWalk::Close() {
  // Set before the message box, so a resize arriving while it is open is already ignored.
  Closing = true;
  const vivovoz::TVertex& p = Walk.ViewPoint;
  platform::ShowMessage(platform::FloatToStr(p.X) + " " + platform::FloatToStr(p.Y) + " " + platform::FloatToStr(p.Z));
}

}  // namespace walkthrough
