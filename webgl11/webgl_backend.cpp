/*
 * Carries out the layer's drawing in the browser. The WebGlBackend methods at the end pass numbers
 * and heap addresses to the EM_JS functions, whose bodies are JavaScript and share the state in
 * Module.webgl11. Create has to succeed first, because it fills in that state. Textures are worked
 * on through the current binding, so a bind comes before an image upload, a sampling change or a
 * textured draw. Each draw packs the whole DrawState into 97 floats and sets every uniform again,
 * so no draw depends on the uniforms of the one before.
 */
#include "webgl11/webgl_backend.h"

#include <emscripten.h>

#include <cstring>

// The WebGL side lives in Module.webgl11: the context (WebGL 2, or WebGL 1 where that is all the
// browser has), the program's uniform locations, the buffers of stored geometry (by handle;
// handle 0 is the buffer immediate-mode vertices are streamed through) and the textures (by
// handle; handle 0 is the one made with the context). Enum values are shared with OpenGL, except
// GL_CLAMP, which WebGL lacks: it becomes CLAMP_TO_EDGE.
//
// The vertex shader is fixed-function OpenGL's per-vertex work: model-view and projection,
// the normal through the inverse transpose (not renormalised), one light with the front
// material and the global ambient 0.2 (infinite viewer, one-sided), object-linear texture
// coordinates. Flat shading takes the colour of each triangle's last corner (WebGL's
// provoking vertex; the triangles are ordered so that it is OpenGL's).

EM_JS(int, webgl11_create, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  if (!canvas) return 0;
  const options = {antialias: false, depth: true, alpha: false, preserveDrawingBuffer: true};
  let gl = canvas.getContext('webgl2', options);
  const webgl2 = !!gl;
  if (!gl) gl = canvas.getContext('webgl', options);
  if (!gl) return 0;
  const compile = (type, text) => {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, text);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  };
  const program = gl.createProgram();
  // GLSL ES 3.00 on WebGL 2. On WebGL 1, GLSL ES 1.00 has no flat varyings: each vertex also
  // carries its triangle's last corner, and every corner lights that one, so the triangle
  // takes one colour as OpenGL's flat shading gives it. (EM_JS joins its lines, so the version
  // and #define lines end in explicit newlines.)
  gl.attachShader(program, compile(gl.VERTEX_SHADER,
    (webgl2 ? '#version 300 es\n#define IN in\n#define OUT out\n#define FLAT_OUT flat out\n'
            : '#define IN attribute\n#define OUT varying\n#define FLAT_OUT varying\n' +
              'attribute vec3 last_position; attribute vec3 last_normal; attribute float last_source;') +
    'IN vec3 position; IN vec3 normal; IN vec2 texcoord; IN float source;' +
    'uniform mat4 modelview, projection; uniform mat3 normal_matrix;' +
    'uniform vec3 current_normal; uniform vec2 current_texcoord;' +
    'uniform bool lighting, light_on;' +
    'uniform vec4 light_ambient, light_diffuse, light_specular, light_position;' +
    'uniform vec4 material_ambient, material_diffuse, material_specular, material_emission;' +
    'uniform float shininess;' +
    'uniform bool gen_s, gen_t; uniform vec4 plane_s, plane_t;' +
    'OUT vec4 colour; FLAT_OUT vec4 flat_colour; OUT vec2 coordinate;' +
    'vec4 lit(vec3 at, vec3 own_normal, float from_source) {' +
    '  vec4 eye = modelview * vec4(at, 1.0);' +
    '  int from = int(from_source + 0.5);' +
    '  vec3 n = (from == 1 || from == 3) ? current_normal : own_normal;' +
    '  vec4 c = vec4(1.0);' +
    '  if (lighting) {' +
    '    vec3 sum = material_emission.rgb + material_ambient.rgb * 0.2;' +
    '    if (light_on) {' +
    '      vec3 eye_normal = normal_matrix * n;' +
    '      vec3 to_light = light_position.w == 0.0 ? light_position.xyz : light_position.xyz / light_position.w - eye.xyz;' +
    '      if (dot(to_light, to_light) > 0.0) to_light = normalize(to_light);' +
    '      float diffuse = max(dot(eye_normal, to_light), 0.0);' +
    '      float specular = 0.0;' +
    '      if (diffuse > 0.0) {' +
    '        float n_dot_h = max(dot(eye_normal, normalize(to_light + vec3(0.0, 0.0, 1.0))), 0.0);' +
    '        specular = shininess == 0.0 ? 1.0 : (n_dot_h > 0.0 ? pow(n_dot_h, shininess) : 0.0);' +
    '      }' +
    '      sum += light_ambient.rgb * material_ambient.rgb + diffuse * light_diffuse.rgb * material_diffuse.rgb' +
    '             + specular * light_specular.rgb * material_specular.rgb;' +
    '    }' +
    '    c = clamp(vec4(sum, material_diffuse.a), 0.0, 1.0);' +
    '  }' +
    '  return c;' +
    '}' +
    'void main() {' +
    '  vec4 object = vec4(position, 1.0);' +
    '  gl_Position = projection * (modelview * object);' +
    '  vec2 t = int(source + 0.5) >= 2 ? current_texcoord : texcoord;' +
    '  colour = lit(position, normal, source);' +
    (webgl2 ? '  flat_colour = colour;' : '  flat_colour = lit(last_position, last_normal, last_source);') +
    '  coordinate = vec2(gen_s ? dot(plane_s, object) : t.x, gen_t ? dot(plane_t, object) : t.y);' +
    '}'));
  gl.attachShader(program, compile(gl.FRAGMENT_SHADER,
    (webgl2 ? '#version 300 es\n#define IN in\n#define FLAT_IN flat in\nprecision highp float; out vec4 fragment;'
            : '#define IN varying\n#define FLAT_IN varying\n#define fragment gl_FragColor\n#define texture texture2D\n' +
              'precision highp float;') +
    'uniform bool smooth_shading, textured; uniform sampler2D picture;' +
    'IN vec4 colour; FLAT_IN vec4 flat_colour; IN vec2 coordinate;' +
    'void main() {' +
    '  vec4 c = smooth_shading ? colour : flat_colour;' +
    '  fragment = textured ? c * texture(picture, coordinate) : c;' +
    '}'));
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
  gl.useProgram(program);
  const uniforms = {};
  for (let i = 0; i < gl.getProgramParameter(program, gl.ACTIVE_UNIFORMS); ++i) {
    // None of the shaders' uniforms is an array, so each name comes back plain, with no [0] after
    // it, and serves directly as the key that webgl11_draw uses.
    const name = gl.getActiveUniform(program, i).name;
    uniforms[name] = gl.getUniformLocation(program, name);
  }
  const layout = [['position', 3, 0], ['normal', 3, 12], ['texcoord', 2, 24], ['source', 1, 32]];
  if (!webgl2) layout.push(['last_position', 3, 36], ['last_normal', 3, 48], ['last_source', 1, 60]);
  const attributes = layout.map(([name, size, offset]) => [gl.getAttribLocation(program, name), size, offset]);
  attributes.forEach(([location]) => gl.enableVertexAttribArray(location));
  const texture = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
  gl.uniform1i(uniforms.picture, 0);
  Module.webgl11 = {gl: gl, version: webgl2 ? 2 : 1, stride: webgl2 ? 36 : 64, uniforms: uniforms, attributes: attributes,
                    buffers: [gl.createBuffer()], bound: -1, next: 1, textures: [texture], next_texture: 1};
  return 1;
});

// WebGL's clear obeys the depth write mask, so the mask is switched on first. The two flags arrive
// as 0 or 1 and pick the buffers; with both 0 the mask is 0 and nothing is cleared.
EM_JS(void, webgl11_clear, (int colour, int depth, float r, float g, float b, float a), {
  const gl = Module.webgl11.gl;
  gl.clearColor(r, g, b, a);
  gl.depthMask(true);
  gl.clear((colour ? gl.COLOR_BUFFER_BIT : 0) | (depth ? gl.DEPTH_BUFFER_BIT : 0));
});

EM_JS(void, webgl11_viewport, (int x, int y, int width, int height), {
  Module.webgl11.gl.viewport(x, y, width, height);
});

// Handles count up from 1 and are not used again after deletion, so an old handle cannot come to
// mean a newer texture. The new texture is not bound and has no image yet.
EM_JS(int, webgl11_new_texture, (), {
  const w = Module.webgl11;
  const handle = w.next_texture++;
  w.textures[handle] = w.gl.createTexture();
  return handle;
});

// Removes the table entry along with the WebGL object. If the texture was bound, WebGL drops that
// binding too, so another has to be bound before the next textured draw.
EM_JS(void, webgl11_delete_texture, (int handle), {
  const w = Module.webgl11;
  w.gl.deleteTexture(w.textures[handle]);
  delete w.textures[handle];
});

// The binding lasts until the next bind and is what the image, sampling and draw functions act on.
// None of them takes a texture handle.
EM_JS(void, webgl11_bind_texture, (int handle), {
  const w = Module.webgl11;
  w.gl.bindTexture(w.gl.TEXTURE_2D, w.textures[handle]);
});

// rgb must point at width * height * 3 bytes with no padding between rows: a row 3 pixels wide is
// 9 bytes, which works because webgl11_create set the unpack alignment to 1. The subarray is a
// view of the heap, and WebGL has copied the pixels by the time the call returns. WebGL 1 requires
// the internal format to equal the format, hence RGB there and the sized RGB8 on WebGL 2.
EM_JS(void, webgl11_texture_image, (int width, int height, const unsigned char* rgb), {
  const gl = Module.webgl11.gl;
  gl.texImage2D(gl.TEXTURE_2D, 0, Module.webgl11.version == 2 ? gl.RGB8 : gl.RGB, width, height, 0, gl.RGB, gl.UNSIGNED_BYTE,
                HEAPU8.subarray(rgb, rgb + width * height * 3));
});

// Changes the bound texture only. 0x2900 is GL_CLAMP; the other wrap modes and both filters have
// the same numbers in WebGL and pass through.
EM_JS(void, webgl11_texture_sampling, (int wrap_s, int wrap_t, int mag, int min), {
  const gl = Module.webgl11.gl;
  const wrap = (mode) => mode == 0x2900 ? gl.CLAMP_TO_EDGE : mode;
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, wrap(wrap_s));
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, wrap(wrap_t));
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, mag);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, min);
});

// Vertices are nine floats: position, normal, texture coordinate, attribute source. On WebGL 1
// each takes seven more: the position, normal and source of its triangle's last corner.
EM_JS(void, webgl11_upload, (int handle, const float* data, int vertex_count), {
  const w = Module.webgl11;
  let vertices = HEAPF32.subarray(data >> 2, (data >> 2) + vertex_count * 9);
  if (w.stride == 64) {
    // Sixteen floats make the 64-byte stride: the vertex's own nine, then seven from its
    // triangle's last corner.
    const wide = new Float32Array(vertex_count * 16);
    for (let i = 0; i < vertex_count; ++i) {
      // i - i % 3 is the triangle's first vertex and + 2 its last: vertices 3, 4 and 5 all take 5.
      // The minimum keeps the index inside the data when the count is not a multiple of three.
      // Triangles are counted from the start of the buffer, so a stored draw must begin at a
      // multiple of three to keep the same grouping.
      const last = Math.min(i - i % 3 + 2, vertex_count - 1) * 9;
      wide.set(vertices.subarray(i * 9, i * 9 + 9), i * 16);
      // Position and normal go to floats 9 to 14, which are bytes 36 and 48 in the attribute
      // layout. The texture coordinate is left out because lighting does not use it.
      wide.set(vertices.subarray(last, last + 6), i * 16 + 9);
      // The source is float 8 of the narrow vertex and float 15, byte 60, of the wide one.
      wide[i * 16 + 15] = vertices[last + 8];
    }
    vertices = wide;
  }
  w.gl.bindBuffer(w.gl.ARRAY_BUFFER, w.buffers[handle]);
  w.bound = handle;
  w.gl.bufferData(w.gl.ARRAY_BUFFER, vertices, handle ? w.gl.STATIC_DRAW : w.gl.STREAM_DRAW);
});

// Only makes the buffer; webgl11_upload gives it contents. Handles start at 1, as 0 is the
// streaming buffer.
EM_JS(int, webgl11_new_buffer, (), {
  const w = Module.webgl11;
  const handle = w.next++;
  w.buffers[handle] = w.gl.createBuffer();
  return handle;
});

// Deleting a bound buffer also unbinds it in WebGL, so the record goes back to -1, which matches
// no handle and makes the next draw bind its own.
EM_JS(void, webgl11_delete_buffer, (int handle), {
  const w = Module.webgl11;
  w.gl.deleteBuffer(w.buffers[handle]);
  delete w.buffers[handle];
  if (w.bound == handle) w.bound = -1;
});

// `s` points at the packed DrawState (see Pack below).
EM_JS(void, webgl11_draw, (int handle, int first, int count, const float* s), {
  const w = Module.webgl11, gl = w.gl, u = w.uniforms;
  const f = HEAPF32.subarray(s >> 2, (s >> 2) + 97);
  if (w.bound != handle) {
    // This has to come before the vertexAttribPointer calls, since each of them captures whichever
    // buffer is bound at that moment. After an upload to the same handle the bind is already in
    // place and is skipped.
    gl.bindBuffer(gl.ARRAY_BUFFER, w.buffers[handle]);
    w.bound = handle;
  }
  w.attributes.forEach(([location, size, offset]) => gl.vertexAttribPointer(location, size, gl.FLOAT, false, w.stride, offset));
  gl.uniformMatrix4fv(u.modelview, false, f.subarray(0, 16));
  gl.uniformMatrix4fv(u.projection, false, f.subarray(16, 32));
  gl.uniformMatrix3fv(u.normal_matrix, false, f.subarray(32, 41));
  gl.uniform3fv(u.current_normal, f.subarray(41, 44));
  gl.uniform2fv(u.current_texcoord, f.subarray(44, 46));
  gl.uniform1i(u.lighting, f[46]);
  gl.uniform1i(u.light_on, f[47]);
  gl.uniform4fv(u.light_ambient, f.subarray(48, 52));
  gl.uniform4fv(u.light_diffuse, f.subarray(52, 56));
  gl.uniform4fv(u.light_specular, f.subarray(56, 60));
  gl.uniform4fv(u.light_position, f.subarray(60, 64));
  gl.uniform4fv(u.material_ambient, f.subarray(64, 68));
  gl.uniform4fv(u.material_diffuse, f.subarray(68, 72));
  gl.uniform4fv(u.material_specular, f.subarray(72, 76));
  gl.uniform4fv(u.material_emission, f.subarray(76, 80));
  gl.uniform1f(u.shininess, f[80]);
  gl.uniform1i(u.smooth_shading, f[81]);
  gl.uniform1i(u.textured, f[82]);
  gl.uniform1i(u.gen_s, f[83]);
  gl.uniform1i(u.gen_t, f[84]);
  gl.uniform4fv(u.plane_s, f.subarray(85, 89));
  gl.uniform4fv(u.plane_t, f.subarray(89, 93));
  if (f[93]) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
  if (f[94]) gl.enable(gl.CULL_FACE); else gl.disable(gl.CULL_FACE);
  gl.cullFace(f[95]);
  gl.frontFace(f[96]);
  gl.drawArrays(gl.TRIANGLES, first, count);
});

namespace webgl11 {

namespace {

// Padding or an added field would move the attributes away from their byte offsets 0, 12, 24 and
// 32, and would break the upload's count of nine floats per vertex.
static_assert(sizeof(ObjectVertex) == 9 * sizeof(float), "the shader reads nine floats a vertex");

using PackedState = std::array<float, 97>;

// The state in the order webgl11_draw reads it; matrices column-major.
PackedState Pack(const DrawState& s) {
  // The slot numbers here and in webgl11_draw are one layout written twice. A new field needs a
  // slot in both, and a larger count in PackedState and in the subarray there.
  PackedState f{};
  std::memcpy(&f[0], s.modelview.m.data(), 16 * sizeof(float));
  std::memcpy(&f[16], s.projection.m.data(), 16 * sizeof(float));
  // Transposes the row-major normal matrix, because the upload passes false for WebGL's transpose
  // argument: row 0, column 1 moves from index 1 to slot 35.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) f[32 + c * 3 + r] = s.normal_matrix[r * 3 + c];
  std::memcpy(&f[41], s.normal.data(), 3 * sizeof(float));
  std::memcpy(&f[44], s.texcoord.data(), 2 * sizeof(float));
  // Flags are stored as 0 or 1, which uniform1i and the JavaScript tests read back as false or
  // true.
  f[46] = s.lighting;
  f[47] = s.light.enabled;
  // The order sets the slots, four floats each: the light fills 48 to 63 and the material 64 to
  // 79. The material's specular, at index 6, lands at 48 + 24 = 72.
  const Vec4* vectors[] = {&s.light.ambient, &s.light.diffuse, &s.light.specular, &s.light.eye_position,
                           &s.material.ambient, &s.material.diffuse, &s.material.specular, &s.material.emission};
  for (int i = 0; i < 8; ++i) std::memcpy(&f[48 + i * 4], vectors[i]->data(), 4 * sizeof(float));
  f[80] = s.material.shininess;
  f[81] = s.smooth;
  f[82] = s.textured;
  f[83] = s.gen_s;
  f[84] = s.gen_t;
  std::memcpy(&f[85], s.plane_s.data(), 4 * sizeof(float));
  std::memcpy(&f[89], s.plane_t.data(), 4 * sizeof(float));
  f[93] = s.depth_test;
  f[94] = s.cull_face;
  // Enum values this small survive as floats exactly, GL_BACK being 1029, so cullFace and
  // frontFace receive the original numbers.
  f[95] = static_cast<float>(s.cull_mode);
  f[96] = static_cast<float>(s.front_face);
  return f;
}

}  // namespace

// Gives false when the selector matches no canvas or the browser offers no WebGL context. A shader
// that fails to compile or link throws a JavaScript error instead. The state belongs to the
// Module, not to this object, so a second successful call replaces what the first one set up.
bool WebGlBackend::Create(const std::string& canvas_selector) { return webgl11_create(canvas_selector.c_str()) != 0; }

void WebGlBackend::Clear(bool colour, bool depth, const float rgba[4]) {
  webgl11_clear(colour, depth, rgba[0], rgba[1], rgba[2], rgba[3]);
}

void WebGlBackend::Viewport(int x, int y, int width, int height) { webgl11_viewport(x, y, width, height); }

uint32_t WebGlBackend::CreateTexture() { return static_cast<uint32_t>(webgl11_new_texture()); }

void WebGlBackend::DeleteTexture(uint32_t texture) { webgl11_delete_texture(static_cast<int>(texture)); }

void WebGlBackend::BindTexture(uint32_t texture) { webgl11_bind_texture(static_cast<int>(texture)); }

// The size of rgb is not compared with width and height here, so the caller must supply at least
// width * height * 3 bytes.
void WebGlBackend::TextureImage(int width, int height, const std::vector<uint8_t>& rgb) {
  webgl11_texture_image(width, height, rgb.data());
}

void WebGlBackend::TextureSampling(const TextureParameters& p) {
  webgl11_texture_sampling(static_cast<int>(p.wrap_s), static_cast<int>(p.wrap_t), static_cast<int>(p.mag_filter),
                           static_cast<int>(p.min_filter));
}

// vertices must not be empty, because the address of its first element is taken. The data is
// copied into the new buffer, so the vector can be discarded afterwards; the buffer itself lasts
// until ReleaseGeometry is called with the returned handle.
uint32_t WebGlBackend::StoreGeometry(const std::vector<ObjectVertex>& vertices) {
  const int handle = webgl11_new_buffer();
  webgl11_upload(handle, &vertices[0].position[0], static_cast<int>(vertices.size()));
  return static_cast<uint32_t>(handle);
}

void WebGlBackend::ReleaseGeometry(uint32_t geometry) { webgl11_delete_buffer(static_cast<int>(geometry)); }

// first and count are in vertices, not triangles. Only the state crosses to JavaScript, as the
// vertices are already in the buffer; packed need only live until the call returns.
void WebGlBackend::DrawStored(uint32_t geometry, uint32_t first, uint32_t count, const DrawState& state) {
  const PackedState packed = Pack(state);
  webgl11_draw(static_cast<int>(geometry), static_cast<int>(first), static_cast<int>(count), packed.data());
}

// Overwrites the streaming buffer, handle 0, and then draws all of it, so the upload must come
// first. As with StoreGeometry, vertices must hold at least one element.
void WebGlBackend::DrawVertices(const std::vector<ObjectVertex>& vertices, const DrawState& state) {
  webgl11_upload(0, &vertices[0].position[0], static_cast<int>(vertices.size()));
  const PackedState packed = Pack(state);
  webgl11_draw(0, 0, static_cast<int>(vertices.size()), packed.data());
}

}  // namespace webgl11
