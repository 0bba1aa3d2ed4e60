#include "webgl11/gl_context.h"

#include <GL/gl.h>

#include <cstring>

#include "webgl11/primitive_assembly.h"

namespace webgl11 {

namespace {

// OpenGL allows at least 64 nested glCallList levels; deeper calls (a list calling itself) stop.
constexpr int kMaxListNesting = 64;

Context* g_current = nullptr;

Vec4 ToVec4(const float f[4]) { return {f[0], f[1], f[2], f[3]}; }

float Dot4(const Vec4& a, const float b[4]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

}  // namespace

Context* CurrentContext() { return g_current; }
void MakeContextCurrent(Context* context) { g_current = context; }

size_t Context::ListLength(uint32_t list) const {
  const auto it = lists_.find(list);
  return it == lists_.end() ? 0 : it->second.size();
}

void Context::Submit(const Command& command) {
  if (compiling_)
    compiled_.push_back(command);
  else
    Execute(command);
}

void Context::NewList(uint32_t list, unsigned mode) {
  if (compiling_ || in_primitive_ || list == 0 || mode != GL_COMPILE) return;
  compiling_ = true;
  compiling_list_ = list;
  compiled_.clear();
}

void Context::EndList() {
  if (!compiling_) return;
  compiling_ = false;
  lists_[compiling_list_] = std::move(compiled_);
  compiled_.clear();
}

void Context::CallList(uint32_t list) {
  const auto it = lists_.find(list);
  if (it == lists_.end() || call_depth_ >= kMaxListNesting) return;
  ++call_depth_;
  // A list may not change while it runs (NewList is refused inside a primitive, and replaying
  // never compiles), so iterating its vector directly is safe.
  for (const Command& c : it->second) Execute(c);
  --call_depth_;
}

void Context::PixelStore(unsigned name, int value) {
  if (name == GL_UNPACK_ALIGNMENT && (value == 1 || value == 2 || value == 4 || value == 8)) unpack_alignment_ = value;
}

void Context::TexImage2D(int width, int height, unsigned format, unsigned type, const void* pixels) {
  if (in_primitive_ || width < 0 || height < 0 || format != GL_RGB || type != GL_UNSIGNED_BYTE) return;
  if (pixels == nullptr) width = height = 0;
  Flush();
  const size_t row = static_cast<size_t>(width) * 3;
  const size_t stride = (row + unpack_alignment_ - 1) / unpack_alignment_ * unpack_alignment_;
  std::vector<uint8_t> packed(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(packed.data() + row * y, static_cast<const uint8_t*>(pixels) + stride * y, row);
  texture_width_ = width;
  texture_height_ = height;
  backend_.TextureImage(width, height, packed);
}

void Context::MultiplyMatrix(const Mat4& m) {
  if (!compiling_) {
    if (!in_primitive_) MultiplyCurrent(m);
    return;
  }
  list_matrices_.push_back(m);
  compiled_.push_back(Command{Op::MultMatrix, static_cast<uint32_t>(list_matrices_.size() - 1)});
}

void Context::Flush() {
  if (batch_.empty()) return;
  backend_.DrawTriangles(batch_, batch_state_);
  batch_.clear();
}

void Context::MultiplyCurrent(const Mat4& m) {
  Mat4& current = matrix_mode_ == GL_PROJECTION ? projection_ : modelview_;
  current = current * m;
}

void Context::SetCapability(unsigned capability, bool on) {
  switch (capability) {
    case GL_LIGHTING: lighting_ = on; break;
    case GL_LIGHT0: light_.enabled = on; break;
    case GL_DEPTH_TEST: raster_.depth_test = on; break;
    case GL_CULL_FACE: raster_.cull_face = on; break;
    case GL_TEXTURE_2D: texture_2d_ = on; break;
    case GL_TEXTURE_GEN_S: gen_s_.enabled = on; break;
    case GL_TEXTURE_GEN_T: gen_t_.enabled = on; break;
    default: break;
  }
}

void Context::SetTextureParameter(unsigned name, float value) {
  const auto v = static_cast<unsigned>(value);
  const bool wrap = v == GL_REPEAT || v == GL_CLAMP;
  const bool filter = v == GL_NEAREST || v == GL_LINEAR;
  switch (name) {
    case GL_TEXTURE_WRAP_S: if (wrap) texture_parameters_.wrap_s = v; break;
    case GL_TEXTURE_WRAP_T: if (wrap) texture_parameters_.wrap_t = v; break;
    case GL_TEXTURE_MAG_FILTER: if (filter) texture_parameters_.mag_filter = v; break;
    case GL_TEXTURE_MIN_FILTER: if (filter || v == GL_NEAREST_MIPMAP_LINEAR) texture_parameters_.min_filter = v; break;
    default: break;
  }
}

RasterState Context::CurrentRasterState() const {
  RasterState state = raster_;
  // Without mipmaps only a non-mipmap minifying filter makes the texture complete; an
  // incomplete or empty texture leaves texturing off, as fixed-function OpenGL does.
  const bool complete = texture_width_ > 0 && texture_height_ > 0 &&
                        (texture_parameters_.min_filter == GL_NEAREST || texture_parameters_.min_filter == GL_LINEAR);
  state.textured = texture_2d_ && complete;
  return state;
}

void Context::DrawPrimitive() {
  const std::vector<AssembledTriangle> triangles = AssembleTriangles(primitive_mode_, static_cast<uint32_t>(vertices_.size()));
  if (triangles.empty()) return;
  const RasterState state = CurrentRasterState();
  if (!(state == batch_state_)) {
    Flush();
    batch_state_ = state;
  }
  if (state.textured && !(parameters_sent_ && sent_parameters_ == texture_parameters_)) {
    Flush();
    backend_.TextureSampling(texture_parameters_);
    sent_parameters_ = texture_parameters_;
    parameters_sent_ = true;
  }

  const Mat4 clip_matrix = projection_ * modelview_;
  const std::array<float, 9> nm = modelview_.NormalMatrix();
  std::vector<DeviceVertex> corners(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const Vertex& v = vertices_[i];
    const Vec4 position = ToVec4(v.position);
    DeviceVertex& d = corners[i];
    const Vec4 clip = clip_matrix.Apply(position);
    std::memcpy(d.clip, clip.data(), sizeof d.clip);
    Vec4 colour{1, 1, 1, 1};
    if (lighting_) {
      const Vec4 eye = modelview_.Apply(position);
      const std::array<float, 3> normal{nm[0] * v.normal[0] + nm[1] * v.normal[1] + nm[2] * v.normal[2],
                                        nm[3] * v.normal[0] + nm[4] * v.normal[1] + nm[5] * v.normal[2],
                                        nm[6] * v.normal[0] + nm[7] * v.normal[1] + nm[8] * v.normal[2]};
      colour = LightVertex(eye, normal, material_, light_);
    }
    std::memcpy(d.colour, colour.data(), sizeof d.colour);
    d.texcoord[0] = gen_s_.enabled ? Dot4(gen_s_.plane, v.position) : v.texcoord[0];
    d.texcoord[1] = gen_t_.enabled ? Dot4(gen_t_.plane, v.position) : v.texcoord[1];
  }
  for (const AssembledTriangle& t : triangles)
    for (uint32_t corner : t.corner) {
      DeviceVertex d = corners[corner];
      if (!smooth_) std::memcpy(d.colour, corners[t.provoking].colour, sizeof d.colour);
      batch_.push_back(d);
    }
}

void Context::Execute(const Command& c) {
  // Between glBegin and glEnd only the vertex attribute calls, glMaterial and glCallList are
  // allowed; anything else is an error OpenGL ignores.
  if (in_primitive_ && c.op != Op::Vertex && c.op != Op::Normal && c.op != Op::TexCoord && c.op != Op::End &&
      c.op != Op::Material && c.op != Op::CallList)
    return;
  switch (c.op) {
    case Op::Begin:
      if (c.e0 != GL_TRIANGLES && c.e0 != GL_QUADS && c.e0 != GL_POLYGON) return;
      in_primitive_ = true;
      primitive_mode_ = c.e0;
      vertices_.clear();
      break;
    case Op::End:
      if (!in_primitive_) return;
      in_primitive_ = false;
      DrawPrimitive();
      break;
    case Op::Vertex:
      if (!in_primitive_) return;
      vertices_.push_back({{c.f[0], c.f[1], c.f[2], 1}, {normal_[0], normal_[1], normal_[2]}, {texcoord_[0], texcoord_[1]}});
      break;
    case Op::Normal: std::memcpy(normal_, c.f, sizeof normal_); break;
    case Op::TexCoord: std::memcpy(texcoord_, c.f, sizeof texcoord_); break;
    case Op::CallList: CallList(c.e0); break;
    case Op::MatrixMode:
      if (c.e0 == GL_MODELVIEW || c.e0 == GL_PROJECTION) matrix_mode_ = c.e0;
      break;
    case Op::LoadIdentity: (matrix_mode_ == GL_PROJECTION ? projection_ : modelview_) = Mat4::Identity(); break;
    case Op::MultMatrix: MultiplyCurrent(list_matrices_[c.e0]); break;
    case Op::Rotate: MultiplyCurrent(Mat4::Rotation(c.f[0], c.f[1], c.f[2], c.f[3])); break;
    case Op::Translate: MultiplyCurrent(Mat4::Translation(c.f[0], c.f[1], c.f[2])); break;
    case Op::Scale: MultiplyCurrent(Mat4::Scaling(c.f[0], c.f[1], c.f[2])); break;
    case Op::Viewport:
      if (c.f[2] < 0 || c.f[3] < 0) return;
      Flush();
      backend_.Viewport(static_cast<int>(c.f[0]), static_cast<int>(c.f[1]), static_cast<int>(c.f[2]), static_cast<int>(c.f[3]));
      break;
    case Op::Enable: SetCapability(c.e0, true); break;
    case Op::Disable: SetCapability(c.e0, false); break;
    case Op::ShadeModel:
      if (c.e0 == GL_FLAT || c.e0 == GL_SMOOTH) smooth_ = c.e0 == GL_SMOOTH;
      break;
    case Op::PolygonMode: break;  // only GL_FILL exists here
    case Op::CullFace:
      if (c.e0 == GL_FRONT || c.e0 == GL_BACK || c.e0 == GL_FRONT_AND_BACK) raster_.cull_mode = c.e0;
      break;
    case Op::FrontFace:
      if (c.e0 == GL_CW || c.e0 == GL_CCW) raster_.front_face = c.e0;
      break;
    case Op::PushAttrib:
      saved_current_.push_back({{normal_[0], normal_[1], normal_[2]}, {texcoord_[0], texcoord_[1]}});
      break;
    case Op::PopAttrib:
      if (saved_current_.empty()) return;
      std::memcpy(normal_, saved_current_.back().first.data(), sizeof normal_);
      std::memcpy(texcoord_, saved_current_.back().second.data(), sizeof texcoord_);
      saved_current_.pop_back();
      break;
    case Op::Light:
      if (c.e0 != GL_LIGHT0) return;
      switch (c.e1) {
        case GL_AMBIENT: light_.ambient = ToVec4(c.f); break;
        case GL_DIFFUSE: light_.diffuse = ToVec4(c.f); break;
        case GL_SPECULAR: light_.specular = ToVec4(c.f); break;
        case GL_POSITION: light_.eye_position = modelview_.Apply(ToVec4(c.f)); break;
        default: break;
      }
      break;
    case Op::Material:
      if (c.e0 != GL_FRONT && c.e0 != GL_FRONT_AND_BACK) return;  // back materials light nothing here
      switch (c.e1) {
        case GL_AMBIENT: material_.ambient = ToVec4(c.f); break;
        case GL_DIFFUSE: material_.diffuse = ToVec4(c.f); break;
        case GL_SPECULAR: material_.specular = ToVec4(c.f); break;
        case GL_EMISSION: material_.emission = ToVec4(c.f); break;
        case GL_SHININESS:
          if (c.f[0] >= 0 && c.f[0] <= 128) material_.shininess = c.f[0];
          break;
        default: break;
      }
      break;
    case Op::TexEnv: break;  // GL_MODULATE is the only mode the device draws
    case Op::TexParameter:
      if (c.e0 == GL_TEXTURE_2D) SetTextureParameter(c.e1, c.f[0]);
      break;
    case Op::TexGenMode: break;  // GL_OBJECT_LINEAR is the only mode generated here
    case Op::TexGenPlane:
      if (c.e1 != GL_OBJECT_PLANE) return;
      if (c.e0 == GL_S) gen_s_.plane = ToVec4(c.f);
      if (c.e0 == GL_T) gen_t_.plane = ToVec4(c.f);
      break;
    case Op::ClearColor:
      for (int i = 0; i < 4; ++i) clear_colour_[i] = c.f[i] < 0 ? 0 : c.f[i] > 1 ? 1 : c.f[i];
      break;
    case Op::Clear:
      Flush();
      backend_.Clear((c.e0 & GL_COLOR_BUFFER_BIT) != 0, (c.e0 & GL_DEPTH_BUFFER_BIT) != 0, clear_colour_);
      break;
  }
}

}  // namespace webgl11
