#pragma once
// The one GLU call the programs use, served by webgl11.

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Multiplies the current matrix by a perspective projection: fovy degrees vertically.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble z_near, GLdouble z_far);

#ifdef __cplusplus
}
#endif
