#pragma once
// The state machine of the OpenGL 1.1 subset the programs use, drawn through a Backend.
//
// What it does: immediate mode (glBegin/glEnd with the current normal and texture coordinate
// carried from vertex to vertex), display lists (every call between glNewList and glEndList is
// recorded and replayed by glCallList; compiling a list again replaces it), the model-view and
// projection matrices, one light with the front material (lit per vertex on the CPU, as fixed-
// function OpenGL does), flat and smooth shading, one 2D texture modulating the lit colour with
// object-linear coordinate generation, depth test, face culling and clears. Triangles gather in
// one batch that goes to the device when state the device holds changes, or on Flush.
//
// What it does not do: other primitives, more lights, colour material, texture objects,
// mipmaps, matrix stacks, read-back, feedback or error queries. A call outside the subset's
// rules (a vertex outside glBegin, a nested glNewList, an unknown enum) is ignored, as OpenGL
// ignores a call that raises an error.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "webgl11/backend.h"
#include "webgl11/command.h"
#include "webgl11/lighting.h"
#include "webgl11/matrix.h"

namespace webgl11 {

class Context {
 public:
  /// backend: where batches go (kept, not owned; must outlive the context).
  explicit Context(Backend& backend) : backend_(backend) {}

  /// Executes `command`, or records it while a list is being compiled.
  void Submit(const Command& command);
  /// glNewList (only GL_COMPILE) and glEndList; list 0 is not a name.
  void NewList(uint32_t list, unsigned mode);
  void EndList();
  /// glPixelStorei(GL_UNPACK_ALIGNMENT): 1, 2, 4 or 8.
  void PixelStore(unsigned name, int value);
  /// glTexImage2D of level 0, GL_RGB / GL_UNSIGNED_BYTE; rows are read with the unpack
  /// alignment. Executed at once, never recorded.
  void TexImage2D(int width, int height, unsigned format, unsigned type, const void* pixels);
  /// Multiplies the current matrix by `m` (what gluPerspective does through glMultMatrixd).
  void MultiplyMatrix(const Mat4& m);
  /// Sends the batch to the device (glFlush, and before each frame is shown).
  void Flush();

  // Read-only views for tests.
  const Mat4& ModelView() const { return modelview_; }
  const Mat4& Projection() const { return projection_; }
  bool HasList(uint32_t list) const { return lists_.count(list) != 0; }
  size_t ListLength(uint32_t list) const;
  const Material& FrontMaterial() const { return material_; }
  const Light& Light0() const { return light_; }

 private:
  struct Vertex {
    float position[4];
    float normal[3];
    float texcoord[2];
  };
  struct TexGen {
    bool enabled = false;
    Vec4 plane;
  };

  void Execute(const Command& c);
  void CallList(uint32_t list);
  void SetCapability(unsigned capability, bool on);
  void MultiplyCurrent(const Mat4& m);
  void DrawPrimitive();
  RasterState CurrentRasterState() const;
  void SetTextureParameter(unsigned name, float value);

  Backend& backend_;
  // Display lists.
  std::unordered_map<uint32_t, std::vector<Command>> lists_;
  bool compiling_ = false;
  uint32_t compiling_list_ = 0;
  std::vector<Command> compiled_;
  std::vector<Mat4> list_matrices_;  // the matrices MultMatrix commands in lists refer to
  int call_depth_ = 0;
  // Matrices.
  unsigned matrix_mode_ = 0x1700;  // GL_MODELVIEW
  Mat4 modelview_, projection_;
  // Current attributes and the open primitive.
  float normal_[3] = {0, 0, 1};
  float texcoord_[2] = {0, 0};
  std::vector<std::pair<std::array<float, 3>, std::array<float, 2>>> saved_current_;
  bool in_primitive_ = false;
  unsigned primitive_mode_ = 0;
  std::vector<Vertex> vertices_;
  // Lighting and shading.
  bool lighting_ = false;
  bool smooth_ = true;
  Material material_;
  Light light_;
  // Rasterising.
  RasterState raster_;
  bool texture_2d_ = false;
  TexGen gen_s_{false, {1, 0, 0, 0}}, gen_t_{false, {0, 1, 0, 0}};
  int unpack_alignment_ = 4;
  int texture_width_ = 0, texture_height_ = 0;
  // OpenGL's initial sampling: repeat, linear magnification, mipmapped minification.
  TextureParameters texture_parameters_{0x2901, 0x2901, 0x2601, 0x2702};
  TextureParameters sent_parameters_;
  bool parameters_sent_ = false;
  float clear_colour_[4] = {0, 0, 0, 0};
  // The batch not yet drawn.
  std::vector<DeviceVertex> batch_;
  RasterState batch_state_;
};

/// The context the gl* entry points act on (null: they do nothing).
Context* CurrentContext();
void MakeContextCurrent(Context* context);

}  // namespace webgl11
