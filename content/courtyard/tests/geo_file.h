#pragma once
// A strict reader of the ".geo" files the courtyard generator writes, for the tests: the format's
// rules (CR line ends, a title, a count, "x y z" lines, face lines whose every index is followed
// by exactly one blank) plus the generator's own promise that every line after the vertices is a
// face. Vertices come back in model coordinates (z negated again), faces in the order the loader
// emits their corners (front faces counter-clockwise).

#include <string>
#include <vector>

namespace courtyard::testing {

struct Point {
  double x = 0, y = 0, z = 0;
};

struct GeoModel {
  std::vector<Point> vertices;
  std::vector<std::vector<int>> faces;  // emitted order
};

/// Parses `text`; on any breach of the rules returns false and sets `error` to "line N: ...".
bool ParseGeo(const std::string& text, GeoModel& model, std::string& error);

/// The number of closed solids of `model` (moved by `offset`) that contain `p`, counted along the
/// ray straight up from p: +1 for each face crossed that faces up, -1 for each that faces down.
/// Works for solids open at the bottom (standing on the ground); needs p off every edge.
int SolidsContaining(const GeoModel& model, Point p, Point offset = {});

}  // namespace courtyard::testing
