/*
 * Estimates a paragraph's height from its counts alone, without laying out text.
 */
#include "platform/rtf/description_limits.h"

#include <algorithm>

namespace platform::rtf {

double EstimatedParagraphHeight(const ParagraphMeasure& paragraph, const ParagraphFormat& format) {
  constexpr double kPixelsPerPoint = 96.0 / 72.0, kPixelsPerTwip = 96.0 / 1440.0;
  constexpr double kBoxWidth = 100;  // narrower than the box, for indents
  constexpr double kTabPixels = 48;  // the default tab stops, every half inch
  const double size = std::max({paragraph.largest_points, static_cast<double>(format.mark_size_points), 8.0});
  const double line = std::max(size * kPixelsPerPoint * 1.25, format.line_spacing_twips * kPixelsPerTwip);
  // Tabs are part of the character count, so they are taken out and added at their own width. With
  // 100 characters at 12 points and no tabs, the width is 480 pixels, giving 5.8 lines of 20
  // pixels: 116 before spacing and pictures.
  const double width = static_cast<double>(paragraph.characters - paragraph.tabs) * 0.3 * size * kPixelsPerPoint +
                       static_cast<double>(paragraph.tabs) * kTabPixels;
  const double lines = 1.0 + static_cast<double>(paragraph.line_breaks) + width / kBoxWidth;
  return lines * line + paragraph.picture_pixels +
         (format.space_before_twips + format.space_after_twips) * kPixelsPerTwip;
}

}  // namespace platform::rtf
