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
  kFontCharset, kRed, kGreen, kBlue,
  // Character format
  kPlain, kFont, kFontSize, kBold, kItalic, kUnderline, kUnderlineNone, kForeColour, kHidden,
  // Paragraph format
  kParagraphDefault, kAlignLeft, kAlignCentre, kAlignRight, kAlignJustify,
  kLeftIndent, kRightIndent, kFirstLineIndent,
  // Breaks
  kParagraph, kSection, kRow,
  // A character of its own (tab, dashes, quotes, line break): KeywordEntry::character
  kCharacter,
};

struct KeywordEntry {
  std::string_view name;
  Keyword keyword;
  char32_t character;  // for kCharacter only
};

/// The entry for control word `name` (letters only, without the backslash), or an entry with
/// kUnknown for a word the reader ignores.
KeywordEntry LookUpKeyword(std::string_view name);

}  // namespace platform::rtf
