#include "platform/rtf/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtf/code_page.h"
#include "platform/rtf/picture_header.h"
#include "platform/rtf/rtf_keywords.h"
#include "platform/rtf/utf8.h"

namespace platform::rtf {

namespace {

// Limits that keep garbage from growing memory or tripping arithmetic.
constexpr int kMaxWordLength = 32;          // longer control words are read but never match
constexpr int kMaxParameter = 0x3FFFFFFF;   // parameters saturate here
constexpr int kMaxIndentTwips = 31680;      // 22 inches, the widest page a word processor allows
constexpr int kMaxHalfPoints = 3276;        // 1638 points
constexpr int kMaxTabStops = 64;            // as many as a word processor keeps for a paragraph
constexpr int kMaxPictureScale = 1000;      // percent
constexpr size_t kMaxFonts = 1024;
constexpr size_t kMaxColours = 4096;
constexpr size_t kMaxFontNameBytes = 255;
constexpr size_t kRunFlushBytes = 4096;     // a run is handed on in pieces of about this size

// Character classes in ASCII, whatever the process locale says.
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int HexValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class Destination : std::uint8_t { kText, kFontTable, kColourTable, kPicture };

// Character properties as the document states them; resolved into a CharFormat when a run is
// handed on.
struct CharState {
  int font = -1;  // -1: the document's default font (\deff)
  int half_points = 24;
  int colour = -1;  // index into the colour table; -1: none given, the editor's text colour
  int highlight = -1;  // colour table index of the background; -1 or 0: none
  bool bold = false;
  bool italic = false;
  Underline underline = Underline::kNone;
  bool strike = false;
  VerticalPosition vertical = VerticalPosition::kBaseline;
  int shift_half_points = 0;  // \up (positive) or \dn (negative)
  bool hidden = false;  // \v: the text is kept in the document but never shown
  bool operator==(const CharState&) const = default;
};

// \slN and \slmultN as written; they combine into the paragraph's LineSpacing.
struct LineSpacingState {
  int sl = 0;
  bool multiple = false;
};

// Everything a group saves and its closing brace restores.
struct GroupState {
  CharState chars;
  ParagraphFormat paragraph;
  LineSpacingState line_spacing;
  int unicode_skip = 1;  // \ucN: fallback characters after each \uN
  Destination destination = Destination::kText;
};

struct Font {
  int number = 0;
  int charset = 0;
  FontGeneric generic = FontGeneric::kAny;
  std::string name;
};

// The \pict group being read.
struct PictureState {
  bool supported = false;  // \pngblip or \jpegblip, and no other kind after it
  PictureKind kind = PictureKind::kPng;
  std::string bytes;
  int nibble = -1;  // the high half of a byte whose low half is still to come
  Picture picture;
  size_t depth = 0;  // group depth of the \pict group
};

struct ColourEntry {
  Colour colour;
  bool automatic = true;  // an entry without components: the editor's text colour
};

class RtfReader {
 public:
  RtfReader(std::string_view bytes, RichTextSink& sink) : bytes_(bytes), sink_(sink) {
    stack_.reserve(kMaxGroupDepth);
  }

  ReadSummary Read();

 private:
  // Cursor
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  unsigned char Peek() const { return static_cast<unsigned char>(bytes_[pos_]); }
  int LineAt(size_t pos) const;

  // Groups
  void OpenGroup();
  void CloseGroup();
  void SkipRestOfGroup();
  GroupState& Top() { return stack_.back(); }

  // Tokens
  void ReadControl();
  void ReadControlWord();
  bool ReadHexByte(unsigned char& byte);
  void HandleSymbol(unsigned char symbol);
  void HandleWord(const KeywordEntry& entry, bool has_parameter, int parameter);
  void HandleTextWord(const KeywordEntry& entry, bool has_parameter, int parameter);
  void HandleFontTableWord(const KeywordEntry& entry, int parameter);
  void HandleColourTableWord(Keyword keyword, int parameter);
  void HandlePictureWord(const KeywordEntry& entry, int parameter);
  void HandlePictureByte(unsigned char byte);
  void FinishPicture();
  void HandleByte(unsigned char byte);
  bool SkipFallback();

  // Text
  int CurrentCodePage();
  void HandleCharacter(char32_t c);
  void HandleUnicode(int parameter);
  void AppendCharacter(char32_t c);
  void FlushPendingSurrogate();
  void FlushRun();
  void EndParagraph(const ParagraphFormat& format);
  void Finish();
  CharFormat Resolve(const CharState& state) const;
  ParagraphFormat WithMark(const ParagraphFormat& format, const CharState& mark) const;
  const Font* FindFont(int number) const;

  // Tables
  void CommitFont();
  void CommitColour();

  std::string_view bytes_;
  RichTextSink& sink_;
  size_t pos_ = 0;
  bool finished_ = false;

  std::vector<GroupState> stack_;
  int flattened_groups_ = 0;  // groups opened past kMaxGroupDepth and not yet closed
  int too_deep_line_ = 0;
  bool ignorable_ = false;     // a \* waits for its control word
  int skip_fallback_ = 0;      // characters still to skip after a \uN

  int document_code_page_ = 1252;
  int default_font_ = 0;
  std::vector<Font> fonts_;  // sorted by number
  Font pending_font_;
  bool font_pending_ = false;
  size_t font_entry_depth_ = 0;  // group depth at which the pending entry began
  std::vector<ColourEntry> colours_;
  ColourEntry pending_colour_;
  TabAlignment pending_tab_alignment_ = TabAlignment::kLeft;
  PictureState picture_;
  int pictures_dropped_ = 0;
  int first_dropped_picture_line_ = 0;

  bool paragraph_open_ = false;
  ParagraphFormat open_paragraph_format_;  // in force at the last character of the open paragraph
  int paragraphs_ = 0;
  std::string run_;
  CharState run_state_;
  char32_t pending_high_surrogate_ = 0;
};

ReadSummary RtfReader::Read() {
  while (!AtEnd() && !finished_) {
    const unsigned char c = Peek();
    ++pos_;
    if (stack_.empty() && c != '{') continue;  // nothing stands outside the document's group
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ReadControl(); break;
      case '\r':
      case '\n': break;
      default: HandleByte(c); break;
    }
  }
  Finish();
  ReadSummary summary;
  summary.kind = DocumentKind::kRtf;
  summary.paragraphs = paragraphs_;
  summary.unclosed_groups = finished_ ? 0 : static_cast<int>(stack_.size()) + flattened_groups_;
  summary.too_deep_line = too_deep_line_;
  summary.pictures_dropped = pictures_dropped_;
  summary.first_dropped_picture_line = first_dropped_picture_line_;
  return summary;
}

int RtfReader::LineAt(size_t pos) const {
  const auto before = bytes_.substr(0, std::min(pos, bytes_.size()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// --- Groups ---

void RtfReader::OpenGroup() {
  skip_fallback_ = 0;
  ignorable_ = false;
  if (stack_.empty()) {
    stack_.emplace_back();
  } else if (static_cast<int>(stack_.size()) >= kMaxGroupDepth) {
    ++flattened_groups_;
    if (too_deep_line_ == 0) too_deep_line_ = LineAt(pos_ - 1);
  } else {
    stack_.push_back(Top());
  }
}

void RtfReader::CloseGroup() {
  skip_fallback_ = 0;
  ignorable_ = false;
  if (flattened_groups_ > 0) {
    --flattened_groups_;
    return;
  }
  if (stack_.empty()) return;  // a stray brace outside every group
  if (font_pending_ && stack_.size() <= font_entry_depth_) CommitFont();  // the entry's own group ends
  if (Top().destination == Destination::kPicture && stack_.size() == picture_.depth) FinishPicture();
  if (stack_.size() == 1) FlushPendingSurrogate();  // while the document's format is still at hand
  stack_.pop_back();
  if (stack_.empty()) finished_ = true;
}

// Consumes the current group up to and including its closing brace without looking at what it
// says, except for \binN, whose data may hold braces.
void RtfReader::SkipRestOfGroup() {
  int depth = 1;
  while (!AtEnd()) {
    const unsigned char c = Peek();
    ++pos_;
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) {
        CloseGroup();
        return;
      }
    } else if (c == '\\' && !AtEnd()) {
      if (IsLetter(Peek())) {
        const size_t word_start = pos_;
        while (!AtEnd() && IsLetter(Peek())) ++pos_;
        const bool binary = bytes_.substr(word_start, pos_ - word_start) == "bin";
        long long count = 0;
        while (!AtEnd() && IsDigit(Peek())) {
          count = std::min<long long>(count * 10 + (Peek() - '0'), static_cast<long long>(bytes_.size()));
          ++pos_;
        }
        if (!AtEnd() && Peek() == ' ') ++pos_;
        if (binary) pos_ += std::min<size_t>(static_cast<size_t>(count), bytes_.size() - pos_);
      } else {
        ++pos_;  // a control symbol: \{ \} \\ do not count as braces
      }
    }
  }
}

// --- Tokens ---

void RtfReader::ReadControl() {
  if (AtEnd()) return;
  if (IsLetter(Peek())) {
    ReadControlWord();
    return;
  }
  const unsigned char symbol = Peek();
  ++pos_;
  HandleSymbol(symbol);
}

void RtfReader::ReadControlWord() {
  std::array<char, kMaxWordLength> name;
  size_t length = 0;
  bool too_long = false;
  while (!AtEnd() && IsLetter(Peek())) {
    if (length < name.size())
      name[length++] = static_cast<char>(Peek());
    else
      too_long = true;
    ++pos_;
  }
  bool negative = false;
  if (!AtEnd() && Peek() == '-' && pos_ + 1 < bytes_.size() && IsDigit(static_cast<unsigned char>(bytes_[pos_ + 1]))) {
    negative = true;
    ++pos_;
  }
  bool has_parameter = false;
  long long value = 0;
  while (!AtEnd() && IsDigit(Peek())) {
    has_parameter = true;
    value = std::min<long long>(value * 10 + (Peek() - '0'), kMaxParameter);
    ++pos_;
  }
  const int parameter = static_cast<int>(negative ? -value : value);
  if (!AtEnd() && Peek() == ' ') ++pos_;

  const KeywordEntry entry =
      too_long ? KeywordEntry{} : LookUpKeyword(std::string_view(name.data(), length));
  HandleWord(entry, has_parameter, parameter);
}

bool RtfReader::ReadHexByte(unsigned char& byte) {
  int value = 0;
  for (int digit = 0; digit < 2; ++digit) {
    const int digit_value = AtEnd() ? -1 : HexValue(Peek());
    if (digit_value < 0) return false;
    value = value * 16 + digit_value;
    ++pos_;
  }
  byte = static_cast<unsigned char>(value);
  return true;
}

void RtfReader::HandleSymbol(unsigned char symbol) {
  if (symbol == '*') {
    ignorable_ = true;
    return;
  }
  if (symbol == '\'') {
    unsigned char byte = 0;
    if (!ReadHexByte(byte)) return;  // a broken escape stands for nothing
    if (SkipFallback()) return;
    if (Top().destination == Destination::kColourTable) return;
    HandleCharacter(DecodeByte(byte, CurrentCodePage()));
    return;
  }
  if (SkipFallback()) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}': HandleCharacter(symbol); break;
    case '~': HandleCharacter(0x00A0); break;  // non-breaking space
    case '_': HandleCharacter(0x2011); break;  // non-breaking hyphen
    case '\r':
    case '\n':  // a backslash before a line end is a paragraph mark
      if (Top().destination == Destination::kText) EndParagraph(WithMark(Top().paragraph, Top().chars));
      break;
    default: break;  // \- optional hyphen, \| \: formula and index marks, anything unknown
  }
}

// True when the current character is the fallback of a \uN and is to be dropped.
bool RtfReader::SkipFallback() {
  if (skip_fallback_ <= 0) return false;
  --skip_fallback_;
  return true;
}

void RtfReader::HandleWord(const KeywordEntry& entry, bool has_parameter, int parameter) {
  if (entry.keyword == Keyword::kBinary) {
    // Binary data is never text, wherever it stands; it counts as one fallback character.
    const size_t count = std::min(parameter > 0 ? static_cast<size_t>(parameter) : 0, bytes_.size() - pos_);
    if (!stack_.empty() && Top().destination == Destination::kPicture) picture_.bytes.append(bytes_.substr(pos_, count));
    pos_ += count;
    SkipFallback();
    return;
  }
  if (ignorable_) {
    ignorable_ = false;
    if (entry.keyword != Keyword::kFontTable && entry.keyword != Keyword::kColourTable &&
        entry.keyword != Keyword::kShapePicture) {
      SkipRestOfGroup();
      return;
    }
  }
  if (SkipFallback()) return;
  if (entry.keyword == Keyword::kSkippedDestination) {
    SkipRestOfGroup();
    return;
  }
  switch (Top().destination) {
    case Destination::kText: HandleTextWord(entry, has_parameter, parameter); break;
    case Destination::kFontTable: HandleFontTableWord(entry, parameter); break;
    case Destination::kColourTable: HandleColourTableWord(entry.keyword, parameter); break;
    case Destination::kPicture: HandlePictureWord(entry, parameter); break;
  }
}

void RtfReader::HandleTextWord(const KeywordEntry& entry, bool has_parameter, int parameter) {
  GroupState& state = Top();
  CharState& chars = state.chars;
  ParagraphFormat& paragraph = state.paragraph;
  const bool on = !has_parameter || parameter != 0;
  switch (entry.keyword) {
    case Keyword::kAnsi: document_code_page_ = 1252; break;
    case Keyword::kMac: document_code_page_ = 10000; break;
    case Keyword::kPc: document_code_page_ = 437; break;
    case Keyword::kPca: document_code_page_ = 850; break;
    case Keyword::kAnsiCodePage: document_code_page_ = parameter; break;
    case Keyword::kDefaultFont: default_font_ = parameter; break;
    case Keyword::kUnicodeSkip: state.unicode_skip = std::max(parameter, 0); break;
    case Keyword::kUnicode: HandleUnicode(parameter); break;
    case Keyword::kFontTable: state.destination = Destination::kFontTable; break;
    case Keyword::kColourTable:
      state.destination = Destination::kColourTable;
      colours_.clear();
      pending_colour_ = {};
      break;
    case Keyword::kPicture:
      state.destination = Destination::kPicture;
      picture_ = PictureState{};
      picture_.depth = stack_.size();
      break;
    case Keyword::kPlain: chars = CharState{}; break;
    case Keyword::kFont: chars.font = parameter; break;
    case Keyword::kFontSize:
      chars.half_points = parameter > 0 ? std::min(parameter, kMaxHalfPoints) : 24;
      break;
    case Keyword::kBold: chars.bold = on; break;
    case Keyword::kItalic: chars.italic = on; break;
    case Keyword::kUnderline: chars.underline = on ? static_cast<Underline>(entry.character) : Underline::kNone; break;
    case Keyword::kUnderlineNone: chars.underline = Underline::kNone; break;
    case Keyword::kStrike: chars.strike = on; break;
    case Keyword::kSuperscript:
      chars.vertical = on ? VerticalPosition::kSuperscript : VerticalPosition::kBaseline;
      break;
    case Keyword::kSubscript: chars.vertical = on ? VerticalPosition::kSubscript : VerticalPosition::kBaseline; break;
    case Keyword::kNoSuperSub:
      chars.vertical = VerticalPosition::kBaseline;
      chars.shift_half_points = 0;
      break;
    case Keyword::kRaise:
    case Keyword::kLower: {
      // \up and \dn without a number move by 6 half-points; 0 puts the text back on the line.
      const int amount = std::clamp(has_parameter ? parameter : 6, 0, kMaxHalfPoints);
      chars.shift_half_points = entry.keyword == Keyword::kRaise ? amount : -amount;
      chars.vertical = amount == 0 ? VerticalPosition::kBaseline : VerticalPosition::kRaised;
      break;
    }
    case Keyword::kHighlight: chars.highlight = std::max(parameter, 0); break;
    case Keyword::kHidden: chars.hidden = on; break;
    case Keyword::kForeColour: chars.colour = std::max(parameter, 0); break;  // \cf0 is entry 0
    case Keyword::kParagraphDefault:
      paragraph = ParagraphFormat{};
      state.line_spacing = LineSpacingState{};
      pending_tab_alignment_ = TabAlignment::kLeft;
      break;
    case Keyword::kSpaceBefore: paragraph.space_before_twips = std::clamp(parameter, 0, kMaxIndentTwips); break;
    case Keyword::kSpaceAfter: paragraph.space_after_twips = std::clamp(parameter, 0, kMaxIndentTwips); break;
    case Keyword::kLineSpacing:
    case Keyword::kLineSpacingMultiple: {
      LineSpacingState& spacing = state.line_spacing;
      if (entry.keyword == Keyword::kLineSpacing)
        spacing.sl = has_parameter ? std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips) : 0;
      else
        spacing.multiple = on;
      // \sl0 is single spacing, a negative value an exact height, a positive one a least height
      // or, with \slmult1, a multiple of single spacing in 240ths.
      if (spacing.sl == 0)
        paragraph.line_spacing = LineSpacing::kSingle;
      else if (spacing.sl < 0)
        paragraph.line_spacing = LineSpacing::kExactly;
      else
        paragraph.line_spacing = spacing.multiple ? LineSpacing::kMultiple : LineSpacing::kAtLeast;
      paragraph.line_spacing_twips = spacing.sl < 0 ? -spacing.sl : spacing.sl;
      break;
    }
    case Keyword::kTabAlignment: pending_tab_alignment_ = static_cast<TabAlignment>(entry.character); break;
    case Keyword::kTabStop: {
      const TabStop stop{std::clamp(parameter, 0, kMaxIndentTwips), pending_tab_alignment_};
      pending_tab_alignment_ = TabAlignment::kLeft;
      auto& stops = paragraph.tab_stops;
      const auto at = std::lower_bound(stops.begin(), stops.end(), stop.position_twips,
                                       [](const TabStop& t, int position) { return t.position_twips < position; });
      if (at != stops.end() && at->position_twips == stop.position_twips)
        *at = stop;
      else if (static_cast<int>(stops.size()) < kMaxTabStops)
        stops.insert(at, stop);
      break;
    }
    case Keyword::kAlignLeft: paragraph.alignment = Alignment::kLeft; break;
    case Keyword::kAlignCentre: paragraph.alignment = Alignment::kCentre; break;
    case Keyword::kAlignRight: paragraph.alignment = Alignment::kRight; break;
    case Keyword::kAlignJustify: paragraph.alignment = Alignment::kJustify; break;
    case Keyword::kLeftIndent:
      paragraph.left_indent_twips = std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
      break;
    case Keyword::kRightIndent:
      paragraph.right_indent_twips = std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
      break;
    case Keyword::kFirstLineIndent:
      paragraph.first_line_indent_twips = std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
      break;
    case Keyword::kParagraph: EndParagraph(WithMark(paragraph, chars)); break;
    case Keyword::kSection:
    case Keyword::kRow:
      if (paragraph_open_ || pending_high_surrogate_ != 0) EndParagraph(WithMark(paragraph, chars));
      break;
    case Keyword::kCharacter: HandleCharacter(entry.character); break;
    default: break;
  }
}

void RtfReader::HandleFontTableWord(const KeywordEntry& entry, int parameter) {
  switch (entry.keyword) {
    case Keyword::kFont:
      CommitFont();
      pending_font_.number = parameter;
      font_pending_ = true;
      font_entry_depth_ = stack_.size();
      break;
    case Keyword::kFontCharset: pending_font_.charset = parameter; break;
    case Keyword::kFontGeneric: pending_font_.generic = static_cast<FontGeneric>(entry.character); break;
    case Keyword::kUnicode: HandleUnicode(parameter); break;
    case Keyword::kUnicodeSkip: Top().unicode_skip = std::max(parameter, 0); break;
    default: break;
  }
}

void RtfReader::HandleColourTableWord(Keyword keyword, int parameter) {
  const auto component = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
  switch (keyword) {
    case Keyword::kRed: pending_colour_.colour.red = component; break;
    case Keyword::kGreen: pending_colour_.colour.green = component; break;
    case Keyword::kBlue: pending_colour_.colour.blue = component; break;
    default: return;
  }
  pending_colour_.automatic = false;
}

void RtfReader::HandlePictureWord(const KeywordEntry& entry, int parameter) {
  Picture& picture = picture_.picture;
  switch (entry.keyword) {
    case Keyword::kPngBlip:
    case Keyword::kJpegBlip:
      picture_.supported = true;
      picture_.kind = entry.keyword == Keyword::kPngBlip ? PictureKind::kPng : PictureKind::kJpeg;
      break;
    case Keyword::kOtherBlip: picture_.supported = false; break;
    case Keyword::kPictureWidthGoal: picture.goal_width_twips = std::clamp(parameter, 0, kMaxIndentTwips); break;
    case Keyword::kPictureHeightGoal: picture.goal_height_twips = std::clamp(parameter, 0, kMaxIndentTwips); break;
    case Keyword::kPictureScaleX: picture.scale_x_percent = std::clamp(parameter, 1, kMaxPictureScale); break;
    case Keyword::kPictureScaleY: picture.scale_y_percent = std::clamp(parameter, 1, kMaxPictureScale); break;
    default: break;
  }
}

// Hex digits are the picture's bytes, two to a byte; blanks and line ends between them mean
// nothing.
void RtfReader::HandlePictureByte(unsigned char byte) {
  const int value = HexValue(byte);
  if (value < 0) return;
  if (picture_.nibble < 0) {
    picture_.nibble = value;
    return;
  }
  picture_.bytes.push_back(static_cast<char>(picture_.nibble * 16 + value));
  picture_.nibble = -1;
}

// The \pict group ends: a PNG or JPEG whose header holds up is shown where the group stood; any
// other picture shows nothing.
void RtfReader::FinishPicture() {
  PictureState picture = std::move(picture_);
  picture_ = PictureState{};
  if (stack_.size() < 2) return;
  const CharState& chars = stack_[stack_.size() - 2].chars;  // the text around the picture
  if (chars.hidden) return;
  const std::optional<PictureSize> size = picture.supported ? CheckPicture(picture.kind, picture.bytes) : std::nullopt;
  if (!size) {
    if (pictures_dropped_++ == 0) first_dropped_picture_line_ = LineAt(pos_ - 1);
    return;
  }
  picture.picture.kind = picture.kind;
  picture.picture.bytes = picture.bytes;
  picture.picture.pixel_width = size->width;
  picture.picture.pixel_height = size->height;
  FlushPendingSurrogate();
  if (!paragraph_open_) {
    sink_.BeginParagraph();
    paragraph_open_ = true;
  }
  FlushRun();
  open_paragraph_format_ = stack_[stack_.size() - 2].paragraph;
  run_state_ = chars;
  sink_.ShowPicture(picture.picture, Resolve(chars));
}

void RtfReader::HandleByte(unsigned char byte) {
  if (!stack_.empty() && Top().destination == Destination::kPicture) {
    HandlePictureByte(byte);
    return;
  }
  if (SkipFallback()) return;
  switch (Top().destination) {
    case Destination::kText:
      if (byte == '\t')
        HandleCharacter('\t');
      else if (byte >= 0x20)
        HandleCharacter(DecodeByte(byte, CurrentCodePage()));
      break;
    case Destination::kFontTable:
      if (byte == ';')
        CommitFont();
      else if (byte >= 0x20)
        HandleCharacter(DecodeByte(byte, CurrentCodePage()));
      break;
    case Destination::kColourTable:
      if (byte == ';') CommitColour();
      break;
    case Destination::kPicture: break;
  }
}

// --- Text ---

int RtfReader::CurrentCodePage() {
  if (Top().destination == Destination::kFontTable)
    return CodePageForCharset(pending_font_.charset, document_code_page_);
  const Font* font = FindFont(Top().chars.font < 0 ? default_font_ : Top().chars.font);
  return font ? CodePageForCharset(font->charset, document_code_page_) : document_code_page_;
}

void RtfReader::HandleUnicode(int parameter) {
  // The parameter is a signed 16-bit UTF-16 unit; anything outside that range is no character.
  if (parameter < -32768 || parameter > 65535)
    HandleCharacter(0xFFFD);
  else
    HandleCharacter(static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter));
  skip_fallback_ = Top().unicode_skip;
}

// Pairs UTF-16 surrogates from consecutive \uN; a lone half becomes U+FFFD.
void RtfReader::HandleCharacter(char32_t c) {
  if (Top().destination == Destination::kFontTable) {
    if (font_pending_ && pending_font_.name.size() < kMaxFontNameBytes) AppendUtf8(pending_font_.name, c);
    return;
  }
  if (Top().destination != Destination::kText) return;
  const bool high = c >= 0xD800 && c <= 0xDBFF;
  const bool low = c >= 0xDC00 && c <= 0xDFFF;
  if (low && pending_high_surrogate_ != 0) {
    const char32_t combined = 0x10000 + ((pending_high_surrogate_ - 0xD800) << 10) + (c - 0xDC00);
    pending_high_surrogate_ = 0;
    AppendCharacter(combined);
    return;
  }
  FlushPendingSurrogate();
  if (high)
    pending_high_surrogate_ = c;
  else
    AppendCharacter(low ? 0xFFFD : c);
}

void RtfReader::FlushPendingSurrogate() {
  if (pending_high_surrogate_ == 0) return;
  pending_high_surrogate_ = 0;
  AppendCharacter(0xFFFD);
}

void RtfReader::AppendCharacter(char32_t c) {
  if (c < 0x20 && c != '\t') return;  // a \uN or \'hh of a control character shows nothing
  if (Top().chars.hidden) return;      // hidden text is not shown (paragraph marks still are)
  if (!paragraph_open_) {
    sink_.BeginParagraph();
    paragraph_open_ = true;
  }
  const CharState& chars = Top().chars;
  if (!run_.empty() && (!(run_state_ == chars) || run_.size() >= kRunFlushBytes)) FlushRun();
  run_state_ = chars;
  open_paragraph_format_ = Top().paragraph;
  AppendUtf8(run_, c);
}

void RtfReader::FlushRun() {
  if (run_.empty()) return;
  sink_.Text(run_, Resolve(run_state_));
  run_.clear();
}

void RtfReader::EndParagraph(const ParagraphFormat& format) {
  FlushPendingSurrogate();
  if (!paragraph_open_) sink_.BeginParagraph();
  FlushRun();
  sink_.EndParagraph(format);
  paragraph_open_ = false;
  ++paragraphs_;
}

void RtfReader::Finish() {
  // A picture whose group the file never closes is cut short: it is not shown.
  if (!stack_.empty() && Top().destination == Destination::kPicture && pictures_dropped_++ == 0)
    first_dropped_picture_line_ = LineAt(bytes_.size());
  FlushPendingSurrogate();
  if (paragraph_open_) EndParagraph(WithMark(open_paragraph_format_, run_state_));
}

const Font* RtfReader::FindFont(int number) const {
  const auto it = std::lower_bound(fonts_.begin(), fonts_.end(), number,
                                   [](const Font& font, int n) { return font.number < n; });
  return it != fonts_.end() && it->number == number ? &*it : nullptr;
}

CharFormat RtfReader::Resolve(const CharState& state) const {
  CharFormat format;
  if (const Font* font = FindFont(state.font < 0 ? default_font_ : state.font)) format.font_family = font->name;
  format.size_points = static_cast<float>(state.half_points) / 2.0f;
  format.bold = state.bold;
  format.italic = state.italic;
  format.underline = state.underline;
  format.strike = state.strike;
  format.vertical = state.vertical;
  format.baseline_shift_half_points = state.shift_half_points;
  if (const Font* font = FindFont(state.font < 0 ? default_font_ : state.font)) format.font_generic = font->generic;
  if (state.highlight > 0 && static_cast<size_t>(state.highlight) < colours_.size() &&
      !colours_[static_cast<size_t>(state.highlight)].automatic)
    format.highlight = colours_[static_cast<size_t>(state.highlight)].colour;
  if (state.colour >= 0 && static_cast<size_t>(state.colour) < colours_.size() &&
      !colours_[static_cast<size_t>(state.colour)].automatic)
    format.colour = colours_[static_cast<size_t>(state.colour)].colour;
  return format;
}

ParagraphFormat RtfReader::WithMark(const ParagraphFormat& format, const CharState& mark) const {
  ParagraphFormat with_mark = format;
  with_mark.mark_size_points = static_cast<float>(mark.half_points) / 2.0f;
  return with_mark;
}

// --- Tables ---

// Ends the font table entry being read: its name runs up to the ';' (or the entry's brace),
// without surrounding blanks. A later entry with the same number replaces an earlier one.
void RtfReader::CommitFont() {
  if (!font_pending_) return;
  font_pending_ = false;
  std::string& name = pending_font_.name;
  const auto first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const auto it = std::lower_bound(fonts_.begin(), fonts_.end(), pending_font_.number,
                                   [](const Font& font, int n) { return font.number < n; });
  if (it != fonts_.end() && it->number == pending_font_.number)
    *it = std::move(pending_font_);
  else if (fonts_.size() < kMaxFonts)
    fonts_.insert(it, std::move(pending_font_));
  pending_font_ = {};
}

void RtfReader::CommitColour() {
  if (colours_.size() < kMaxColours) colours_.push_back(pending_colour_);
  pending_colour_ = {};
}

}  // namespace

ReadSummary ReadRtf(std::string_view bytes, RichTextSink& sink) {
  RtfReader reader(bytes, sink);
  return reader.Read();
}

}  // namespace platform::rtf
