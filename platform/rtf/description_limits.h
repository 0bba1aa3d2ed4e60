#pragma once
// How the description box keeps a description of any size and shape quick to show, shared by
// the box (platform/qt/rich_edit_loader.h) and by the content tool's check, which warns where a
// description meets these limits.
//
// The box lays out one block (a paragraph) at a time and spreads the rest of a long document
// over idle moments; a single block is laid out whole, and a line with no break opportunity
// costs time in proportion to what remains of its word. So the box bounds what one block holds
// and where a line may break, and keeps the number of blocks down:
// - a word longer than kLongWordCharacters gets an invisible break opportunity (U+200B) before
//   every character after its first kLongWordCharacters: it still breaks where it would (a word
//   wider than the box breaks anywhere), in time proportional to its length;
// - consecutive paragraphs with the same layout and no spacing, indent or justification that
//   would tell them apart share one block, separated by line breaks; once kMaxBlocks blocks
//   exist, every further paragraph joins the block before it (their layout differences are lost);
// - a block takes at most kMaxBlockCharacters characters: a longer paragraph goes on in a new
//   block, at a blank near the limit where there is one (a line ends early there);
// - at most kMaxShownCharacters characters are shown, and at most what an estimate puts at
//   kMaxShownHeightPixels of height (the box's layout stops working some way past 8 million
//   pixels); a longer description ends with "…".

#include "platform/rtf/rich_text_sink.h"

namespace platform::rtf {

/// What EstimatedParagraphHeight needs to know of a paragraph.
struct ParagraphMeasure {
  long long characters = 0;  // all of them, tabs and line breaks included
  long long tabs = 0;
  long long line_breaks = 0;
  double largest_points = 0;    // the largest font size of its runs (0: none given)
  double picture_pixels = 0;    // the heights of its pictures, added up
};

/// A generous estimate of the height `paragraph` takes in the description box, in pixels: its
/// lines at their largest font size, narrow characters, wide tabs, its spacing and pictures.
double EstimatedParagraphHeight(const ParagraphMeasure& paragraph, const ParagraphFormat& format);

inline constexpr int kLongWordCharacters = 1024;
inline constexpr int kMaxBlockCharacters = 16384;
inline constexpr int kMaxBlocks = 16384;
inline constexpr int kMaxShownCharacters = 1 << 21;
inline constexpr double kMaxShownHeightPixels = 4e6;
/// The pixels that all pictures of one description may take, shown size (at most 64 MiB).
inline constexpr long long kMaxPicturePixelsShown = 1LL << 24;

}  // namespace platform::rtf
