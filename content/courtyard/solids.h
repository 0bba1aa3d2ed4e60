#pragma once
// Building blocks of the courtyard's models, each added to a Mesh in model coordinates.
//
// A face that another solid covers completely is left out by the caller (FaceSet), so that no two
// faces of a model ever lie in one plane on top of each other: solids either abut, with the
// touching faces left out, or pass into each other far enough that the hidden parts stay hidden.

#include <cstdint>
#include <vector>

#include "content/courtyard/mesh.h"

namespace courtyard {

/// The largest size of one quad: `along` on its first (s) edge, `across` on its second (t) edge.
/// Each quad shows the whole picture once, so this sets the scale of bricks, stones and grass.
struct Tiling {
  double along = 1e9;
  double across = 1e9;
};

/// Faces of a cuboid, named after the edge vector they face: +a, -a, +b (top), -b, +c, -c.
enum Face : uint8_t {
  kPlusA = 1, kMinusA = 2, kTop = 4, kBottom = 8, kPlusC = 16, kMinusC = 32,
  kAllFaces = 63, kNoBottom = 63 & ~8,
};
using FaceSet = uint8_t;

/// The planar quad p0 p1 p2 p3 (counter-clockwise from the front) cut into nu x nv quads by
/// bilinear steps; s runs along p0->p1, t along p1->p2.
void Patch(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int nu, int nv);

/// As Patch, with the counts chosen so that no quad exceeds `tiling` (at least one each way).
void TiledPatch(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Tiling tiling);

/// TiledPatch with the corners' order chosen so that the front faces `outward`; s still runs
/// along the p0-p1 edge and t along the p1-p2 edge.
void FacingPatch(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 outward, Tiling tiling = {});

/// The triangle p0 p1 p2 with its front facing `outward`.
void FacingTriangle(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 outward);

/// A horizontal rectangle low..high (x and z; y from low) with the rectangle hole_low..hole_high
/// cut out, as four quads facing up (or down). Where another solid stands on a slab (or a slab
/// rests on a post) the covered part is left out, so the surfaces join into one closed solid.
void RingFace(Mesh& mesh, Vec3 low, Vec3 high, Vec3 hole_low, Vec3 hole_high, bool facing_up, Tiling tiling = {});

/// The cuboid origin + [0,1]a + [0,1]b + [0,1]c; (a x b) . c must be positive (a along, b up,
/// c across, like x, y, z). Side faces take s horizontal and t along b; top and bottom take s
/// along a. Only the faces in `faces` are added.
void Cuboid(Mesh& mesh, Vec3 origin, Vec3 a, Vec3 b, Vec3 c, FaceSet faces, Tiling tiling = {});

/// Axis-aligned box between the corners `low` and `high`.
void Box(Mesh& mesh, Vec3 low, Vec3 high, FaceSet faces = kAllFaces, Tiling tiling = {});

/// A tapered tube with `sides` sides from `base` (radius r0) to `top` (radius r1): side quads
/// with s around the tube and t along it, split into `segments` along its length; optional
/// flat caps. `phase` turns the first corner around the axis (radians).
void Frustum(Mesh& mesh, Vec3 base, Vec3 top, double r0, double r1, int sides, int segments,
             bool cap_base, bool cap_top, double phase = 0);

/// A cone from a ring of `sides` corners of radius r around `base` to the point `apex`.
void Cone(Mesh& mesh, Vec3 base, Vec3 apex, double r, int sides, double phase = 0);

/// A four-sided pyramid on the rectangle centre +/- half_x, +/- half_z at the centre's height,
/// rising to `height` above it; the base is left open (it stands on something).
void Pyramid(Mesh& mesh, Vec3 centre, double half_x, double half_z, double height);

/// A bar of rectangular section swept along the polyline `path` lying in a plane whose normal is
/// `side`: width 2*half_side along `side`, depth 2*half_depth in the plane, mitred at the
/// corners; the ends are capped when asked.
void Sweep(Mesh& mesh, const std::vector<Vec3>& path, Vec3 side, double half_side,
           double half_depth, bool cap_start, bool cap_end);

}  // namespace courtyard
