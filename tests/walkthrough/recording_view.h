/*
 * Offers the drawing methods that DrawCourtyardFrame calls, but appends a line to the inherited
 * calls list instead of drawing. Calls with only float arguments go through Record, while names,
 * list numbers and texture slots are joined to text here. Tests compare these lines exactly, so a
 * change of wording or spacing breaks their expectations.
 */
#pragma once
// A stand-in for the component that records the scene operations a frame makes, one text line
// per call ("DrawList 12", "UseTexture4 on", "SetMaterial Silver", "Translate -2.4 0 -3.7").

#include <string>

#include "tests/support/call_recorder.h"

namespace walkthrough::testing {

class RecordingView : public vivovoz::testing::CallRecorder {
 public:

  void ClearScene() { Record("ClearScene"); }
  void ResetModelView() { Record("ResetModelView"); }
  void SwapBuffer() { Record("SwapBuffer"); }
  void Scale(float x, float y, float z) { Record("Scale", x, y, z); }
  void Translate(float x, float y, float z) { Record("Translate", x, y, z); }
  void Rotate(float x, float y, float z, float angle) { Record("Rotate", x, y, z, angle); }
  void SetMaterial(const std::string& name) { calls.push_back("SetMaterial " + name); }
  void DrawList(int list) { calls.push_back("DrawList " + std::to_string(list)); }
  void UseTexture1(const std::string& f, bool on) { Slot(1, f, on); }
  void UseTexture2(const std::string& f, bool on) { Slot(2, f, on); }
  void UseTexture3(const std::string& f, bool on) { Slot(3, f, on); }
  void UseTexture4(const std::string& f, bool on) { Slot(4, f, on); }
  void UseTexture5(const std::string& f, bool on) { Slot(5, f, on); }
  void UseTexture6(const std::string& f, bool on) { Slot(6, f, on); }
  void UseTexture7(const std::string& f, bool on) { Slot(7, f, on); }

 private:
  void Slot(int slot, const std::string& file, bool on) {
    // An off line leaves out the file, so it reads the same whatever name is passed. Tests
    // recognise an on line by " on " with both spaces.
    calls.push_back("UseTexture" + std::to_string(slot) + (on ? " on " + file : " off"));
  }
};

}  // namespace walkthrough::testing
