/*
 * Turns each call made on the view into a line of text and draws nothing, so a test can compare a
 * whole sequence of operations as strings. Calls that carry numbers or flags go through Record of
 * the base class, while those that carry a file or material name build their line here and append
 * it to calls. The default colours are plain public data, and reading them leaves no line.
 */
#pragma once
// A stand-in for the inventory build of the component that records the operations an item
// frame or the view's start-up makes, one text line per call ("Rotate 0 1 0 -350",
// "DrawTorus 0.07 0.25", "UseTexture on yum.BMP", "LoadRaw candle.raw 1").

#include <string>

#include "tests/support/call_recorder.h"

#include "component/vivovoz_types.h"

namespace inventory::testing {

class RecordingItemView : public vivovoz::testing::CallRecorder {
 public:
  vivovoz::TVector4 DefaultAmbient{{0.5f, 0.5f, 0.5f, 1}}, DefaultDiffuse{{0.8f, 0.8f, 0.8f, 1}},
      DefaultSpecular{{1, 1, 1, 1}};

  void SetStart3D(bool on) { Record("SetStart3D", on); }
  void SetViewport(int x, int y, int w, int h) { Record("SetViewport", x, y, w, h); }
  void SetCamera(const vivovoz::TVertex& p, const vivovoz::TVertex& r) {
    // The two points are flattened into six numbers, p before r, so swapping the arguments changes
    // the line.
    Record("SetCamera", p.X, p.Y, p.Z, r.X, r.Y, r.Z);
  }
  void SetLight(bool on, const vivovoz::TVector4& pos, const vivovoz::TVector4& a, const vivovoz::TVector4& d,
                const vivovoz::TVector4& s) {
    // The position is recorded whole, but the colours only by their first component. With the
    // default colours the line ends in 0.5, 0.8 and 1, and a change to another component alone
    // would not show.
    Record("SetLight", on, pos.V[0], pos.V[1], pos.V[2], pos.V[3], a.V[0], d.V[0], s.V[0]);
  }
  void LoadRaw(const std::string& file, int list) { calls.push_back("LoadRaw " + file + " " + std::to_string(list)); }

  void ClearScene() { Record("ClearScene"); }
  void SwapBuffer() { Record("SwapBuffer"); }
  void ResetModelView() { Record("ResetModelView"); }
  void Translate(float x, float y, float z) { Record("Translate", x, y, z); }
  void Rotate(float x, float y, float z, float angle) { Record("Rotate", x, y, z, angle); }
  void SetMaterial(const std::string& name) { calls.push_back("SetMaterial " + name); }
  void DrawList(int list) { Record("DrawList", list); }
  // The state stands before the file name, so a name with blanks in it still ends the line
  // unbroken.
  void UseTexture(const std::string& f, bool on) { calls.push_back(on ? "UseTexture on " + f : "UseTexture off " + f); }
  void UseGeneratedTexture(const std::string& f, bool on) {
    calls.push_back(on ? "UseGeneratedTexture on " + f : "UseGeneratedTexture off " + f);
  }
  void DrawTriangle(const vivovoz::TTriangle& t) {
    // Nine numbers, corner by corner, so the winding of the triangle shows in the line.
    Record("DrawTriangle", t.Corners[0].X, t.Corners[0].Y, t.Corners[0].Z, t.Corners[1].X, t.Corners[1].Y,
           t.Corners[1].Z, t.Corners[2].X, t.Corners[2].Y, t.Corners[2].Z);
  }
  void DrawCube(double s) { Record("DrawCube", s); }
  void DrawSphere(double r) { Record("DrawSphere", r); }
  void DrawCylinder(double r, double l) { Record("DrawCylinder", r, l); }
  void DrawTorus(double i, double o) { Record("DrawTorus", i, o); }
  void DrawTetrahedron(double s) { Record("DrawTetrahedron", s); }
  void DrawOctahedron(double s) { Record("DrawOctahedron", s); }
  void DrawIcosahedron(double s) { Record("DrawIcosahedron", s); }
  void DrawDodecahedron(double s) { Record("DrawDodecahedron", s); }
  void DrawBox(double w, double h, double d) { Record("DrawBox", w, h, d); }
};

}  // namespace inventory::testing
