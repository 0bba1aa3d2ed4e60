// What showing the inventory's main window leaves in OpenGL, read back on headless Mesa.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "component/RVX_Vivovoz.h"
#include "inventory/item_view.h"
#include "platform/egl_surface.h"

namespace inventory {
namespace {

// The view right of the description panel and above the button bar, smooth shading, light 0
// on at its scene position in the inventory's default colours, the camera in the projection
// matrix and an identity model-view matrix.
TEST(ItemViewGl, ShowingTheWindowLeavesItsStateInOpenGL) {
  platform::EglSurface surface(611, 429);
  vivovoz::RAVAZazidez rvx(surface);
  ShownItem shown;
  StartItemView(rvx, shown, InventoryViewport(611, 429, 233, 47));

  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ((std::array<GLint, 4>{viewport[0], viewport[1], viewport[2], viewport[3]}),
            (std::array<GLint, 4>{233, 47, 378, 382}));
  GLint shade_model = 0;
  glGetIntegerv(GL_SHADE_MODEL, &shade_model);
  EXPECT_EQ(shade_model, GL_SMOOTH);

  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  const auto light = [](GLenum which) {
    std::array<float, 4> v{};
    glGetLightfv(GL_LIGHT0, which, v.data());
    return v;
  };
  EXPECT_EQ(light(GL_POSITION), (std::array<float, 4>{1, 10, 10, 1}));
  EXPECT_EQ(light(GL_AMBIENT), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(light(GL_DIFFUSE), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(light(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));

  // gluPerspective(65, 378 / 382 as a float, 1, 200) times a translation by (0, 0, -5).
  const double sx = 1.5862960395226509, sy = 1.5696855771174902;  // cot(32.5 deg) / aspect, cot(32.5 deg)
  const double sz = -201.0 / 199.0, tz = -400.0 / 199.0;
  const double expected[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, -1, 0, 0, sz * -5 + tz, 5};
  std::array<float, 16> projection{}, model_view{};
  glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(projection[i], expected[i], 1e-5 * (1 + std::abs(expected[i]))) << "element " << i;
  glGetFloatv(GL_MODELVIEW_MATRIX, model_view.data());
  EXPECT_EQ(model_view, (std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace inventory
