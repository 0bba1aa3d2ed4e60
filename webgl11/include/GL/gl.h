/*
 * Lets C and C++ programs call the layer through the usual OpenGL names. The typedefs fix the
 * argument widths, the macros supply the enum values, and the prototypes have C linkage to match
 * the definitions in gl_entry_points.cpp. The layer hands many of these values on to WebGL
 * unchanged, so a constant with a different number would select a different mode there.
 */
#pragma once
// The OpenGL 1.1 entry points and constants the programs use, served by webgl11 (see
// webgl11/gl_context.h). Values are those of the OpenGL headers, so code written for desktop
// OpenGL compiles unchanged. Nothing outside this list exists: a new call fails to link.

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef void GLvoid;
typedef signed char GLbyte;
typedef unsigned char GLubyte;
typedef int GLint;
typedef unsigned int GLuint;
typedef int GLsizei;
typedef float GLfloat;
// A plain float: the type itself does not limit the value to [0, 1].
typedef float GLclampf;
// The entry points for vertices, normals and texture coordinates narrow doubles to float.
typedef double GLdouble;

#define GL_FALSE 0
#define GL_TRUE 1

// These three are the modes that AssembleTriangles turns into triangles; it adds nothing for
// another mode.
#define GL_TRIANGLES 0x0004
#define GL_QUADS 0x0007
#define GL_POLYGON 0x0009

// Each mask is a separate bit, so they combine with |: colour and depth together are 0x4100.
#define GL_CURRENT_BIT 0x00000001
#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_COLOR_BUFFER_BIT 0x00004000

#define GL_INVALID_ENUM 0x0500
#define GL_FRONT 0x0404
#define GL_BACK 0x0405
#define GL_FRONT_AND_BACK 0x0408
#define GL_CW 0x0900
#define GL_CCW 0x0901
#define GL_CULL_FACE 0x0B44
#define GL_LIGHTING 0x0B50
#define GL_DEPTH_TEST 0x0B71
#define GL_TEXTURE_GEN_S 0x0C60
#define GL_TEXTURE_GEN_T 0x0C61
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_TEXTURE_2D 0x0DE1

#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
// Takes four values; a w of 0 makes the light a direction instead of a place.
#define GL_POSITION 0x1203
#define GL_COMPILE 0x1300
#define GL_UNSIGNED_BYTE 0x1401
#define GL_EMISSION 0x1600
// The one parameter name for which the vector calls read a single float instead of four.
#define GL_SHININESS 0x1601
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_RGB 0x1907
#define GL_FILL 0x1B02
#define GL_FLAT 0x1D00
#define GL_SMOOTH 0x1D01

#define GL_S 0x2000
#define GL_T 0x2001
#define GL_MODULATE 0x2100
#define GL_TEXTURE_ENV_MODE 0x2200
#define GL_TEXTURE_ENV 0x2300
#define GL_OBJECT_LINEAR 0x2401
#define GL_TEXTURE_GEN_MODE 0x2500
#define GL_OBJECT_PLANE 0x2501
#define GL_NEAREST 0x2600
#define GL_LINEAR 0x2601
#define GL_NEAREST_MIPMAP_LINEAR 0x2702
#define GL_TEXTURE_MAG_FILTER 0x2800
#define GL_TEXTURE_MIN_FILTER 0x2801
#define GL_TEXTURE_WRAP_S 0x2802
#define GL_TEXTURE_WRAP_T 0x2803
// WebGL has no such mode; webgl11_texture_sampling recognises the number 0x2900 and uses
// CLAMP_TO_EDGE.
#define GL_CLAMP 0x2900
#define GL_REPEAT 0x2901
#define GL_LIGHT0 0x4000

void glBegin(GLenum mode);
void glEnd(void);
void glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void glVertex3d(GLdouble x, GLdouble y, GLdouble z);
void glNormal3f(GLfloat x, GLfloat y, GLfloat z);
void glNormal3d(GLdouble x, GLdouble y, GLdouble z);
void glTexCoord2f(GLfloat s, GLfloat t);
void glTexCoord2d(GLdouble s, GLdouble t);

void glNewList(GLuint list, GLenum mode);
void glEndList(void);
void glCallList(GLuint list);

void glMatrixMode(GLenum mode);
void glLoadIdentity(void);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void glScalef(GLfloat x, GLfloat y, GLfloat z);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

void glEnable(GLenum capability);
void glDisable(GLenum capability);
void glShadeModel(GLenum mode);
void glPolygonMode(GLenum face, GLenum mode);
void glCullFace(GLenum face);
void glFrontFace(GLenum direction);
void glPushAttrib(GLbitfield mask);
void glPopAttrib(void);

// values must point at four floats; a null pointer makes the call do nothing.
void glLightfv(GLenum light, GLenum name, const GLfloat* values);
void glMaterialfv(GLenum face, GLenum name, const GLfloat* values);

void glPixelStorei(GLenum name, GLint value);
void glTexEnvf(GLenum target, GLenum name, GLfloat value);
void glTexParameterf(GLenum target, GLenum name, GLfloat value);
// Only GL_TEXTURE_2D at level 0 with no border is accepted, and internal_format is ignored.
void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels);
// textures needs room for n names.
void glGenTextures(GLsizei n, GLuint* textures);
void glBindTexture(GLenum target, GLuint texture);
void glDeleteTextures(GLsizei n, const GLuint* textures);
void glTexGeni(GLenum coord, GLenum name, GLint value);
void glTexGenfv(GLenum coord, GLenum name, const GLfloat* values);

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glClear(GLbitfield mask);
void glFlush(void);

#ifdef __cplusplus
}
#endif
