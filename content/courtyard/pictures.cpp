/*
 * Paints the texture pictures from tiling noise, seeded random draws and integer grids. Grass and
 * gravel get a noise ground and then thousands of overlapping strokes or ellipses; bricks and roof
 * tiles are worked out pixel by pixel from the row and unit a pixel falls in; bark is noise alone,
 * and the flagstones come from cutting a square into pieces. Noise periods equal the picture size,
 * which keeps the edges matching. Random draws are taken in sequence, so adding, removing or
 * moving one changes what the later draws of that painter produce.
 */
#include "content/courtyard/pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/courtyard/random.h"

namespace courtyard {
namespace {

// ---- Bricks ----

struct Bond {
  int size;                 // square picture side
  int courses;              // courses per picture (even, so the pattern repeats)
  int bricks;               // stretchers per course
  bool english;             // every other course is headers (half bricks)
  int mortar;               // joint width in pixels
  Colour mortar_colour;
  Colour brick_low, brick_high;  // range of brick colours
  uint32_t seed;
};

// Draws the brick colours first, then finds for each pixel its course, its brick and its distance
// from the joints. The size must divide evenly by the courses and by the bricks in a course,
// headers included: 256 / 8 gives 32 rows and 256 / 2 gives 128 columns. With a remainder, the
// last rows or columns would index past the colour table.
Picture PaintBricks(const Bond& bond) {
  Random random(bond.seed);
  const int course_height = bond.size / bond.courses;
  // One colour per brick: index by course and brick within the course.
  std::vector<std::vector<Colour>> colours(static_cast<size_t>(bond.courses));
  // Each course gets twice its stretcher count, enough for a header course; a stretcher course
  // reads just the first half of its colours.
  for (int c = 0; c < bond.courses; ++c)
    for (int b = 0; b < bond.bricks * 2; ++b) {
      Colour colour = Mix(bond.brick_low, bond.brick_high, random.Unit());
      if (random.Unit() < 0.08) colour = colour * 0.78;  // a darker, harder-burnt brick
      colours[static_cast<size_t>(c)].push_back(colour);
    }
  Picture picture(bond.size, bond.size, bond.mortar_colour);
  for (int y = 0; y < bond.size; ++y)
    for (int x = 0; x < bond.size; ++x) {
      const int course = y / course_height;
      const int in_course = y - course * course_height;
      const bool headers = bond.english && course % 2 == 1;
      const int count = headers ? bond.bricks * 2 : bond.bricks;
      const int length = bond.size / count;
      // Running bond moves odd courses by half a brick, 64 of 128 pixels. In English bond the
      // 32-pixel headers move by 16, so one covers columns 48 to 79 and sits centred over the
      // stretcher joint at 64.
      const int shift = bond.english ? (headers ? length / 2 : 0) : (course % 2) * length / 2;
      // The remainder carries a brick cut by the right edge on at the left with the same index,
      // and so the same colour.
      const int sx = (x + shift) % bond.size;
      const int index = sx / length, in_brick = sx - index * length;
      const double grain = TiledFractal(x, y, bond.size, bond.size, 16, 16, 3, bond.seed + 7);
      const double speck = TiledNoise(x, y, bond.size, bond.size, bond.size / 2, bond.size / 2, bond.seed + 9);
      const int joint = bond.mortar;
      // The joint takes the first rows and columns of a brick's cell. The far sides are closed by
      // the joints of the next brick and the next course.
      const bool is_mortar = in_course < joint || in_brick < joint;
      Colour c;
      if (is_mortar) {
        c = bond.mortar_colour * (1 + 0.08 * grain + 0.05 * speck);
      } else {
        const int from_edge = std::min({in_course - joint, course_height - 1 - in_course, in_brick - joint,
                                        length - 1 - in_brick});
        // Darkens a two-pixel border to round the brick's edges: 0.88 at the rim, 0.93 one pixel
        // in, full brightness beyond.
        const double edge = from_edge < 2 ? 0.88 + 0.05 * from_edge : 1.0;
        c = colours[static_cast<size_t>(course)][static_cast<size_t>(index)] *
            (edge * (1 + 0.1 * grain + 0.06 * speck));
      }
      picture.At(x, y) = c;
    }
  return picture;
}

}  // namespace

Picture PaintBrick() {
  return PaintBricks({256, 8, 2, false, 4, {178, 150, 132}, {200, 105, 75}, {242, 145, 102}, 11});
}

Picture PaintBrick2() {
  return PaintBricks({128, 8, 2, true, 2, {185, 172, 150}, {215, 180, 125}, {250, 220, 165}, 23});
}

Picture PaintGrass() {
  constexpr int kSize = 256;
  Random random(31);
  Picture picture(kSize, kSize, {});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Moves the noise from about -1..1 to about 0..1, the range Mix needs to stay between the
      // two greens.
      const double n = TiledFractal(x, y, kSize, kSize, 4, 4, 4, 33) * 0.5 + 0.5;
      picture.At(x, y) = Mix(Colour{70, 160, 45}, Colour{120, 215, 70}, n);
    }
  // Blades are laid over one another, later ones covering earlier ones. A stroke starts at its
  // full width and tapers, so (x, y) is the root of the blade and the far end its tip.
  for (int i = 0; i < 9000; ++i) {
    const double x = random.Between(0, kSize), y = random.Between(0, kSize);
    const double angle = random.Between(0, 2 * std::numbers::pi);
    const double length = random.Between(5, 13);
    const double shade = random.Unit();
    const Colour colour = Mix(Colour{55, 140, 35}, Colour{170, 245, 110}, shade);
    picture.Stroke(x, y, x + length * std::cos(angle), y + length * std::sin(angle), random.Between(1.2, 2.2),
                   colour);
  }
  return picture;
}

Picture PaintPath() {
  constexpr int kSize = 256;
  Random random(41);
  Picture picture(kSize, kSize, {});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double n = TiledFractal(x, y, kSize, kSize, 8, 8, 3, 43);
      picture.At(x, y) = Colour{150, 140, 122} * (1 + 0.12 * n);
    }
  for (int i = 0; i < 3600; ++i) {
    const double x = random.Between(0, kSize), y = random.Between(0, kSize);
    const double r = random.Between(1.6, 4.6);
    const double squash = random.Between(0.65, 1.0);
    const bool wide = random.Unit() < 0.5;
    const double light = random.Between(0.72, 1.08);
    const double warm = random.Between(-12, 14);
    // A positive warm lifts red most, green a little and lowers blue: warm 10 with light 1 gives
    // 215, 199, 170. The factor light then scales all three together.
    const Colour colour{(205 + warm) * light, (195 + warm * 0.4) * light, (175 - warm * 0.5) * light};
    // One radius is squashed, so a pebble lies either across or along the picture.
    const double rx = wide ? r : r * squash, ry = wide ? r * squash : r;
    // The darker, slightly larger ellipse must go down first: what the pebble leaves uncovered is
    // the shadow line that parts it from its neighbours.
    picture.Ellipse(x, y, rx + 0.8, ry + 0.8, colour * 0.7);
    picture.Ellipse(x, y, rx, ry, colour);
  }
  return picture;
}

Picture PaintBark() {
  constexpr int kWidth = 128, kHeight = 256;
  Picture picture(kWidth, kHeight, {});
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Ridges run along the columns: the noise has many cells across and few along.
      const double ridge = TiledFractal(x, y, kWidth, kHeight, 10, 3, 3, 51);
      const double fine = TiledFractal(x, y, kWidth, kHeight, 32, 16, 2, 53);
      // Despite the name, 0 is the dark bottom of a furrow and 1 the full ridge. Furrows follow
      // the lines where the noise crosses zero: a ridge value of 0.1 gives 0.5, and 0.2 or more on
      // either side gives 1.
      const double furrow = std::clamp(std::abs(ridge) * 5.0, 0.0, 1.0);
      const Colour ridge_colour = Mix(Colour{150, 128, 105}, Colour{185, 165, 140}, 0.5 + 0.5 * fine);
      picture.At(x, y) = Mix(Colour{70, 56, 45}, ridge_colour, furrow);
    }
  return picture;
}

Picture PaintRoof() {
  constexpr int kSize = 256, kRows = 4, kTiles = 4, kGap = 3;
  Random random(61);
  std::vector<Colour> colours;
  for (int i = 0; i < kRows * kTiles; ++i)
    colours.push_back(Mix(Colour{185, 85, 55}, Colour{230, 130, 85}, random.Unit()) * random.Between(0.85, 1.05));
  Picture picture(kSize, kSize, {});
  const int row_height = kSize / kRows, tile_width = kSize / kTiles;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int row = y / row_height, in_row = y - row * row_height;
      // Odd rows move by half a tile, 32 pixels. Tile 0 of such a row then covers columns 224 to
      // 255 and 0 to 31, one colour across the picture's edge. The row count must stay even for
      // the stagger to continue from the bottom row to the top.
      const int sx = (x + (row % 2) * tile_width / 2) % kSize;
      const int tile = sx / tile_width, in_tile = sx - tile * tile_width;
      const double mottle = TiledFractal(x, y, kSize, kSize, 16, 16, 3, 63);
      if (in_row < kGap || in_tile < kGap) {
        picture.At(x, y) = Colour{80, 55, 45} * (1 + 0.1 * mottle);
        continue;
      }
      // Rounded tiles: lighter along the middle of the tile, darker towards its sides.
      const double across = (in_tile - kGap + 0.5) / (tile_width - kGap) * 2 - 1;
      // The variable across runs from about -1 to 1 over the tile, so the cosine gives nearly 0.8
      // at the sides and 1.0 in the middle.
      const double shade = 0.8 + 0.2 * std::cos(across * std::numbers::pi / 2);
      picture.At(x, y) = colours[static_cast<size_t>(row * kTiles + tile)] * (shade * (1 + 0.1 * mottle));
    }
  return picture;
}

Picture PaintStoneLight() {
  constexpr int kSize = 256, kJoint = 3;
  Random random(71);
  // Split the square into stones: halve any piece larger than the limit, off-centre.
  struct Rect {
    int x0, y0, x1, y1;
  };
  std::vector<Rect> pending{{0, 0, kSize, kSize}}, stones;
  while (!pending.empty()) {
    const Rect r = pending.back();
    pending.pop_back();
    const int w = r.x1 - r.x0, h = r.y1 - r.y0;
    // Pieces wider than 110 or taller than 90 are cut. Among the rest, one narrower than 60 or
    // lower than 50 is kept at once, and others are kept with a chance of 0.4. The order of the
    // tests matters: a random number is drawn just when the sizes leave the choice open.
    if (w <= 110 && h <= 90 && (w < 60 || h < 50 || random.Unit() < 0.4)) {
      stones.push_back(r);
      continue;
    }
    // Cuts across the longer side, with a lean towards wide stones. The full square has 204.8
    // against 256, so its first cut is horizontal, somewhere from row 89 to row 166.
    if (w * 0.8 >= h) {
      const int cut = r.x0 + static_cast<int>(w * random.Between(0.35, 0.65));
      pending.push_back({r.x0, r.y0, cut, r.y1});
      pending.push_back({cut, r.y0, r.x1, r.y1});
    } else {
      const int cut = r.y0 + static_cast<int>(h * random.Between(0.35, 0.65));
      pending.push_back({r.x0, r.y0, r.x1, cut});
      pending.push_back({r.x0, cut, r.x1, r.y1});
    }
  }
  // The fill colour is the joint colour: it stays visible wherever the stones below leave a gap.
  Picture flat(kSize, kSize, {150, 146, 138});
  for (const Rect& r : stones) {
    const double light = random.Between(0.88, 1.04);
    const double warm = random.Between(-8, 10);
    const Colour base{(232 + warm) * light, (226 + warm * 0.3) * light, (212 - warm * 0.4) * light};
    // A stone leaves its joint free on the low sides and reaches its high sides, where the
    // neighbour's joint begins.
    for (int y = r.y0 + kJoint; y < r.y1; ++y)
      for (int x = r.x0 + kJoint; x < r.x1; ++x) {
        const double grain = TiledFractal(x, y, kSize, kSize, 16, 16, 3, 73);
        const int from_edge = std::min({x - r.x0 - kJoint, r.x1 - 1 - x, y - r.y0 - kJoint, r.y1 - 1 - y});
        const double edge = from_edge < 2 ? 0.9 + 0.04 * from_edge : 1.0;
        flat.At(x, y) = base * (edge * (1 + 0.06 * grain));
      }
  }
  // Shift the stones so that the picture's edges do not fall on joints.
  Picture picture(kSize, kSize, {});
  // At wraps the source position, so the pixels move round without loss: (200, 240) reads (17,
  // 13).
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) picture.At(x, y) = flat.At(x + 73, y + 29);
  return picture;
}

// Holds pointers to the painters, so fetching the table paints nothing; the work happens when a
// caller invokes paint.
const std::vector<PictureFile>& PictureFiles() {
  static const std::vector<PictureFile> files = {
      {"grass.bmp", PaintGrass}, {"path.bmp", PaintPath},         {"brick.bmp", PaintBrick},
      {"bark.bmp", PaintBark},   {"roof.bmp", PaintRoof},         {"stonlite.bmp", PaintStoneLight},
      {"brick2.bmp", PaintBrick2},
  };
  return files;
}

}  // namespace courtyard
