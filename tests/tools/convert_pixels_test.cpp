// An OBJ model converted to .geo and drawn by the walk-through's component looks exactly like
// the same OBJ file drawn directly with glBegin/glEnd under the same camera and light: same
// place, same handedness, same side out. Headless Mesa.

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "component/RVX_Vivovoz.h"
#include "platform/egl_surface.h"
#include "platform/png_writer.h"
#include "tests/support/temp_dir.h"
#include "tools/vivovoz/model_convert.h"

namespace vivovoz {
namespace {

constexpr int kSize = 160;
const std::string kHouse = std::string(VIVOVOZ_CONVERT_FIXTURES) + "/house.obj";

// The reference: the OBJ file as tinyobjloader's ordinary loader reads it, each face drawn as
// it stands, concave ones through GLU's tessellator, with the face's own unit normal.
class DirectObjDrawing {
 public:
  explicit DirectObjDrawing(const std::string& file) {
    std::string warnings, errors;
    ok_ = tinyobj::LoadObj(&attrib_, &shapes_, nullptr, &warnings, &errors, file.c_str(), nullptr, false);
  }
  bool ok() const { return ok_; }

  void Draw() const {
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void (*)()>(&glBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void (*)()>(&glVertex3dv));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void (*)()>(&glEnd));
    for (const tinyobj::shape_t& shape : shapes_) {
      std::size_t next = 0;
      for (const unsigned char count : shape.mesh.num_face_vertices) {
        std::vector<std::array<double, 3>> corners;
        for (std::size_t k = 0; k < count; ++k) {
          const auto v = static_cast<std::size_t>(shape.mesh.indices[next++].vertex_index);
          corners.push_back({attrib_.vertices[3 * v], attrib_.vertices[3 * v + 1], attrib_.vertices[3 * v + 2]});
        }
        const std::array<double, 3> n = NewellNormal(corners);
        glNormal3d(n[0], n[1], n[2]);
        gluTessNormal(tess, n[0], n[1], n[2]);
        gluTessBeginPolygon(tess, nullptr);
        gluTessBeginContour(tess);
        for (auto& corner : corners) gluTessVertex(tess, corner.data(), corner.data());
        gluTessEndContour(tess);
        gluTessEndPolygon(tess);
      }
    }
    gluDeleteTess(tess);
  }

 private:
  static std::array<double, 3> NewellNormal(const std::vector<std::array<double, 3>>& p) {
    std::array<double, 3> n{0, 0, 0};
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto& a = p[i];
      const auto& b = p[(i + 1) % p.size()];
      n[0] += (a[1] - b[1]) * (a[2] + b[2]);
      n[1] += (a[2] - b[2]) * (a[0] + b[0]);
      n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& c : n) c /= length;
    return n;
  }

  bool ok_ = false;
  tinyobj::attrib_t attrib_;
  std::vector<tinyobj::shape_t> shapes_;
};

class ConvertPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rvx.SetStart3D(true);
    rvx.SetViewport(0, 0, kSize, kSize);
    // From the front right, above: the pentagonal front, the right wall, the annex.
    rvx.SetCamera({-4.8f, -3.2f, 3}, {24.1f, 216.25f, 0});
    // A directional light, so every corner of a flat face is lit alike.
    rvx.SetLight(true, TVector4{{0.6f, 0.8f, -0.5f, 0}}, rvx.DefaultAmbient, rvx.DefaultDiffuse,
                 rvx.DefaultSpecular);
    rvx.SetShading(false);
  }

  // Clears, draws with `draw` in the "Pewter" material, and reads the picture.
  template <class Draw>
  std::vector<uint8_t> Picture(Draw draw) {
    rvx.ClearScene();
    rvx.ResetModelView();
    rvx.SetMaterial("Pewter");
    draw();
    glFinish();
    return surface.ReadPixelsRGB();
  }

  // `mesh` converted to .geo, loaded by the component and drawn.
  std::vector<uint8_t> GeoPicture(const convert::Mesh& mesh, const std::string& name) {
    const std::string file = dir.Write(name, convert::ConvertMesh(mesh, convert::ModelFormat::kGeo, name).text);
    rvx.LoadGeo(file, 7, false);
    return Picture([&] { rvx.DrawList(7); });
  }

  // Keeps both pictures beside the test's output when VIVOVOZ_KEEP_PICTURES names a folder.
  void Keep(const std::string& name, const std::vector<uint8_t>& rgb) {
    if (const char* folder = std::getenv("VIVOVOZ_KEEP_PICTURES")) {
      EXPECT_EQ(platform::WritePngRGB(std::string(folder) + "/" + name + ".png", kSize, kSize, rgb), "");
    }
  }

  platform::EglSurface surface{kSize, kSize};
  RAVAZazidez rvx{surface};
  testing::TempDir dir;
};

// Pixels whose colour differs by more than `tolerance` in some channel.
int DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance) {
  int differing = 0;
  for (std::size_t i = 0; i + 2 < a.size(); i += 3)
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(a[i + c] - b[i + c]) > tolerance) {
        ++differing;
        break;
      }
  return differing;
}

TEST_F(ConvertPixelsTest, ConvertedGeoLooksLikeTheObjDrawnDirectly) {
  const DirectObjDrawing obj(kHouse);
  ASSERT_TRUE(obj.ok());
  const std::vector<uint8_t> background = Picture([] {});
  const std::vector<uint8_t> direct = Picture([&] { obj.Draw(); });
  const convert::Mesh mesh = convert::ReadModel(kHouse, convert::ModelFormat::kObj);
  const std::vector<uint8_t> converted = GeoPicture(mesh, "house.geo");
  Keep("direct", direct);
  Keep("converted", converted);

  const int model_pixels = DifferingPixels(background, direct, 0);
  EXPECT_GT(model_pixels, kSize * kSize / 8) << "the house fills a good part of the view";
  // Flat faces: the normals agree up to rounding, which may move a colour by one step.
  EXPECT_EQ(DifferingPixels(direct, converted, 1), 0);
  EXPECT_LE(DifferingPixels(direct, converted, 0), model_pixels / 100);
}

TEST_F(ConvertPixelsTest, MirroredOrInsideOutModelsWouldShow) {
  // The same comparison tells the two mistakes a converter can make from the right model.
  const DirectObjDrawing obj(kHouse);
  ASSERT_TRUE(obj.ok());
  const std::vector<uint8_t> direct = Picture([&] { obj.Draw(); });
  const convert::Mesh mesh = convert::ReadModel(kHouse, convert::ModelFormat::kObj);

  convert::Mesh mirrored = mesh;  // z written as it stands: the loader mirrors it
  for (TVertex& p : mirrored.positions) p.Z = -p.Z;
  convert::Mesh inside_out = mesh;  // corners written in OBJ order: the loader reverses them
  for (const convert::MeshFace& face : inside_out.faces)
    std::reverse(inside_out.corners.begin() + face.first, inside_out.corners.begin() + face.first + face.count);
  const std::vector<uint8_t> mirrored_picture = GeoPicture(mirrored, "mirrored.geo");
  const std::vector<uint8_t> inside_out_picture = GeoPicture(inside_out, "inside-out.geo");
  Keep("mirrored", mirrored_picture);
  Keep("inside-out", inside_out_picture);
  EXPECT_GT(DifferingPixels(direct, mirrored_picture, 1), kSize * kSize / 20);
  EXPECT_GT(DifferingPixels(direct, inside_out_picture, 1), kSize * kSize / 20);
}

}  // namespace
}  // namespace vivovoz
