/*
 * Draws the button icons from character grids held in the code. GlyphIcon picks a grid, Decode
 * turns it into an image, and Embossed derives the disabled look from that image, so a glyph is
 * drawn just once. The two arrows share one grid. QPixmap needs a running QGuiApplication, so
 * icons cannot be built before it exists.
 */
#include "inventory/button_glyphs.h"

#include <QImage>
#include <QPixmap>

namespace inventory {

namespace {

using Picture = const char* const[16];

// One character per pixel: '.' transparent, 'k' black, 'm' maroon, 'r' red, 'w' white,
// 'g' grey.
constexpr Picture kArrowLeft = {
    "................",
    "................",
    "......m.........",
    ".....mm.........",
    "....mrm.........",
    "...mrrmmmmmmmm..",
    "..mrrrrrrrrrrm..",
    ".mrrrrrrrrrrrm..",
    ".mrrrrrrrrrrrm..",
    "..mrrrrrrrrrrm..",
    "...mrrmmmmmmmm..",
    "....mrm.........",
    ".....mm.........",
    "......m.........",
    "................",
    "................",
};

constexpr Picture kDocument = {
    "................",
    "...kkkkkkkk.....",
    "...kwwwwwwkk....",
    "...kwwwwwwkwk...",
    "...kwggggwkkkk..",
    "...kwwwwwwwwwk..",
    "...kwgggggggwk..",
    "...kwwwwwwwwwk..",
    "...kwgggggggwk..",
    "...kwwwwwwwwwk..",
    "...kwgggggggwk..",
    "...kwwwwwwwwwk..",
    "...kwgggggwwwk..",
    "...kwwwwwwwwwk..",
    "...kkkkkkkkkkk..",
    "................",
};

constexpr Picture kSheetOfMusic = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwkwwwwwkwk.",
    ".kggggkgggggkgk.",
    ".kwwwwkwwwwwkwk.",
    ".kggggkggggkkgk.",
    ".kwwwwkwwwkkkwk.",
    ".kgkkkkgggkkggk.",
    ".kkkkkkwwwwwwwk.",
    ".kgkkgggggggggk.",
    ".kwwwwwwwwwwwwk.",
    ".kggggggggggggk.",
    ".kwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};

QRgb ColourOf(char c) {
  switch (c) {
    case 'k': return qRgba(0, 0, 0, 255);
    case 'm': return qRgba(128, 0, 0, 255);
    case 'r': return qRgba(255, 0, 0, 255);
    case 'w': return qRgba(255, 255, 255, 255);
    case 'g': return qRgba(128, 128, 128, 255);
    default: return qRgba(0, 0, 0, 0);
  }
}

// With `mirrored`, column x takes the character at 15 - x: the arrow's tip in column 1 lands in
// column 14. The new image starts uninitialised, and the loops set every pixel of it.
QImage Decode(const Picture& rows, bool mirrored) {
  QImage image(16, 16, QImage::Format_ARGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image.setPixel(x, y, ColourOf(rows[y][mirrored ? 15 - x : x]));
  return image;
}

// The disabled look: every dark pixel becomes grey with a white copy one pixel down and right;
// light pixels vanish.
QImage Embossed(const QImage& normal) {
  QImage out(16, 16, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  // Black, maroon, red (grey value 87) and grey (128) count as dark, white (255) does not. The
  // alpha test is needed because a transparent pixel is stored as black.
  auto dark = [&](int x, int y) {
    const QRgb p = normal.pixel(x, y);
    return qAlpha(p) != 0 && qGray(p) < 192;
  };
  // The bounds tests come before the neighbour's lookup, which keeps it inside the image. The
  // document's corner at (13, 14) puts white at (14, 15).
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (dark(x, y) && x < 15 && y < 15 && !dark(x + 1, y + 1)) out.setPixel(x + 1, y + 1, qRgba(255, 255, 255, 255));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (dark(x, y)) out.setPixel(x, y, qRgba(128, 128, 128, 255));
  return out;
}

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
  QImage normal;
  switch (glyph) {
    case Glyph::ArrowLeft: normal = Decode(kArrowLeft, false); break;
    case Glyph::ArrowRight: normal = Decode(kArrowLeft, true); break;
    case Glyph::Document: normal = Decode(kDocument, false); break;
    case Glyph::SheetOfMusic: normal = Decode(kSheetOfMusic, false); break;
  }
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
  // Without a pixmap for Disabled, Qt would derive its own greyed version from the normal one.
  icon.addPixmap(QPixmap::fromImage(Embossed(normal)), QIcon::Disabled);
  return icon;
}

}  // namespace inventory
