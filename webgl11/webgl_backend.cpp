#include "webgl11/webgl_backend.h"

#include <emscripten.h>

// The WebGL side lives in Module.webgl11: the context, the program and its attribute and
// uniform locations, one vertex buffer and one texture. Enum values are shared with OpenGL,
// except GL_CLAMP, which WebGL lacks: it becomes CLAMP_TO_EDGE.

EM_JS(int, webgl11_create, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  if (!canvas) return 0;
  const gl = canvas.getContext('webgl2', {antialias: false, depth: true, alpha: false, preserveDrawingBuffer: true});
  if (!gl) return 0;
  const compile = (type, text) => {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, text);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  };
  const program = gl.createProgram();
  // (EM_JS joins its lines, so the version line ends in an explicit newline.)
  gl.attachShader(program, compile(gl.VERTEX_SHADER, '#version 300 es\n' +
    'in vec4 position; in vec4 colour; in vec2 texcoord;' +
    'out vec4 v_colour; out vec2 v_texcoord;' +
    'void main() { gl_Position = position; v_colour = colour; v_texcoord = texcoord; }'));
  gl.attachShader(program, compile(gl.FRAGMENT_SHADER, '#version 300 es\n' +
    'precision highp float;' +
    'uniform bool textured; uniform sampler2D picture;' +
    'in vec4 v_colour; in vec2 v_texcoord; out vec4 fragment;' +
    'void main() { fragment = textured ? v_colour * texture(picture, v_texcoord) : v_colour; }'));
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
  gl.useProgram(program);
  const buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  const stride = 10 * 4;
  [['position', 4, 0], ['colour', 4, 16], ['texcoord', 2, 32]].forEach(([name, size, offset]) => {
    const location = gl.getAttribLocation(program, name);
    gl.enableVertexAttribArray(location);
    gl.vertexAttribPointer(location, size, gl.FLOAT, false, stride, offset);
  });
  const texture = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
  gl.uniform1i(gl.getUniformLocation(program, 'picture'), 0);
  Module.webgl11 = {gl: gl, textured: gl.getUniformLocation(program, 'textured')};
  return 1;
});

EM_JS(void, webgl11_clear, (int colour, int depth, float r, float g, float b, float a), {
  const gl = Module.webgl11.gl;
  gl.clearColor(r, g, b, a);
  gl.depthMask(true);
  gl.clear((colour ? gl.COLOR_BUFFER_BIT : 0) | (depth ? gl.DEPTH_BUFFER_BIT : 0));
});

EM_JS(void, webgl11_viewport, (int x, int y, int width, int height), {
  Module.webgl11.gl.viewport(x, y, width, height);
});

EM_JS(void, webgl11_texture_image, (int width, int height, const unsigned char* rgb), {
  const gl = Module.webgl11.gl;
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGB8, width, height, 0, gl.RGB, gl.UNSIGNED_BYTE,
                HEAPU8.subarray(rgb, rgb + width * height * 3));
});

EM_JS(void, webgl11_texture_sampling, (int wrap_s, int wrap_t, int mag, int min), {
  const gl = Module.webgl11.gl;
  const wrap = (mode) => mode == 0x2900 ? gl.CLAMP_TO_EDGE : mode;
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, wrap(wrap_s));
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, wrap(wrap_t));
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, mag);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, min);
});

EM_JS(void, webgl11_draw, (const float* data, int vertex_count, int depth_test, int cull_face, int cull_mode,
                           int front_face, int textured), {
  const gl = Module.webgl11.gl;
  if (depth_test) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
  if (cull_face) gl.enable(gl.CULL_FACE); else gl.disable(gl.CULL_FACE);
  gl.cullFace(cull_mode);
  gl.frontFace(front_face);
  gl.uniform1i(Module.webgl11.textured, textured);
  gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(data >> 2, (data >> 2) + vertex_count * 10), gl.STREAM_DRAW);
  gl.drawArrays(gl.TRIANGLES, 0, vertex_count);
});

namespace webgl11 {

static_assert(sizeof(DeviceVertex) == 10 * sizeof(float), "the shader reads ten floats a vertex");

bool WebGlBackend::Create(const std::string& canvas_selector) { return webgl11_create(canvas_selector.c_str()) != 0; }

void WebGlBackend::Clear(bool colour, bool depth, const float rgba[4]) {
  webgl11_clear(colour, depth, rgba[0], rgba[1], rgba[2], rgba[3]);
}

void WebGlBackend::Viewport(int x, int y, int width, int height) { webgl11_viewport(x, y, width, height); }

void WebGlBackend::TextureImage(int width, int height, const std::vector<uint8_t>& rgb) {
  webgl11_texture_image(width, height, rgb.data());
}

void WebGlBackend::TextureSampling(const TextureParameters& p) {
  webgl11_texture_sampling(static_cast<int>(p.wrap_s), static_cast<int>(p.wrap_t), static_cast<int>(p.mag_filter),
                           static_cast<int>(p.min_filter));
}

void WebGlBackend::DrawTriangles(const std::vector<DeviceVertex>& vertices, const RasterState& state) {
  webgl11_draw(&vertices[0].clip[0], static_cast<int>(vertices.size()), state.depth_test, state.cull_face,
               static_cast<int>(state.cull_mode), static_cast<int>(state.front_face), state.textured);
}

}  // namespace webgl11
