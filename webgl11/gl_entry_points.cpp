// The gl* and glu* functions of include/GL: each forwards to the current webgl11::Context and
// does nothing when there is none.

#include <GL/gl.h>
#include <GL/glu.h>

#include "webgl11/gl_context.h"

using webgl11::Command;
using webgl11::Op;

namespace {

// Wraps the arguments in one Command for the current context. Operands that an entry point does
// not use go out as zero, so the same call always builds the same Command. The context is looked
// up again on each call and no pointer to it is kept here.
void Submit(Op op, uint32_t e0 = 0, uint32_t e1 = 0, float a = 0, float b = 0, float c = 0, float d = 0) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->Submit(Command{op, e0, e1, {a, b, c, d}});
}

// Reads the caller's array during the call, so the array may change or go away afterwards. A null
// array submits nothing. count must be at most 4, the size of f.
void SubmitVector(Op op, uint32_t e0, uint32_t e1, const GLfloat* v, int count) {
  if (v == nullptr) return;
  // The zeros fill the places that a shorter parameter leaves: a shininess of 50 goes out as {50,
  // 0, 0, 0}.
  float f[4] = {0, 0, 0, 0};
  for (int i = 0; i < count; ++i) f[i] = v[i];
  Submit(op, e0, e1, f[0], f[1], f[2], f[3]);
}

// How many values glLightfv and glMaterialfv read for a parameter name.
int ValueCount(GLenum name) { return name == GL_SHININESS ? 1 : 4; }

}  // namespace

extern "C" {

void glBegin(GLenum mode) { Submit(Op::Begin, mode); }
void glEnd(void) { Submit(Op::End); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { Submit(Op::Vertex, 0, 0, x, y, z); }
// The double forms narrow to float and go through the float form, so both give the context the
// same Command.
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) { glVertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)); }
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) { Submit(Op::Normal, 0, 0, x, y, z); }
void glNormal3d(GLdouble x, GLdouble y, GLdouble z) { glNormal3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)); }
void glTexCoord2f(GLfloat s, GLfloat t) { Submit(Op::TexCoord, 0, 0, s, t); }
void glTexCoord2d(GLdouble s, GLdouble t) { glTexCoord2f(static_cast<float>(s), static_cast<float>(t)); }

// Goes straight to the context, not through Submit, because starting and ending a list are not
// themselves commands that OpenGL puts in a list.
void glNewList(GLuint list, GLenum mode) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->NewList(list, mode);
}
void glEndList(void) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->EndList();
}
// A Command like the drawing calls, since OpenGL allows one list to call another.
void glCallList(GLuint list) { Submit(Op::CallList, list); }

void glMatrixMode(GLenum mode) { Submit(Op::MatrixMode, mode); }
void glLoadIdentity(void) { Submit(Op::LoadIdentity); }
// The angle, in degrees, takes the first float and the axis the other three.
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { Submit(Op::Rotate, 0, 0, angle, x, y, z); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Submit(Op::Translate, 0, 0, x, y, z); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { Submit(Op::Scale, 0, 0, x, y, z); }
// The integers travel as floats, which hold whole numbers exactly up to 16,777,216.
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  Submit(Op::Viewport, 0, 0, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
}

void glEnable(GLenum capability) { Submit(Op::Enable, capability); }
void glDisable(GLenum capability) { Submit(Op::Disable, capability); }
void glShadeModel(GLenum mode) { Submit(Op::ShadeModel, mode); }
void glPolygonMode(GLenum face, GLenum mode) { Submit(Op::PolygonMode, face, mode); }
void glCullFace(GLenum face) { Submit(Op::CullFace, face); }
void glFrontFace(GLenum direction) { Submit(Op::FrontFace, direction); }
void glPushAttrib(GLbitfield mask) { Submit(Op::PushAttrib, mask); }
void glPopAttrib(void) { Submit(Op::PopAttrib); }

// values must hold four floats for every name except GL_SHININESS, since ValueCount decides how
// many are read.
void glLightfv(GLenum light, GLenum name, const GLfloat* values) { SubmitVector(Op::Light, light, name, values, ValueCount(name)); }
void glMaterialfv(GLenum face, GLenum name, const GLfloat* values) { SubmitVector(Op::Material, face, name, values, ValueCount(name)); }

// Takes effect at once through the context; OpenGL does not compile pixel storage calls into
// lists.
void glPixelStorei(GLenum name, GLint value) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->PixelStore(name, value);
}
void glTexEnvf(GLenum target, GLenum name, GLfloat value) { Submit(Op::TexEnv, target, name, value); }
void glTexParameterf(GLenum target, GLenum name, GLfloat value) { Submit(Op::TexParameter, target, name, value); }
// The third argument, the internal format, is unnamed because it is ignored.
void glTexImage2D(GLenum target, GLint level, GLint, GLsizei width, GLsizei height, GLint border, GLenum format,
                  GLenum type, const GLvoid* pixels) {
  // Other targets, mipmap levels above 0 and bordered images are dropped here without an error.
  if (target != GL_TEXTURE_2D || level != 0 || border != 0) return;
  if (webgl11::Context* context = webgl11::CurrentContext()) context->TexImage2D(width, height, format, type, pixels);
}
// Called directly because it writes names into the caller's array, and a Command has no way to
// carry a result back.
void glGenTextures(GLsizei n, GLuint* textures) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->GenTextures(n, textures);
}
void glBindTexture(GLenum target, GLuint texture) { Submit(Op::BindTexture, target, texture); }
void glDeleteTextures(GLsizei n, const GLuint* textures) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->DeleteTextures(n, textures);
}
// The enum crosses as a float without loss: GL_OBJECT_LINEAR, 0x2401, is exactly 9217. The
// function called, not name, decides between TexGenMode here and TexGenPlane below.
void glTexGeni(GLenum coord, GLenum name, GLint value) { Submit(Op::TexGenMode, coord, name, static_cast<float>(value)); }
void glTexGenfv(GLenum coord, GLenum name, const GLfloat* values) { SubmitVector(Op::TexGenPlane, coord, name, values, 4); }

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) { Submit(Op::ClearColor, 0, 0, red, green, blue, alpha); }
void glClear(GLbitfield mask) { Submit(Op::Clear, mask); }
void glFlush(void) {
  if (webgl11::Context* context = webgl11::CurrentContext()) context->Flush();
}

// Sixteen values do not fit in a Command's four floats, so the finished matrix goes to the context
// directly. A degenerate frustum gives the identity, and multiplying by that leaves the current
// matrix as it was.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble z_near, GLdouble z_far) {
  const webgl11::Mat4 m = webgl11::Mat4::Perspective(fovy, aspect, z_near, z_far);
  if (webgl11::Context* context = webgl11::CurrentContext()) context->MultiplyMatrix(m);
}

}  // extern "C"
