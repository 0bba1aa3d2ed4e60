// A glTexImage2D of the test program's own: the component linked into the program binds to this
// definition instead of libGL's, and each call is counted and passed on to libGL.

#include "tests/component/tex_image_counter.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {
int g_calls = 0;
}

namespace vivovoz::testing {
int TexImageCalls() { return g_calls; }
void ResetTexImageCalls() { g_calls = 0; }
}  // namespace vivovoz::testing

extern "C" void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
  using Function = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*);
  static const Function library = [] {
    void* found = dlsym(RTLD_NEXT, "glTexImage2D");
    if (!found) {
      std::fprintf(stderr, "glTexImage2D of libGL not found: %s\n", dlerror());
      std::abort();
    }
    return reinterpret_cast<Function>(found);
  }();
  ++g_calls;
  library(target, level, internal_format, width, height, border, format, type, pixels);
}
