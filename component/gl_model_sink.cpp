/*
 * Each sink call becomes one immediate-mode OpenGL call with no state kept here, so correct
 * nesting is the caller's job.
 */
#include "component/gl_model_sink.h"

#include <GL/gl.h>

namespace vivovoz {

// Begin casts the enumerator straight to GLenum, so these values must match.
static_assert(static_cast<GLenum>(models::Primitive::kTriangles) == GL_TRIANGLES);
static_assert(static_cast<GLenum>(models::Primitive::kQuads) == GL_QUADS);
static_assert(static_cast<GLenum>(models::Primitive::kPolygon) == GL_POLYGON);

// GL_COMPILE records without drawing.
void GlModelSink::BeginList(int list) { glNewList(static_cast<GLuint>(list), GL_COMPILE); }
void GlModelSink::EndList() { glEndList(); }
void GlModelSink::Begin(models::Primitive primitive) { glBegin(static_cast<GLenum>(primitive)); }
void GlModelSink::End() { glEnd(); }
void GlModelSink::Normal(float x, float y, float z) { glNormal3f(x, y, z); }
void GlModelSink::TexCoord(float s, float t) { glTexCoord2f(s, t); }
// Takes the current normal and texture coordinates, so those must be sent first.
void GlModelSink::Vertex(float x, float y, float z) { glVertex3f(x, y, z); }

}  // namespace vivovoz
