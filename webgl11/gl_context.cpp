/*
 * Runs OpenGL commands as a state machine and hands finished triangles to the Backend. Submit
 * sends a command to Execute, or to Record between NewList and EndList; EndList stores the
 * recorded commands and triangles, and CallList replays them through Execute. Immediate-mode
 * primitives collect in batch_ together with batch_state_, a snapshot of the state they need.
 * State held in that snapshot can therefore change freely, but whatever the snapshot lacks (bound
 * texture, its image and sampling, viewport) and whatever must keep its drawing order (stored
 * geometry, clears) has to call Flush first.
 */
#include "webgl11/gl_context.h"

#include <GL/gl.h>

#include <cstring>

#include "webgl11/primitive_assembly.h"

namespace webgl11 {

namespace {

// OpenGL allows at least 64 nested glCallList levels; deeper calls (a list calling itself) stop.
constexpr int kMaxListNesting = 64;

// Not owned: whoever makes a context current must reset this pointer before destroying that
// context.
Context* g_current = nullptr;

Vec4 ToVec4(const float f[4]) { return {f[0], f[1], f[2], f[3]}; }

// A glBegin with another mode, such as GL_LINES, opens no primitive, so the vertices and glEnd
// that follow it are dropped too.
bool IsPrimitiveMode(unsigned mode) { return mode == GL_TRIANGLES || mode == GL_QUADS || mode == GL_POLYGON; }

// Appends the triangles of a primitive of `mode` over `vertices` to `out`.
void AppendTriangles(unsigned mode, const std::vector<ObjectVertex>& vertices, std::vector<uint32_t>& corners,
                     std::vector<ObjectVertex>& out) {
  // `corners` is a scratch buffer kept by the caller to save allocations. It receives indices into
  // `vertices`, and shared corners are copied out: a quad's 4 vertices, cut into two triangles,
  // append 6.
  corners.clear();
  AssembleTriangles(mode, static_cast<uint32_t>(vertices.size()), corners);
  for (uint32_t corner : corners) out.push_back(vertices[corner]);
}

}  // namespace

Context* CurrentContext() { return g_current; }
void MakeContextCurrent(Context* context) { g_current = context; }

// Handle 0 means "none" for a list and the device's own first texture for name 0, so neither is
// freed. Triangles still in batch_ are dropped, not drawn.
Context::~Context() {
  for (auto& [name, list] : lists_)
    if (list.geometry) backend_.ReleaseGeometry(list.geometry);
  for (auto& [name, texture] : textures_)
    if (texture.device) backend_.DeleteTexture(texture.device);
}

void Context::Submit(const Command& command) {
  if (compiling_)
    Record(command);
  else
    Execute(command);
}

void Context::NewList(uint32_t list, unsigned mode) {
  // Only the compile state is reset here. An earlier list of the same name stays in lists_ until
  // EndList replaces it.
  if (compiling_ || in_primitive_ || list == 0 || mode != GL_COMPILE) return;
  compiling_ = true;
  compiling_list_ = list;
  compiled_.clear();
  compiled_triangles_.clear();
  compile_in_primitive_ = false;
  list_normal_set_ = list_texcoord_set_ = false;
  pending_normal_ = pending_texcoord_ = false;
}

void Context::EndList() {
  if (!compiling_ || compile_in_primitive_) return;
  // Attributes still pending must go in before the commands are moved into the list, or the
  // current normal and texture coordinate would be wrong after the list is called.
  RecordPendingAttributes();
  compiling_ = false;
  List& list = lists_[compiling_list_];
  // Recompiling a name frees its old triangles first. A list without triangles keeps handle 0, and
  // an empty list still gets an entry.
  if (list.geometry) backend_.ReleaseGeometry(list.geometry);
  list.commands = std::move(compiled_);
  list.geometry = compiled_triangles_.empty() ? 0 : backend_.StoreGeometry(compiled_triangles_);
  compiled_.clear();
  compiled_triangles_.clear();
}

// Primitives go into the list's triangles; a vertex takes the normal and texture coordinate
// last set in the list, or is marked to take the current ones when the list is called. After
// a primitive that set them, commands leave the attributes as OpenGL would after it.
void Context::Record(const Command& c) {
  switch (c.op) {
    case Op::Begin:
      if (compile_in_primitive_ || !IsPrimitiveMode(c.e0)) return;
      compile_in_primitive_ = true;
      compile_mode_ = c.e0;
      compile_vertices_.clear();
      normal_set_in_primitive_ = texcoord_set_in_primitive_ = false;
      return;
    case Op::Vertex: {
      if (!compile_in_primitive_) return;
      // The bits say what the vertex lacks: 3 before the list sets either attribute, 2 once it has
      // set a normal only, 0 when it has set both. list_normal_ may hold a value from an earlier
      // list, which is why the flag decides and not the value.
      const float source = static_cast<float>((list_normal_set_ ? 0 : kCurrentNormal) | (list_texcoord_set_ ? 0 : kCurrentTexCoord));
      compile_vertices_.push_back({{c.f[0], c.f[1], c.f[2]},
                                   {list_normal_[0], list_normal_[1], list_normal_[2]},
                                   {list_texcoord_[0], list_texcoord_[1]},
                                   source});
      return;
    }
    case Op::Normal:
      std::memcpy(list_normal_, c.f, sizeof list_normal_);
      list_normal_set_ = true;
      if (compile_in_primitive_) {
        normal_set_in_primitive_ = true;
      } else {
        // list_normal_ already holds the new value, so a normal still pending from a primitive
        // would only record it twice. A pending texture coordinate is still written.
        pending_normal_ = false;
        RecordPendingAttributes();
        compiled_.push_back(c);
      }
      return;
    case Op::TexCoord:
      std::memcpy(list_texcoord_, c.f, sizeof list_texcoord_);
      list_texcoord_set_ = true;
      if (compile_in_primitive_) {
        texcoord_set_in_primitive_ = true;
      } else {
        pending_texcoord_ = false;
        RecordPendingAttributes();
        compiled_.push_back(c);
      }
      return;
    case Op::End: {
      if (!compile_in_primitive_) return;
      compile_in_primitive_ = false;
      const auto first = static_cast<uint32_t>(compiled_triangles_.size());
      AppendTriangles(compile_mode_, compile_vertices_, corners_, compiled_triangles_);
      const auto count = static_cast<uint32_t>(compiled_triangles_.size()) - first;
      if (count > 0) {
        Command* last = compiled_.empty() ? nullptr : &compiled_.back();
        // Example: a first quad records Geometry(0, 6). A second quad directly after it starts at
        // 6, which equals 0 + 6, so the command grows to (0, 12). With a Translate between them,
        // the last command is not Geometry and the second quad gets its own (6, 6).
        if (last && last->op == Op::Geometry && last->e0 + last->e1 == first)
          last->e1 += count;  // one draw for a run of primitives
        else
          compiled_.push_back(Command{Op::Geometry, first, count});
      }
      // Recording these attributes right here would put a command between neighbouring primitives
      // and end the run, so they are only flagged. A flag left by an earlier primitive stays set.
      pending_normal_ = pending_normal_ || normal_set_in_primitive_;
      pending_texcoord_ = pending_texcoord_ || texcoord_set_in_primitive_;
      return;
    }
    case Op::CallList:
      // The called list may set the attributes: later vertices take whatever is current then.
      RecordPendingAttributes();
      compiled_.push_back(c);
      list_normal_set_ = list_texcoord_set_ = false;
      return;
    default:
      // Material is recorded at once, while the primitive's Geometry is added only at End. The
      // material thus lands ahead of it and covers the whole primitive.
      if (compile_in_primitive_ && c.op != Op::Material) return;
      RecordPendingAttributes();
      compiled_.push_back(c);
      return;
  }
}

// The attributes set inside primitives are recorded once, when another command follows or the
// list ends, so that runs of primitives stay one draw.
void Context::RecordPendingAttributes() {
  // Only the latest values are written: ten quads that each set a normal leave one Normal command
  // behind their single draw.
  if (pending_normal_) compiled_.push_back(Command{Op::Normal, 0, 0, {list_normal_[0], list_normal_[1], list_normal_[2]}});
  if (pending_texcoord_) compiled_.push_back(Command{Op::TexCoord, 0, 0, {list_texcoord_[0], list_texcoord_[1]}});
  pending_normal_ = pending_texcoord_ = false;
}

void Context::CallList(uint32_t list) {
  const auto it = lists_.find(list);
  // Unknown names do nothing. Depths 0 to 63 run, so a list that calls itself stops at the 65th
  // call.
  if (it == lists_.end() || call_depth_ >= kMaxListNesting) return;
  ++call_depth_;
  // A nested call replaces calling_geometry_, so it is saved here and restored afterwards;
  // otherwise the outer list's later Geometry commands would draw from the inner list's triangles.
  const uint32_t outer_geometry = calling_geometry_;
  calling_geometry_ = it->second.geometry;
  // Replaying never compiles, so the list cannot change while it runs.
  for (const Command& c : it->second.commands) Execute(c);
  calling_geometry_ = outer_geometry;
  --call_depth_;
}

void Context::PixelStore(unsigned name, int value) {
  if (name == GL_UNPACK_ALIGNMENT && (value == 1 || value == 2 || value == 4 || value == 8)) unpack_alignment_ = value;
}

void Context::TexImage2D(int width, int height, unsigned format, unsigned type, const void* pixels) {
  if (in_primitive_ || width < 0 || height < 0 || format != GL_RGB || type != GL_UNSIGNED_BYTE) return;
  // No pixels means an empty image, which CurrentDrawState treats as incomplete, so the texture is
  // not applied.
  if (pixels == nullptr) width = height = 0;
  // Waiting triangles must be drawn with the old image before it is replaced.
  Flush();
  const size_t row = static_cast<size_t>(width) * 3;
  // Rounds the row up to the alignment. Width 5 gives 15 bytes, and with alignment 4 that is (15 +
  // 3) / 4 * 4 = 16, so one padding byte per source row is skipped while the packed copy stays at
  // 15.
  const size_t stride = (row + unpack_alignment_ - 1) / unpack_alignment_ * unpack_alignment_;
  std::vector<uint8_t> packed(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(packed.data() + row * y, static_cast<const uint8_t*>(pixels) + stride * y, row);
  Texture& bound = Bound();
  bound.width = width;
  bound.height = height;
  backend_.TextureImage(width, height, packed);
}

// Names already made by binding them directly are passed over: if 1 was bound before any were
// generated, the first name returned is 2. Zero is skipped as well, should the counter wrap.
void Context::GenTextures(int count, uint32_t* names) {
  if (count <= 0 || names == nullptr) return;
  for (int i = 0; i < count; ++i) {
    while (textures_.count(next_texture_name_) || next_texture_name_ == 0) ++next_texture_name_;
    textures_[next_texture_name_].device = backend_.CreateTexture();
    names[i] = next_texture_name_++;
  }
}

void Context::DeleteTextures(int count, const uint32_t* names) {
  if (count <= 0 || names == nullptr || in_primitive_) return;
  for (int i = 0; i < count; ++i) {
    const auto it = textures_.find(names[i]);
    if (names[i] == 0 || it == textures_.end()) continue;
    // Bound() needs bound_texture_ to be a key of textures_, so the default texture is bound
    // before the entry goes. Name 0 is present from construction, so this inserts nothing and `it`
    // stays valid. A name repeated in `names` is not found the second time and is skipped.
    if (bound_texture_ == names[i]) BindTexture(0);
    Flush();
    backend_.DeleteTexture(it->second.device);
    textures_.erase(it);
  }
}

// Binding a name never generated makes it an object, as OpenGL 1.1 does.
void Context::BindTexture(uint32_t name) {
  // Rebinding the same name returns before Flush, so it does not break up the batch. A real change
  // must flush, because DrawState does not say which texture its triangles sample.
  if (name == bound_texture_) return;
  Flush();
  Texture& texture = textures_[name];
  if (name != 0 && texture.device == 0) texture.device = backend_.CreateTexture();
  bound_texture_ = name;
  backend_.BindTexture(texture.device);
}

// A Command has room for four floats only, so a whole matrix cannot go through Submit, and the
// choice between running and recording is made here. Matrices are only ever appended to the table,
// which keeps the indices in older lists valid.
void Context::MultiplyMatrix(const Mat4& m) {
  if (!compiling_) {
    if (!in_primitive_) MultiplyCurrent(m);
    return;
  }
  if (compile_in_primitive_) return;
  list_matrices_.push_back(m);
  compiled_.push_back(Command{Op::MultMatrix, static_cast<uint32_t>(list_matrices_.size() - 1)});
}

void Context::Flush() {
  if (batch_.empty()) return;
  // Draws with the state saved when the triangles were gathered, not with the present one.
  backend_.DrawVertices(batch_, batch_state_);
  batch_.clear();
}

void Context::MultiplyCurrent(const Mat4& m) {
  Mat4& current = matrix_mode_ == GL_PROJECTION ? projection_ : modelview_;
  // Multiplies on the right, as OpenGL does, so the transform given last acts on a vertex first.
  // No Flush is needed, since batch_state_ holds its own copies of the matrices.
  current = current * m;
}

void Context::SetCapability(unsigned capability, bool on) {
  switch (capability) {
    case GL_LIGHTING: lighting_ = on; break;
    case GL_LIGHT0: light_.enabled = on; break;
    case GL_DEPTH_TEST: depth_test_ = on; break;
    case GL_CULL_FACE: cull_face_ = on; break;
    case GL_TEXTURE_2D: texture_2d_ = on; break;
    case GL_TEXTURE_GEN_S: gen_s_.enabled = on; break;
    case GL_TEXTURE_GEN_T: gen_t_.enabled = on; break;
    default: break;
  }
}

void Context::SetTextureParameter(unsigned name, float value) {
  // Enums arrive as floats; values of this size, such as 0x2901, are held exactly.
  const auto v = static_cast<unsigned>(value);
  const bool wrap = v == GL_REPEAT || v == GL_CLAMP;
  const bool filter = v == GL_NEAREST || v == GL_LINEAR;
  TextureParameters& parameters = Bound().parameters;
  switch (name) {
    case GL_TEXTURE_WRAP_S: if (wrap) parameters.wrap_s = v; break;
    case GL_TEXTURE_WRAP_T: if (wrap) parameters.wrap_t = v; break;
    case GL_TEXTURE_MAG_FILTER: if (filter) parameters.mag_filter = v; break;
    // The mipmap filter is accepted because it is OpenGL's initial value, though it leaves the
    // texture incomplete. The new sampling reaches the device later, through PrepareTexture.
    case GL_TEXTURE_MIN_FILTER: if (filter || v == GL_NEAREST_MIPMAP_LINEAR) parameters.min_filter = v; break;
    default: break;
  }
}

DrawState Context::CurrentDrawState() const {
  // The normal and texture coordinate keep their defaults, so a glNormal between two primitives
  // does not make their states differ and split the batch.
  DrawState s;
  s.modelview = modelview_;
  s.projection = projection_;
  s.normal_matrix = modelview_.NormalMatrix();
  s.lighting = lighting_;
  s.light = light_;
  s.material = material_;
  s.smooth = smooth_;
  // Without mipmaps only a non-mipmap minifying filter makes the texture complete; an
  // incomplete or empty texture leaves texturing off, as fixed-function OpenGL does.
  const Texture& bound = Bound();
  // A new texture object fails both tests, having no image and a mipmap filter, so it needs an
  // image and GL_NEAREST or GL_LINEAR before it shows.
  const bool complete = bound.width > 0 && bound.height > 0 &&
                        (bound.parameters.min_filter == GL_NEAREST || bound.parameters.min_filter == GL_LINEAR);
  s.textured = texture_2d_ && complete;
  s.gen_s = gen_s_.enabled;
  s.gen_t = gen_t_.enabled;
  s.plane_s = gen_s_.plane;
  s.plane_t = gen_t_.plane;
  s.depth_test = depth_test_;
  s.cull_face = cull_face_;
  s.cull_mode = cull_mode_;
  s.front_face = front_face_;
  return s;
}

// The bound texture's sampling goes to the device before the first draw that samples it and
// again after it changed.
void Context::PrepareTexture(const DrawState& state) {
  Texture& bound = Bound();
  // sent_once is needed because `sent` starts with GL_LINEAR minification: a program choosing just
  // that would compare equal although nothing had been sent yet.
  if (!state.textured || (bound.sent_once && bound.sent == bound.parameters)) return;
  // Triangles already gathered must be drawn with the old sampling.
  Flush();
  backend_.TextureSampling(bound.parameters);
  bound.sent = bound.parameters;
  bound.sent_once = true;
}

void Context::EndImmediatePrimitive() {
  const DrawState state = CurrentDrawState();
  // Primitives join the batch while the state is equal. A Translate between two quads changes the
  // model-view, so the first is drawn before the second is gathered.
  if (!(state == batch_state_)) {
    Flush();
    batch_state_ = state;
  }
  // This may flush, so it comes before the new triangles are appended.
  PrepareTexture(state);
  AppendTriangles(primitive_mode_, vertices_, corners_, batch_);
}

void Context::Execute(const Command& c) {
  // Between glBegin and glEnd only the vertex attribute calls, glMaterial and glCallList are
  // allowed; anything else is an error OpenGL ignores.
  if (in_primitive_ && c.op != Op::Vertex && c.op != Op::Normal && c.op != Op::TexCoord && c.op != Op::End &&
      c.op != Op::Material && c.op != Op::CallList)
    return;
  switch (c.op) {
    case Op::Begin:
      if (!IsPrimitiveMode(c.e0)) return;
      in_primitive_ = true;
      primitive_mode_ = c.e0;
      vertices_.clear();
      break;
    case Op::End:
      if (!in_primitive_) return;
      in_primitive_ = false;
      EndImmediatePrimitive();
      break;
    case Op::Vertex:
      if (!in_primitive_) return;
      // The vertex copies the attributes current at this moment; later glNormal or glTexCoord
      // calls affect only later vertices.
      vertices_.push_back({{c.f[0], c.f[1], c.f[2]}, {normal_[0], normal_[1], normal_[2]}, {texcoord_[0], texcoord_[1]}, kOwnAttributes});
      break;
    case Op::Normal: std::memcpy(normal_, c.f, sizeof normal_); break;
    case Op::TexCoord: std::memcpy(texcoord_, c.f, sizeof texcoord_); break;
    case Op::CallList: CallList(c.e0); break;
    case Op::Geometry: {
      DrawState state = CurrentDrawState();
      // Stored vertices marked as lacking an attribute take it from here, at the time of the call.
      state.normal = {normal_[0], normal_[1], normal_[2]};
      state.texcoord = {texcoord_[0], texcoord_[1]};
      // Immediate-mode triangles issued earlier must reach the device before this draw, which is
      // not batched.
      Flush();
      PrepareTexture(state);
      backend_.DrawStored(calling_geometry_, c.e0, c.e1, state);
      break;
    }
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
      // The viewport is not part of DrawState, so waiting triangles are drawn under the old one
      // first.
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
      if (c.e0 == GL_FRONT || c.e0 == GL_BACK || c.e0 == GL_FRONT_AND_BACK) cull_mode_ = c.e0;
      break;
    case Op::FrontFace:
      if (c.e0 == GL_CW || c.e0 == GL_CCW) front_face_ = c.e0;
      break;
    case Op::PushAttrib:
      // Saves the current normal and texture coordinate, whatever mask was given; PopAttrib
      // restores just these two and is ignored when nothing is saved.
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
        // The position is fixed in eye coordinates by the model-view in force now, so later matrix
        // changes do not move the light.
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
          // A value outside OpenGL's range of 0 to 128 leaves the old shininess in place.
          if (c.f[0] >= 0 && c.f[0] <= 128) material_.shininess = c.f[0];
          break;
        default: break;
      }
      break;
    case Op::TexEnv: break;  // GL_MODULATE is the only mode the device draws
    case Op::TexParameter:
      if (c.e0 == GL_TEXTURE_2D) SetTextureParameter(c.e1, c.f[0]);
      break;
    case Op::BindTexture:
      if (c.e0 == GL_TEXTURE_2D) BindTexture(c.e1);
      break;
    case Op::TexGenMode: break;  // GL_OBJECT_LINEAR is the only mode generated here
    case Op::TexGenPlane:
      if (c.e1 != GL_OBJECT_PLANE) return;
      if (c.e0 == GL_S) gen_s_.plane = ToVec4(c.f);
      if (c.e0 == GL_T) gen_t_.plane = ToVec4(c.f);
      break;
    case Op::ClearColor:
      // Clamps each component to 0..1: 1.5 is stored as 1 and -0.2 as 0.
      for (int i = 0; i < 4; ++i) clear_colour_[i] = c.f[i] < 0 ? 0 : c.f[i] > 1 ? 1 : c.f[i];
      break;
    case Op::Clear:
      // Triangles issued before the clear must be drawn before it; left in the batch, they would
      // appear on top of the cleared picture.
      Flush();
      backend_.Clear((c.e0 & GL_COLOR_BUFFER_BIT) != 0, (c.e0 & GL_DEPTH_BUFFER_BIT) != 0, clear_colour_);
      break;
  }
}

}  // namespace webgl11
