#pragma once
// The state machine of the OpenGL 1.1 subset the programs use, drawn through a Backend.
//
// What it does: immediate mode (glBegin/glEnd with the current normal and texture coordinate
// carried from vertex to vertex), display lists (glNewList/glEndList/glCallList; compiling a
// list again replaces it), the model-view and projection matrices, one light with the front
// material, flat and smooth shading, 2D textures modulating the lit colour with object-linear
// coordinate generation, texture objects (glGenTextures, glBindTexture, glDeleteTextures; name 0
// is the default texture; each object keeps its own image and sampling), depth test, face
// culling and clears.
//
// How: a list's primitives become one array of object-space triangles kept on the device, drawn
// with the state in force when the list is called, so calling a list costs one draw per run of
// primitives, not one call per vertex. A vertex a list gives no normal (or texture coordinate)
// of its own takes the one current when the list is called, as in OpenGL. Immediate-mode
// primitives gather into one batch while the state stays the same.
//
// What it does not do: other primitives, more lights, colour material, texture priorities,
// mipmaps, matrix stacks, read-back, feedback or error queries; glMaterial between glBegin and
// glEnd in a list applies to that whole primitive. A call OpenGL would refuse with an error (a
// vertex outside glBegin, a nested glNewList, an unknown enum) is ignored.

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
  /// backend: where drawing goes (kept, not owned; must outlive the context).
  explicit Context(Backend& backend) : backend_(backend) {}
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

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
  /// glGenTextures: `count` names not in use (a negative count does nothing), each an object
  /// with the initial image (none) and sampling. Executed at once, never recorded.
  void GenTextures(int count, uint32_t* names);
  /// glDeleteTextures: frees the objects named (0 and unknown names are skipped); a bound one
  /// leaves the default texture bound. Executed at once, never recorded.
  void DeleteTextures(int count, const uint32_t* names);
  /// Multiplies the current matrix by `m` (what gluPerspective does through glMultMatrixd).
  void MultiplyMatrix(const Mat4& m);
  /// Sends the batch to the device (glFlush, and before each frame is shown).
  void Flush();

  // Read-only views for tests.
  const Mat4& ModelView() const { return modelview_; }
  const Mat4& Projection() const { return projection_; }
  bool HasList(uint32_t list) const { return lists_.count(list) != 0; }
  const Light& Light0() const { return light_; }
  uint32_t BoundTexture() const { return bound_texture_; }

 private:
  struct List {
    std::vector<Command> commands;
    uint32_t geometry = 0;  // the device's copy of its triangles; 0 when it has none
  };
  struct TexGen {
    bool enabled = false;
    Vec4 plane;
  };
  // A texture object: its device texture, image size and sampling, and the sampling last sent.
  struct Texture {
    uint32_t device = 0;
    int width = 0, height = 0;
    // OpenGL's initial sampling: repeat, linear magnification, mipmapped minification.
    TextureParameters parameters{0x2901, 0x2901, 0x2601, 0x2702};
    TextureParameters sent;
    bool sent_once = false;
  };

  void Record(const Command& c);
  void RecordPendingAttributes();
  void Execute(const Command& c);
  void CallList(uint32_t list);
  void SetCapability(unsigned capability, bool on);
  void MultiplyCurrent(const Mat4& m);
  void EndImmediatePrimitive();
  /// The state a draw uses, without the current normal and texture coordinate (immediate
  /// vertices carry their own; a list's draw adds them).
  DrawState CurrentDrawState() const;
  void PrepareTexture(const DrawState& state);
  void SetTextureParameter(unsigned name, float value);
  void BindTexture(uint32_t name);
  Texture& Bound() { return textures_.at(bound_texture_); }
  const Texture& Bound() const { return textures_.at(bound_texture_); }

  Backend& backend_;
  // Display lists, and the one being compiled: its commands, its triangles, the primitive
  // open in it and the attributes it has set so far.
  std::unordered_map<uint32_t, List> lists_;
  bool compiling_ = false;
  uint32_t compiling_list_ = 0;
  std::vector<Command> compiled_;
  std::vector<ObjectVertex> compiled_triangles_;
  std::vector<Mat4> list_matrices_;  // the matrices MultMatrix commands in lists refer to
  bool compile_in_primitive_ = false;
  unsigned compile_mode_ = 0;
  std::vector<ObjectVertex> compile_vertices_;
  bool list_normal_set_ = false, list_texcoord_set_ = false;
  bool normal_set_in_primitive_ = false, texcoord_set_in_primitive_ = false;
  bool pending_normal_ = false, pending_texcoord_ = false;  // to record after the run
  float list_normal_[3] = {0, 0, 1};
  float list_texcoord_[2] = {0, 0};
  // Lists being called: nesting depth and the geometry of the innermost.
  int call_depth_ = 0;
  uint32_t calling_geometry_ = 0;
  // Matrices.
  unsigned matrix_mode_ = 0x1700;  // GL_MODELVIEW
  Mat4 modelview_, projection_;
  // Current attributes and the open immediate-mode primitive.
  float normal_[3] = {0, 0, 1};
  float texcoord_[2] = {0, 0};
  std::vector<std::pair<std::array<float, 3>, std::array<float, 2>>> saved_current_;
  bool in_primitive_ = false;
  unsigned primitive_mode_ = 0;
  std::vector<ObjectVertex> vertices_;
  std::vector<uint32_t> corners_;
  // Lighting and shading.
  bool lighting_ = false;
  bool smooth_ = true;
  Material material_;
  Light light_;
  // Rasterising.
  bool depth_test_ = false, cull_face_ = false;
  unsigned cull_mode_ = 0x0405, front_face_ = 0x0901;  // GL_BACK, GL_CCW
  bool texture_2d_ = false;
  TexGen gen_s_{false, {1, 0, 0, 0}}, gen_t_{false, {0, 1, 0, 0}};
  int unpack_alignment_ = 4;
  // Texture objects by name; 0, the default texture, is the device's first texture.
  std::unordered_map<uint32_t, Texture> textures_{{0, Texture{}}};
  uint32_t bound_texture_ = 0;
  uint32_t next_texture_name_ = 1;
  float clear_colour_[4] = {0, 0, 0, 0};
  // Immediate-mode triangles not yet drawn, and the state they are drawn with.
  std::vector<ObjectVertex> batch_;
  DrawState batch_state_;
};

/// The context the gl* entry points act on (null: they do nothing).
Context* CurrentContext();
void MakeContextCurrent(Context* context);

}  // namespace webgl11
