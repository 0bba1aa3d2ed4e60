#include "tools/vivovoz/polygon_split.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vivovoz::convert {

namespace {

struct Point2 {
  double u, v;
};

// Twice the signed area of the triangle a, b, c: positive when counter-clockwise.
double Cross(const Point2& a, const Point2& b, const Point2& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

// The polygon's corners in its own plane, counter-clockwise when the polygon faces its Newell
// normal. Empty when the polygon has no area (no plane to flatten onto).
std::vector<Point2> Flatten(std::span<const TVertex> positions, std::span<const uint32_t> corners) {
  double n[3] = {0, 0, 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TVertex& p = positions[corners[i]];
    const TVertex& q = positions[corners[(i + 1) % corners.size()]];
    n[0] += (double{p.Y} - q.Y) * (double{p.Z} + q.Z);
    n[1] += (double{p.Z} - q.Z) * (double{p.X} + q.X);
    n[2] += (double{p.X} - q.X) * (double{p.Y} + q.Y);
  }
  // Drop the axis the normal leans on most; the other two, taken in cyclic order after it, form
  // a right-handed basis of the plane seen from that axis' positive side.
  int axis = 0;
  for (int k = 1; k < 3; ++k)
    if (std::abs(n[k]) > std::abs(n[axis])) axis = k;
  if (n[axis] == 0) return {};
  const auto coordinate = [](const TVertex& p, int k) { return double{k == 0 ? p.X : k == 1 ? p.Y : p.Z}; };
  const int first = (axis + 1) % 3, second = (axis + 2) % 3;
  const double flip = n[axis] > 0 ? 1 : -1;
  std::vector<Point2> flat;
  flat.reserve(corners.size());
  for (const uint32_t corner : corners)
    flat.push_back({coordinate(positions[corner], first), flip * coordinate(positions[corner], second)});
  return flat;
}

void AppendFan(std::span<const uint32_t> corners, std::vector<uint32_t>& triangles) {
  for (std::size_t i = 1; i + 1 < corners.size(); ++i)
    triangles.insert(triangles.end(), {corners[0], corners[i], corners[i + 1]});
}

bool SamePoint(const Point2& a, const Point2& b) { return a.u == b.u && a.v == b.v; }

// Ear clipping over a ring of corners. A corner whose outline runs straight on (an angle of
// 180 degrees) is no ear's tip until a cut turns it convex; only strictly reflex corners can lie
// in an ear of a simple polygon (the corner of a pocket reaching into the ear farthest from its
// open side is one), so only those still reflex are tested against a candidate ear: those in the
// grid cells (about one per corner, over the polygon's bounding box) that the ear crosses, or the
// list of all reflex corners when that is shorter. A small ear costs the few reflex corners near
// it, a long thin one the cells along it, and once no reflex corner is left every convex corner
// is an ear at once. A cut only narrows the angles at the ear's ends, so corners only ever turn
// from reflex to convex (those that turn straight stay listed, which only makes the test
// stricter). The grid keeps every corner once reflex and skips those no longer reflex.
class EarClipper {
 public:
  explicit EarClipper(const std::vector<Point2>& flat) : flat_(flat), n_(flat.size()) {
    next_.resize(n_);
    prev_.resize(n_);
    for (std::size_t i = 0; i < n_; ++i) {
      next_[i] = (i + 1) % n_;
      prev_[i] = (i + n_ - 1) % n_;
    }
    reflex_.resize(n_);
    double low_u = flat[0].u, high_u = low_u, low_v = flat[0].v, high_v = low_v;
    for (const Point2& p : flat) {
      low_u = std::min(low_u, p.u), high_u = std::max(high_u, p.u);
      low_v = std::min(low_v, p.v), high_v = std::max(high_v, p.v);
    }
    side_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(static_cast<double>(n_))));
    low_u_ = low_u, low_v_ = low_v;
    scale_u_ = high_u > low_u ? static_cast<double>(side_) / (high_u - low_u) : 0;
    scale_v_ = high_v > low_v ? static_cast<double>(side_) / (high_v - low_v) : 0;
    cells_.resize(side_ * side_);
    place_in_live_.assign(n_, 0);
    for (std::size_t i = 0; i < n_; ++i) {
      reflex_[i] = Turn(i) < 0;
      if (!reflex_[i]) continue;
      cells_[Cell(CellU(flat[i].u), CellV(flat[i].v))].push_back(static_cast<uint32_t>(i));
      place_in_live_[i] = live_.size();
      live_.push_back(static_cast<uint32_t>(i));
    }
  }

  /// Cuts ears until a triangle is left, appending each as three ring positions; false when
  /// the polygon has no ear somewhere (it is not simple) or the work ran past `budget` tests.
  bool Clip(std::vector<std::size_t>& triangles, std::size_t budget) {
    budget_ = budget;
    std::size_t remaining = n_, b = 1 % n_, failures = 0;
    while (remaining > 3) {
      if (IsEar(b)) {
        const std::size_t a = prev_[b], c = next_[b];
        triangles.insert(triangles.end(), {a, b, c});
        next_[a] = c, prev_[c] = a;
        --remaining;
        if (reflex_[a]) UpdateReflex(a);
        if (reflex_[c]) UpdateReflex(c);
        failures = 0;
        b = c;  // the next ear of a convex run shares its first corner: a fan
      } else {
        if (budget_ == 0 || ++failures >= remaining) return false;  // out of work, or no ear left
        b = next_[b];
      }
    }
    triangles.insert(triangles.end(), {prev_[b], b, next_[b]});
    return true;
  }

  /// True when Clip gave up for want of work left, not for want of an ear.
  bool RanOutOfWork() const { return budget_ == 0; }

 private:
  double Turn(std::size_t i) const { return Cross(flat_[prev_[i]], flat_[i], flat_[next_[i]]); }
  bool Convex(std::size_t i) const { return Turn(i) > 0; }

  // A reflex corner that turned convex leaves the list.
  void UpdateReflex(std::size_t i) {
    if (Convex(i)) Unlist(i);
  }
  void Unlist(std::size_t i) {
    reflex_[i] = false;
    const std::size_t place = place_in_live_[i];
    live_[place] = live_.back();
    place_in_live_[live_[place]] = place;
    live_.pop_back();
  }

  // True when the reflex corner p lies inside the triangle a, b, c or on its edges (not when it
  // is one of them or at the same place as one).
  bool Blocks(uint32_t p, std::size_t a, std::size_t b, std::size_t c) const {
    if (!reflex_[p] || p == a || p == b || p == c) return false;
    const Point2 &q = flat_[p], &pa = flat_[a], &pb = flat_[b], &pc = flat_[c];
    if (SamePoint(q, pa) || SamePoint(q, pb) || SamePoint(q, pc)) return false;
    return Cross(pa, pb, q) >= 0 && Cross(pb, pc, q) >= 0 && Cross(pc, pa, q) >= 0;
  }

  std::size_t CellU(double u) const { return std::min(side_ - 1, static_cast<std::size_t>((u - low_u_) * scale_u_)); }
  std::size_t CellV(double v) const { return std::min(side_ - 1, static_cast<std::size_t>((v - low_v_) * scale_v_)); }
  std::size_t Cell(std::size_t cu, std::size_t cv) const { return cv * side_ + cu; }

  // True when b is convex and no reflex corner lies inside the triangle prev, b, next or on its
  // edges (a corner at the same place as one of the three does not count).
  bool IsEar(std::size_t b) {
    if (budget_ == 0) return false;
    --budget_;
    if (!Convex(b)) return false;
    if (live_.empty()) return true;
    const std::size_t a = prev_[b], c = next_[b];
    const Point2 &pa = flat_[a], &pb = flat_[b], &pc = flat_[c];
    const std::size_t u0 = CellU(std::min({pa.u, pb.u, pc.u})), u1 = CellU(std::max({pa.u, pb.u, pc.u}));
    const std::size_t v0 = CellV(std::min({pa.v, pb.v, pc.v})), v1 = CellV(std::max({pa.v, pb.v, pc.v}));
    if (v1 - v0 + 1 >= live_.size() || (u1 - u0 + 1) * (v1 - v0 + 1) <= 4) {
      for (const uint32_t p : live_) {
        if (budget_ == 0) return false;
        --budget_;
        if (Blocks(p, a, b, c)) return false;
      }
      return true;
    }
    // Row by row, the cells the triangle crosses (a column more on each side, for rounding): a
    // long thin ear costs the cells along it, not those of its bounding box.
    const Point2* const ends[3][2] = {{&pa, &pb}, {&pb, &pc}, {&pc, &pa}};
    const double row_height = 1 / scale_v_;
    for (std::size_t cv = v0; cv <= v1; ++cv) {
      const double band_low = low_v_ + (static_cast<double>(cv) - 0.5) * row_height;
      const double band_high = low_v_ + (static_cast<double>(cv) + 1.5) * row_height;
      double low_u = std::numeric_limits<double>::infinity(), high_u = -low_u;
      for (const auto& end : ends) {
        const Point2 &p = *end[0], &q = *end[1];
        double t0 = 0, t1 = 1;
        if (p.v != q.v) {
          const double ta = (band_low - p.v) / (q.v - p.v), tb = (band_high - p.v) / (q.v - p.v);
          t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(1.0, std::max(ta, tb));
          if (t0 > t1) continue;
        } else if (p.v < band_low || p.v > band_high) {
          continue;
        }
        for (const double t : {t0, t1}) {
          const double u = p.u + t * (q.u - p.u);
          low_u = std::min(low_u, u), high_u = std::max(high_u, u);
        }
      }
      if (low_u > high_u) continue;
      const std::size_t from = std::max(CellU(low_u), u0 + 1) - 1, to = std::min(CellU(high_u) + 1, u1);
      for (std::size_t cu = from; cu <= to; ++cu) {
        if (budget_ == 0) return false;
        --budget_;
        for (const uint32_t p : cells_[Cell(cu, cv)]) {
          if (budget_ == 0) return false;
          --budget_;
          if (Blocks(p, a, b, c)) return false;
        }
      }
    }
    return true;
  }

  const std::vector<Point2>& flat_;
  std::size_t n_;
  std::vector<std::size_t> next_, prev_;
  std::vector<bool> reflex_;
  std::size_t side_ = 1;
  double low_u_ = 0, low_v_ = 0, scale_u_ = 0, scale_v_ = 0;
  std::vector<std::vector<uint32_t>> cells_;  // every corner reflex at the start, by place
  std::vector<uint32_t> live_;                // the corners reflex now
  std::vector<std::size_t> place_in_live_;
  std::size_t budget_ = 0;
};

}  // namespace

bool SplitIntoTriangles(std::span<const TVertex> positions, std::span<const uint32_t> corners,
                        std::vector<uint32_t>& triangles) {
  if (corners.size() > kMaxEarClippedCorners) {
    AppendFan(corners, triangles);
    return false;
  }
  const std::vector<Point2> flat = Flatten(positions, corners);
  if (flat.empty()) {
    AppendFan(corners, triangles);
    return true;
  }
  std::vector<std::size_t> ears;
  ears.reserve(3 * (corners.size() - 2));
  EarClipper clipper(flat);
  const std::size_t budget = kEarClippingTestsPerCorner * corners.size();
  if (!clipper.Clip(ears, budget)) {
    AppendFan(corners, triangles);
    return !clipper.RanOutOfWork();
  }
  for (const std::size_t corner : ears) triangles.push_back(corners[corner]);
  return true;
}

bool IsConvexQuad(std::span<const TVertex> positions, std::span<const uint32_t> corners) {
  const std::vector<Point2> flat = Flatten(positions, corners);
  if (flat.empty()) return true;
  for (std::size_t i = 0; i < 4; ++i)
    if (Cross(flat[(i + 3) % 4], flat[i], flat[(i + 1) % 4]) < 0) return false;
  return true;
}

Mesh LimitCorners(const Mesh& mesh, CornerLimit limit, SplitCount& split) {
  Mesh result;
  result.positions = mesh.positions;
  result.faces.reserve(mesh.faces.size());
  result.corners.reserve(mesh.corners.size());
  split = {};
  std::vector<uint32_t> triangles;
  for (const MeshFace& face : mesh.faces) {
    const std::span<const uint32_t> corners = mesh.Corners(face);
    const bool keep = corners.size() == 3 || (corners.size() == 4 && limit == CornerLimit::kConvexQuads &&
                                              IsConvexQuad(mesh.positions, corners));
    if (keep) {
      result.AddFace(corners, face.line);
      continue;
    }
    triangles.clear();
    if (!SplitIntoTriangles(mesh.positions, corners, triangles) && split.fans++ == 0) split.first_fan_line = face.line;
    for (std::size_t i = 0; i < triangles.size(); i += 3)
      result.AddFace(std::span<const uint32_t>(triangles).subspan(i, 3), face.line);
    ++split.faces;
  }
  return result;
}

}  // namespace vivovoz::convert
