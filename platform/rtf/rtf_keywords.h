#pragma once
// The RTF control words the reader acts on, looked up by name.

#include <string_view>

namespace platform::rtf {

enum class Keyword {
  kUnknown,
  // Document
  kAnsi, kMac, kPc, kPca, kAnsiCodePage, kDefaultFont, kBinary, kUnicodeSkip, kUnicode,
  // Destinations
  kFontTable, kColourTable, kSkippedDestination,
  // Font and colour table entries
  kFontCharset, kFontGeneric, kRed, kGreen, kBlue,
  // Character format (kUnderline: character holds the Underline style)
  kPlain, kFont, kFontSize, kBold, kItalic, kUnderline, kUnderlineNone, kForeColour, kHidden,
  kStrike, kSuperscript, kSubscript, kNoSuperSub, kRaise, kLower, kHighlight,
  // Paragraph format (kTabAlignment: character holds the TabAlignment)
  kParagraphDefault, kAlignLeft, kAlignCentre, kAlignRight, kAlignJustify,
  kLeftIndent, kRightIndent, kFirstLineIndent, kSpaceBefore, kSpaceAfter, kLineSpacing,
  kLineSpacingMultiple, kTabStop, kTabAlignment,
  // Pictures: the \pict destination, its data kinds and sizes, and the wrapper that holds it
  kPicture, kPngBlip, kJpegBlip, kOtherBlip, kPictureWidthGoal, kPictureHeightGoal,
  kPictureScaleX, kPictureScaleY, kShapePicture,
  // Breaks
  kParagraph, kSection, kRow,
  // A character of its own (tab, dashes, quotes, line break): KeywordEntry::character
  kCharacter,
};

struct KeywordEntry {
  std::string_view name;
  Keyword keyword;
  char32_t character;  // kCharacter: the character; kUnderline, kFontGeneric, kTabAlignment: the kind
};

/// The entry for control word `name` (letters only, without the backslash), or an entry with
/// kUnknown for a word the reader ignores.
KeywordEntry LookUpKeyword(std::string_view name);

}  // namespace platform::rtf
