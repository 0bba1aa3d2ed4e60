// The library's solid shapes on real Mesa, seen through feedback mode: closed, consistently
// wound, every face counter-clockwise from outside, normals outwards, the size arguments
// measuring what RUVODadi.h says, and the caller's OpenGL state untouched.
//
// Reading back the geometry: an orthographic projection of [-2, 2]^3 onto a 64 x 64 viewport
// turns window coordinates back into object coordinates exactly. The normal of each corner is
// read from its lit colour: three directional lights along +X, +Y and +Z, coloured red, green
// and blue, on a white diffuse material give the colour (max(0, nx), max(0, ny), max(0, nz));
// a second pass with the lights reversed gives the negative parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "platform/egl_surface.h"
#include "ruvodadi/RUVODadi.h"
#include "tests/support/feedback.h"
#include "tests/support/headless_gl.h"

namespace {

using vivovoz::testing::CapturePolygons;
using vivovoz::testing::FeedbackPolygon;

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(V3 a) { return std::sqrt(Dot(a, a)); }

struct Corner {
  V3 position, normal;
};
using Face = std::vector<Corner>;

constexpr double kHalfView = 2.0;
constexpr int kViewport = 64;

V3 ObjectPosition(const std::array<float, 3>& window) {
  const double per_pixel = 2 * kHalfView / kViewport;
  return {window[0] * per_pixel - kHalfView, window[1] * per_pixel - kHalfView, kHalfView - 2 * kHalfView * window[2]};
}

// Where a shape's outward direction at a point starts from: the centre, or for a torus the
// nearest point of the circle through the middle of its tube.
using Reference = std::function<V3(V3)>;
V3 Centre(V3) { return {}; }
Reference RingOfRadius(double radius) {
  return [radius](V3 p) {
    const double r = std::hypot(p.x, p.y);
    return V3{radius * p.x / r, radius * p.y / r, 0};
  };
}

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PixelFormatDescriptor pfd{};
    pfd.cDepthBits = 24;
    ASSERT_TRUE(surface.CreateContext(pfd));
    glViewport(0, 0, kViewport, kViewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kHalfView, kHalfView, -kHalfView, kHalfView, -kHalfView, kHalfView);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  // Lights along the axes (reversed when `sign` is -1), white diffuse material.
  static void LightAlongAxes(float sign) {
    const float black[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    for (int axis = 0; axis < 3; ++axis) {
      float direction[4] = {0, 0, 0, 0}, colour[4] = {0, 0, 0, 1};
      direction[axis] = sign;
      colour[axis] = 1;
      glLightfv(GL_LIGHT0 + axis, GL_POSITION, direction);
      glLightfv(GL_LIGHT0 + axis, GL_DIFFUSE, colour);
      glLightfv(GL_LIGHT0 + axis, GL_AMBIENT, black);
      glLightfv(GL_LIGHT0 + axis, GL_SPECULAR, black);
      glEnable(GL_LIGHT0 + axis);
    }
    glEnable(GL_LIGHTING);
  }

  // The faces `draw` produces, with positions and normals in object coordinates.
  static std::vector<Face> Capture(const std::function<void()>& draw) {
    LightAlongAxes(1);
    const std::vector<FeedbackPolygon> plus = CapturePolygons(draw);
    LightAlongAxes(-1);
    const std::vector<FeedbackPolygon> minus = CapturePolygons(draw);
    glDisable(GL_LIGHTING);
    EXPECT_EQ(plus.size(), minus.size());
    std::vector<Face> faces;
    for (size_t f = 0; f < std::min(plus.size(), minus.size()); ++f) {
      Face face;
      for (size_t v = 0; v < plus[f].size(); ++v) {
        const auto& p = plus[f][v].colour;
        const auto& m = minus[f][v].colour;
        face.push_back({ObjectPosition(plus[f][v].window), {p[0] - m[0], p[1] - m[1], p[2] - m[2]}});
      }
      faces.push_back(std::move(face));
    }
    return faces;
  }

  platform::EglSurface surface{kViewport, kViewport};
};

// Twice the area vector of a polygon (Newell's method): it points to the side from which the
// corners run counter-clockwise.
V3 AreaVector(const Face& face) {
  V3 sum;
  for (size_t i = 0; i < face.size(); ++i) sum = sum + Cross(face[i].position, face[(i + 1) % face.size()].position);
  return sum;
}

// Every edge a -> b of a closed, consistently wound surface is met exactly once as b -> a.
void ExpectClosedAndConsistentlyWound(const std::vector<Face>& faces, const char* shape) {
  std::vector<V3> points;
  auto id = [&](V3 p) {
    for (size_t i = 0; i < points.size(); ++i)
      if (Length(points[i] - p) < 1e-4) return i;
    points.push_back(p);
    return points.size() - 1;
  };
  std::map<std::pair<size_t, size_t>, int> edges;
  for (const Face& face : faces)
    for (size_t i = 0; i < face.size(); ++i) {
      const size_t a = id(face[i].position), b = id(face[(i + 1) % face.size()].position);
      if (a != b) ++edges[{a, b}];
    }
  int unmatched = 0;
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    if (reverse == edges.end() || reverse->second != count) ++unmatched;
  }
  EXPECT_EQ(unmatched, 0) << shape << ": edges without their opposite";
}

struct ShapeCase {
  const char* name;
  std::function<void()> draw;
  Reference reference;
  // True where a corner lies as the documented measures say.
  std::function<bool(V3)> on_surface;
  V3 low, high;  // expected bounding box
  size_t distinct_corners = 0;  // 0: not checked
};

bool Near(double a, double b) { return std::abs(a - b) < 2e-3; }

const ShapeCase kShapes[] = {
    {"cube", [] { DrawCube(1.2); }, Centre,
     [](V3 p) { return Near(std::abs(p.x), 0.6) && Near(std::abs(p.y), 0.6) && Near(std::abs(p.z), 0.6); },
     {-0.6, -0.6, -0.6}, {0.6, 0.6, 0.6}, 8},
    {"box", [] { Box(1.6, 1.0, 0.4); }, Centre,
     [](V3 p) { return Near(std::abs(p.x), 0.8) && Near(std::abs(p.y), 0.5) && Near(std::abs(p.z), 0.2); },
     {-0.8, -0.5, -0.2}, {0.8, 0.5, 0.2}, 8},
    {"sphere", [] { DrawSphere(0.9); }, Centre, [](V3 p) { return Near(Length(p), 0.9); },
     {-0.9, -0.9, -0.9}, {0.9, 0.9, 0.9}},
    {"cylinder", [] { DrawCylinder(0.5, 1.6); }, Centre,
     [](V3 p) {  // on a rim, or the centre of a cap
       const double radial = std::hypot(p.x, p.z);
       return (Near(radial, 0.5) || Near(radial, 0)) && Near(std::abs(p.y), 0.8);
     },
     {-0.5, -0.8, -0.5}, {0.5, 0.8, 0.5}},
    {"torus", [] { DrawTorus(0.2, 0.9); }, RingOfRadius(0.9),
     [](V3 p) { return Near(Length(p - RingOfRadius(0.9)(p)), 0.2); },
     {-1.1, -1.1, -0.2}, {1.1, 1.1, 0.2}},
    {"tetrahedron", [] { DrawTetrahedron(1.1); }, Centre, [](V3 p) { return Near(Length(p), 1.1); },
     {-1.1 / std::sqrt(3), -1.1 / std::sqrt(3), -1.1 / std::sqrt(3)}, {1.1 / std::sqrt(3), 1.1 / std::sqrt(3), 1.1 / std::sqrt(3)}, 4},
    {"octahedron", [] { DrawOctahedron(1.1); }, Centre, [](V3 p) { return Near(Length(p), 1.1); },
     {-1.1, -1.1, -1.1}, {1.1, 1.1, 1.1}, 6},
    {"icosahedron", [] { DrawIcosahedron(1.1); }, Centre, [](V3 p) { return Near(Length(p), 1.1); },
     {-1.1 * 0.85065, -1.1 * 0.85065, -1.1 * 0.85065}, {1.1 * 0.85065, 1.1 * 0.85065, 1.1 * 0.85065}, 12},
    {"dodecahedron", [] { DrawDodecahedran(1.1); }, Centre, [](V3 p) { return Near(Length(p), 1.1); },
     {-1.1 * 0.93417, -1.1 * 0.93417, -1.1 * 0.93417}, {1.1 * 0.93417, 1.1 * 0.93417, 1.1 * 0.93417}, 20},
};

TEST_F(ShapeTest, EachShapeIsAClosedSolidFacingOutwards) {
  for (const ShapeCase& shape : kShapes) {
    const std::vector<Face> faces = Capture(shape.draw);
    ASSERT_FALSE(faces.empty()) << shape.name;
    ExpectClosedAndConsistentlyWound(faces, shape.name);

    V3 low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
    std::vector<V3> distinct;
    int inward_faces = 0, bad_normals = 0, off_surface = 0;
    for (const Face& face : faces) {
      V3 centroid;
      for (const Corner& c : face) centroid = centroid + (1.0 / face.size()) * c.position;
      const V3 area = AreaVector(face);
      if (Length(area) > 1e-9 && Dot(area, centroid - shape.reference(centroid)) <= 0) ++inward_faces;
      for (const Corner& c : face) {
        const V3 outward = c.position - shape.reference(c.position);
        if (!Near(Length(c.normal), 1.0) || Dot(c.normal, outward) <= 0) ++bad_normals;
        if (!shape.on_surface(c.position)) ++off_surface;
        low = {std::min(low.x, c.position.x), std::min(low.y, c.position.y), std::min(low.z, c.position.z)};
        high = {std::max(high.x, c.position.x), std::max(high.y, c.position.y), std::max(high.z, c.position.z)};
        if (std::none_of(distinct.begin(), distinct.end(), [&](V3 d) { return Length(d - c.position) < 1e-4; }))
          distinct.push_back(c.position);
      }
    }
    EXPECT_EQ(inward_faces, 0) << shape.name << ": faces wound clockwise seen from outside";
    EXPECT_EQ(bad_normals, 0) << shape.name << ": corners whose normal is not a unit vector pointing outwards";
    EXPECT_EQ(off_surface, 0) << shape.name << ": corners off the documented surface";
    for (auto [got, want] : {std::pair{low, shape.low}, std::pair{high, shape.high}}) {
      EXPECT_NEAR(got.x, want.x, 2e-3) << shape.name;
      EXPECT_NEAR(got.y, want.y, 2e-3) << shape.name;
      EXPECT_NEAR(got.z, want.z, 2e-3) << shape.name;
    }
    if (shape.distinct_corners) {
      EXPECT_EQ(distinct.size(), shape.distinct_corners) << shape.name;
    }
  }
}

// Smooth shapes carry the true surface normal at each corner, so lighting shows them round.
TEST_F(ShapeTest, CurvedSurfacesHaveTheirExactNormals) {
  const ShapeCase& sphere = kShapes[2];
  const ShapeCase& torus = kShapes[4];
  for (const ShapeCase* shape : {&sphere, &torus}) {
    for (const Face& face : Capture(shape->draw)) {
      for (const Corner& c : face) {
        const V3 outward = c.position - shape->reference(c.position);
        EXPECT_NEAR(Dot(c.normal, (1 / Length(outward)) * outward), 1.0, 5e-3) << shape->name;
      }
    }
  }
}

// Everything a caller may have set and a shape must leave alone.
struct GlState {
  GLint matrix_mode = 0, modelview_depth = 0, attrib_depth = 0;
  vivovoz::testing::Matrix modelview{}, projection{}, texture{};
  std::array<float, 4> ambient{}, diffuse{}, specular{}, emission{}, normal{}, tex_coord{}, colour{};
  float shininess = 0;
  bool texture_2d = false, gen_s = false, gen_t = false, lighting = false, cull = false;
  GLint front_face = 0;

  static GlState Read() {
    GlState s;
    glGetIntegerv(GL_MATRIX_MODE, &s.matrix_mode);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelview_depth);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attrib_depth);
    s.modelview = vivovoz::testing::ReadMatrix(GL_MODELVIEW_MATRIX);
    s.projection = vivovoz::testing::ReadMatrix(GL_PROJECTION_MATRIX);
    s.texture = vivovoz::testing::ReadMatrix(GL_TEXTURE_MATRIX);
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, s.ambient.data());
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, s.diffuse.data());
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, s.specular.data());
    glGetMaterialfv(GL_FRONT, GL_EMISSION, s.emission.data());
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &s.shininess);
    glGetFloatv(GL_CURRENT_NORMAL, s.normal.data());
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.tex_coord.data());
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    s.texture_2d = glIsEnabled(GL_TEXTURE_2D);
    s.gen_s = glIsEnabled(GL_TEXTURE_GEN_S);
    s.gen_t = glIsEnabled(GL_TEXTURE_GEN_T);
    s.lighting = glIsEnabled(GL_LIGHTING);
    s.cull = glIsEnabled(GL_CULL_FACE);
    glGetIntegerv(GL_FRONT_FACE, &s.front_face);
    return s;
  }
  bool operator==(const GlState&) const = default;
};

TEST_F(ShapeTest, ShapesLeaveMatricesMaterialAndTextureStateAsTheyFoundThem) {
  const float material[4] = {0.3f, 0.4f, 0.5f, 1}, emission[4] = {0.1f, 0, 0.2f, 1};
  glMaterialfv(GL_FRONT, GL_DIFFUSE, material);
  glMaterialfv(GL_FRONT, GL_EMISSION, emission);
  glMaterialf(GL_FRONT, GL_SHININESS, 33);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glNormal3f(0.6f, 0, 0.8f);
  glTexCoord2f(0.25f, -3);
  glColor3f(0.1f, 0.2f, 0.3f);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, -1, 0);
  glRotatef(30, 1, 0, 0);
  for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
    glMatrixMode(mode);
    for (const ShapeCase& shape : kShapes) {
      const GlState before = GlState::Read();
      shape.draw();
      EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << shape.name;
      EXPECT_TRUE(GlState::Read() == before) << shape.name << " in matrix mode " << mode;
    }
  }
}

// Compared by picture, not by feedback: Mesa 22.3 loses or crashes on primitives when it replays
// a display list mixing GL_QUADS with other primitives in feedback mode.
TEST_F(ShapeTest, ShapesCompileIntoDisplayLists) {
  LightAlongAxes(1);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_MODELVIEW);
  glRotatef(35, 1, 1, 0);
  auto picture = [&](const std::function<void()>& draw) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    return surface.ReadPixelsRGB();
  };
  for (const ShapeCase& shape : kShapes) {
    const std::vector<uint8_t> immediate = picture(shape.draw);
    glNewList(1, GL_COMPILE);
    shape.draw();
    glEndList();
    EXPECT_TRUE(std::any_of(immediate.begin(), immediate.end(), [](uint8_t v) { return v > 0; })) << shape.name;
    EXPECT_EQ(picture([] { glCallList(1); }), immediate) << shape.name;
  }
}

TEST_F(ShapeTest, SizesThatAreNotPositiveDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double bad : {0.0, -1.0, nan, inf}) {
    const std::function<void()> calls[] = {
        [=] { DrawCube(bad); },          [=] { Box(1, bad, 1); },          [=] { DrawSphere(bad); },
        [=] { DrawCylinder(bad, 1); },   [=] { DrawCylinder(1, bad); },    [=] { DrawTorus(bad, 1); },
        [=] { DrawTorus(0.2, bad); },    [=] { DrawTetrahedron(bad); },    [=] { DrawOctahedron(bad); },
        [=] { DrawIcosahedron(bad); },   [=] { DrawDodecahedran(bad); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
      EXPECT_TRUE(CapturePolygons(calls[i]).empty()) << "call " << i << " with " << bad;
      EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
  }
}

}  // namespace
