// Single triangles and solid shapes of the inventory build. The shapes come from the bitmap and
// shape library, which draws into the current context; each operation passes its values on
// unchanged.

#include <GL/gl.h>

#include "component/RVX_Vivovoz.h"
#include "ruvodadi/RUVODadi.h"

#if defined(RVX_BUILD_INVENTORY)

namespace vivovoz {

// One normal for all three corners; the texture coordinates are the same for every triangle.
void RAVAZazidez::DrawTriangle(const TTriangle& triangle) {
  if (!has_context_) return;
  const TVertex& first = triangle.Corners[0];
  const TVertex& second = triangle.Corners[1];
  const TVertex& third = triangle.Corners[2];
  glBegin(GL_TRIANGLES);
  TVertex normal;  // zero, and left so for corners on one line
  ComputeNormal(first, second, third, normal);
  glTexCoord2f(0.5f, 0.0f);
  glNormal3f(normal.X, normal.Y, normal.Z);
  glVertex3f(first.X, first.Y, first.Z);
  glTexCoord2f(0.0f, -1.0f);
  glVertex3f(second.X, second.Y, second.Z);
  glTexCoord2f(1.0f, -1.0f);
  glVertex3f(third.X, third.Y, third.Z);
  glEnd();
}

void RAVAZazidez::DrawCube(double size) {
  if (has_context_) ::DrawCube(size);
}
void RAVAZazidez::DrawSphere(double radius) {
  if (has_context_) ::DrawSphere(radius);
}
void RAVAZazidez::DrawCylinder(double radius, double length) {
  if (has_context_) ::DrawCylinder(radius, length);
}
void RAVAZazidez::DrawTorus(double inner_radius, double outer_radius) {
  if (has_context_) ::DrawTorus(inner_radius, outer_radius);
}
void RAVAZazidez::DrawTetrahedron(double size) {
  if (has_context_) ::DrawTetrahedron(size);
}
void RAVAZazidez::DrawOctahedron(double size) {
  if (has_context_) ::DrawOctahedron(size);
}
void RAVAZazidez::DrawIcosahedron(double size) {
  if (has_context_) ::DrawIcosahedron(size);
}
void RAVAZazidez::DrawDodecahedron(double size) {
  if (has_context_) ::DrawDodecahedran(size);
}
void RAVAZazidez::DrawBox(double width, double height, double depth) {
  if (has_context_) ::Box(width, height, depth);
}

}  // namespace vivovoz

#endif
