#include "platform/qt/rich_edit_loader.h"

#include <malloc.h>

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextImageFormat>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/rtf/description_limits.h"
#include "platform/rtf/picture_header.h"
#include "platform/rtf/rich_text_file.h"

namespace platform {

namespace {

constexpr double kPixelsPerTwip = 96.0 / 1440.0;
constexpr double kDefaultTabTwips = 720;  // a word processor's default tab stops, every half inch
constexpr QChar kLineBreak(0x2028);
constexpr QChar kBreakOpportunity(0x200B);
constexpr QChar kObject(0xFFFC);  // where an image stands in a block's text

Qt::Alignment ToQt(rtf::Alignment alignment) {
  switch (alignment) {
    case rtf::Alignment::kCentre: return Qt::AlignHCenter;
    case rtf::Alignment::kRight: return Qt::AlignRight;
    case rtf::Alignment::kJustify: return Qt::AlignJustify;
    case rtf::Alignment::kLeft: break;
  }
  return Qt::AlignLeft;
}

QFont::StyleHint ToQt(rtf::FontGeneric generic) {
  switch (generic) {
    case rtf::FontGeneric::kSerif: return QFont::Serif;
    case rtf::FontGeneric::kSansSerif: return QFont::SansSerif;
    case rtf::FontGeneric::kMonospace: return QFont::Monospace;
    case rtf::FontGeneric::kScript: return QFont::Cursive;
    case rtf::FontGeneric::kDecorative: return QFont::Decorative;
    case rtf::FontGeneric::kSymbol:
    case rtf::FontGeneric::kAny: break;
  }
  return QFont::AnyStyle;
}

QTextCharFormat::UnderlineStyle ToQt(rtf::Underline underline) {
  switch (underline) {
    case rtf::Underline::kNone: return QTextCharFormat::NoUnderline;
    case rtf::Underline::kDotted: return QTextCharFormat::DotLine;
    case rtf::Underline::kDashed: return QTextCharFormat::DashUnderline;
    case rtf::Underline::kWave: return QTextCharFormat::WaveUnderline;
    case rtf::Underline::kSingle:
    case rtf::Underline::kDouble:
    case rtf::Underline::kWord: break;
  }
  return QTextCharFormat::SingleUnderline;
}

QColor ToQt(const rtf::Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

// Whether the font matcher (fontconfig) knows a face for `family`, by its name or by an alias
// (a metric-compatible substitute): it then gives something other than what it gives for a name
// nobody knows. Remembered per name.
bool FontFamilyIsKnown(const QString& family) {
  static QHash<QString, bool> known;
  static const QString fallback = QFontInfo(QFont(QStringLiteral("No Such Family \u2014 fallback probe"))).family();
  const auto it = known.constFind(family);
  if (it != known.constEnd()) return *it;
  const QString matched = QFontInfo(QFont(family)).family();
  const bool is_known = matched != fallback || matched.compare(family, Qt::CaseInsensitive) == 0;
  known.insert(family, is_known);
  return is_known;
}

QTextCharFormat ToQt(const rtf::CharFormat& format) {
  QTextCharFormat qt;
  QString family;
  if (!format.font_family.empty()) {
    family = QString::fromUtf8(format.font_family.data(), static_cast<qsizetype>(format.font_family.size()));
    qt.setFontFamilies(QStringList{family});
  }
  // The font is chosen by name; the family's kind (\froman, \fmodern, ...) picks the face only
  // when no font answers to the name (with a kind, the matcher would prefer the kind's default
  // face over a substitute for the name).
  if (format.font_generic != rtf::FontGeneric::kAny && (family.isEmpty() || !FontFamilyIsKnown(family)))
    qt.setFontStyleHint(ToQt(format.font_generic));
  else if (!family.isEmpty() && FontFamilyIsKnown(family))
    qt.setFontStyleHint(QFont::AnyStyle);  // not the kind the editor's own font asks for
  if (format.size_points > 0) qt.setFontPointSize(format.size_points);
  if (format.bold) qt.setFontWeight(QFont::Bold);
  if (format.italic) qt.setFontItalic(true);
  if (format.underline != rtf::Underline::kNone) qt.setUnderlineStyle(ToQt(format.underline));
  if (format.strike) qt.setFontStrikeOut(true);
  switch (format.vertical) {
    case rtf::VerticalPosition::kSuperscript: qt.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
    case rtf::VerticalPosition::kSubscript: qt.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
    case rtf::VerticalPosition::kRaised: {
      // The offset is a share of the font's height, about 1.2 times its size in points.
      const double size = format.size_points > 0 ? format.size_points : 8.0;
      qt.setBaselineOffset(100.0 * format.baseline_shift_half_points / 2.0 / (1.2 * size));
      break;
    }
    case rtf::VerticalPosition::kBaseline: break;
  }
  if (format.colour) qt.setForeground(ToQt(*format.colour));
  if (format.highlight) qt.setBackground(ToQt(*format.highlight));
  return qt;
}

QTextBlockFormat ToQt(const rtf::ParagraphFormat& format) {
  QTextBlockFormat block;
  block.setAlignment(ToQt(format.alignment));
  block.setLeftMargin(format.left_indent_twips * kPixelsPerTwip);
  block.setRightMargin(format.right_indent_twips * kPixelsPerTwip);
  block.setTextIndent(format.first_line_indent_twips * kPixelsPerTwip);
  block.setTopMargin(format.space_before_twips * kPixelsPerTwip);
  block.setBottomMargin(format.space_after_twips * kPixelsPerTwip);
  const double line = format.line_spacing_twips * kPixelsPerTwip;
  switch (format.line_spacing) {
    case rtf::LineSpacing::kAtLeast: block.setLineHeight(line, QTextBlockFormat::MinimumHeight); break;
    case rtf::LineSpacing::kExactly: block.setLineHeight(line, QTextBlockFormat::FixedHeight); break;
    case rtf::LineSpacing::kMultiple:
      block.setLineHeight(format.line_spacing_twips * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
      break;
    case rtf::LineSpacing::kSingle: break;
  }
  if (!format.tab_stops.empty()) {
    // Stops are measured from the page margin, a block's tab positions from its left indent.
    QList<QTextOption::Tab> tabs;
    for (const rtf::TabStop& stop : format.tab_stops) {
      const double at = (stop.position_twips - format.left_indent_twips) * kPixelsPerTwip;
      if (at <= 0) continue;
      static constexpr QTextOption::TabType kTypes[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                        QTextOption::RightTab, QTextOption::DelimiterTab};
      tabs.append(QTextOption::Tab(at, kTypes[static_cast<int>(stop.alignment)], QLatin1Char('.')));
    }
    block.setTabPositions(tabs);
  }
  return block;
}

// Paragraphs that can share a block without looking different: nothing marks where one ends.
bool CanShareBlock(const rtf::ParagraphFormat& format) {
  return format.space_before_twips == 0 && format.space_after_twips == 0 && format.first_line_indent_twips == 0 &&
         format.alignment != rtf::Alignment::kJustify;
}

// One part of a paragraph's text: a run of characters in one format, or a picture.
struct Piece {
  int start = 0;
  int length = 0;
  QTextCharFormat format;  // a QTextImageFormat for a picture
};

// Builds a document from the reader's paragraphs in one pass, off any widget: each paragraph is
// gathered whole, made quick to lay out (description_limits.h) and inserted as one or a few
// blocks, inside one edit block so that nothing is laid out or announced before the end.
class DocumentBuilder : public rtf::RichTextSink {
 public:
  explicit DocumentBuilder(QTextDocument& document) : document_(document), cursor_(&document) {
    cursor_.beginEditBlock();
  }
  ~DocumentBuilder() override {
    Flush();
    cursor_.endEditBlock();
  }

  void BeginParagraph() override {
    text_.clear();
    pieces_.clear();
  }

  void Text(std::string_view text, const rtf::CharFormat& format) override {
    // Past what the box shows, nothing more of the paragraph is kept: EndParagraph cuts it.
    if (cut_ || shown_ + text_.size() > rtf::kMaxShownCharacters) return;
    const QString part = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextCharFormat qt = ToQt(format);
    if (!pieces_.empty() && pieces_.back().format == qt && !pieces_.back().format.isImageFormat()) {
      pieces_.back().length += static_cast<int>(part.size());
    } else {
      pieces_.push_back({static_cast<int>(text_.size()), static_cast<int>(part.size()), std::move(qt)});
    }
    text_ += part;
  }

  void ShowPicture(const rtf::Picture& picture, const rtf::CharFormat& format) override {
    if (cut_) return;
    const rtf::PictureSize twips = rtf::ShownPictureTwips(picture);
    const int width = std::max(1, static_cast<int>(twips.width * kPixelsPerTwip + 0.5));
    const int height = std::max(1, static_cast<int>(twips.height * kPixelsPerTwip + 0.5));
    if (picture_pixels_ + static_cast<long long>(width) * height > rtf::kMaxPicturePixelsShown) return;
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.bytes.data()),
                                    static_cast<int>(picture.bytes.size()),
                                    picture.kind == rtf::PictureKind::kPng ? "PNG" : "JPEG");
    if (image.isNull()) return;
    // Kept at the size it is shown at, so a large picture shown small costs little.
    if (image.width() > width || image.height() > height)
      image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture_pixels_ += static_cast<long long>(width) * height;
    const QString name = QStringLiteral("rtf-picture:%1").arg(++pictures_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat qt;
    qt.merge(ToQt(format));
    qt.setName(name);
    qt.setWidth(width);
    qt.setHeight(height);
    pieces_.push_back({static_cast<int>(text_.size()), 1, qt});
    text_ += kObject;
  }

  void EndParagraph(const rtf::ParagraphFormat& format) override {
    if (cut_) return;
    const double height = EstimatedHeight(format);
    if (shown_ + text_.size() > rtf::kMaxShownCharacters || height_ + height > rtf::kMaxShownHeightPixels) {
      // What fits of this paragraph, in proportion to its estimated height, then "…".
      const double share = std::clamp((rtf::kMaxShownHeightPixels - height_) / std::max(height, 1.0), 0.0, 1.0);
      CutAt(std::min<qsizetype>(rtf::kMaxShownCharacters - shown_, static_cast<qsizetype>(share * text_.size())));
      text_ += QChar(0x2026);
      pieces_.push_back({static_cast<int>(text_.size()) - 1, 1, QTextCharFormat()});
      cut_ = true;
    }
    shown_ += text_.size();
    height_ += height;
    AddBreakOpportunities();
    QTextCharFormat mark;
    if (format.mark_size_points > 0) mark.setFontPointSize(format.mark_size_points);

    const bool join = blocks_ > 0 && block_characters_ + 1 + text_.size() <= rtf::kMaxBlockCharacters &&
                      ((format == block_format_ && mark == block_mark_ && CanShareBlock(format)) ||
                       blocks_ >= rtf::kMaxBlocks);
    if (join) {
      Insert(QString(kLineBreak), mark);
      ++block_characters_;
    } else {
      QTextBlockFormat block = ToQt(format);
      // The layout keeps the larger of one block's space after and the next one's space before;
      // a word processor adds them.
      block.setTopMargin((format.space_before_twips + previous_space_after_twips_) * kPixelsPerTwip);
      if (blocks_ == 0 && format.space_before_twips > 0) {
        // The layout leaves out the first block's space before: the document's frame carries it.
        QTextFrameFormat frame = document_.rootFrame()->frameFormat();
        frame.setTopMargin(document_.documentMargin() + format.space_before_twips * kPixelsPerTwip);
        document_.rootFrame()->setFrameFormat(frame);
      }
      StartBlock(block, mark);
      block_format_ = format;
      block_mark_ = mark;
    }
    previous_space_after_twips_ = format.space_after_twips;
    InsertPieces(format, mark);
  }

 private:
  // Drops everything of the gathered paragraph from `length` characters on.
  void CutAt(qsizetype length) {
    if (length > 0 && text_.at(length - 1).isHighSurrogate()) --length;
    text_.truncate(std::max<qsizetype>(length, 0));
    while (!pieces_.empty() && pieces_.back().start >= text_.size()) pieces_.pop_back();
    if (!pieces_.empty())
      pieces_.back().length = std::min<int>(pieces_.back().length, static_cast<int>(text_.size()) - pieces_.back().start);
  }

  // Puts a zero-width break opportunity before every character of a word past its first
  // kLongWordCharacters (between grapheme clusters only), so that laying out the word costs time
  // in proportion to its length while its lines break where they would without.
  void AddBreakOpportunities() {
    if (text_.size() <= rtf::kLongWordCharacters) return;
    // Most paragraphs have no run of that length between blanks: then there is nothing to do,
    // and no need to find every line-break opportunity of the paragraph.
    qsizetype run = 0, longest = 0;
    for (const QChar c : std::as_const(text_)) {
      run = (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == kLineBreak) ? 0 : run + 1;
      longest = std::max(longest, run);
    }
    if (longest <= rtf::kLongWordCharacters) return;
    std::vector<int> before;  // positions in text_ that get a break opportunity in front
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text_);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text_);
    qsizetype start = 0;
    for (qsizetype end; (end = lines.toNextBoundary()) != -1; start = end) {
      if (end - start <= rtf::kLongWordCharacters) continue;
      graphemes.setPosition(start + rtf::kLongWordCharacters);
      if (!graphemes.isAtBoundary()) graphemes.toNextBoundary();
      for (qsizetype at = graphemes.position(); at != -1 && at < end; at = graphemes.toNextBoundary())
        before.push_back(static_cast<int>(at));
    }
    if (before.empty()) return;
    QString spread;
    spread.reserve(text_.size() + static_cast<qsizetype>(before.size()));
    size_t next = 0;
    for (qsizetype i = 0; i < text_.size(); ++i) {
      if (next < before.size() && before[next] == i) {
        spread += kBreakOpportunity;
        ++next;
      }
      spread += text_.at(i);
    }
    // Each piece moves on by the opportunities before it and grows by those inside it.
    const auto inserted_before = [&](int position) {
      return static_cast<int>(std::lower_bound(before.begin(), before.end(), position) - before.begin());
    };
    for (Piece& piece : pieces_) {
      const int first = inserted_before(piece.start), last = inserted_before(piece.start + piece.length);
      piece.start += first;
      piece.length += last - first;
    }
    text_ = std::move(spread);
  }

  // Text goes in through a buffer that gathers consecutive insertions of one format, so that a
  // million short paragraphs sharing blocks cost a few insertions, not a million.
  void Insert(const QString& text, const QTextCharFormat& format) {
    if (!pending_.isEmpty() && !(format == pending_format_)) Flush();
    if (pending_.isEmpty()) pending_format_ = format;
    pending_ += text;
  }
  void Flush() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, pending_format_);
    pending_.clear();
  }

  double EstimatedHeight(const rtf::ParagraphFormat& format) const {
    rtf::ParagraphMeasure measure;
    measure.characters = text_.size();
    measure.tabs = text_.count(QLatin1Char('\t'));
    measure.line_breaks = text_.count(kLineBreak);
    for (const Piece& piece : pieces_) {
      if (piece.format.isImageFormat())
        measure.picture_pixels += piece.format.toImageFormat().height();
      else if (piece.format.hasProperty(QTextFormat::FontPointSize))
        measure.largest_points = std::max(measure.largest_points, piece.format.fontPointSize());
    }
    return rtf::EstimatedParagraphHeight(measure, format);
  }

  void StartBlock(const QTextBlockFormat& format, const QTextCharFormat& mark) {
    Flush();
    if (blocks_ == 0) {
      cursor_.setBlockFormat(format);
      cursor_.setBlockCharFormat(mark);
    } else {
      cursor_.insertBlock(format, mark);
    }
    ++blocks_;
    block_characters_ = 0;
  }

  // Inserts the gathered paragraph at the end of the open block, going on in new blocks of the
  // same layout (no space or first-line indent between them) when it grows past the limit.
  void InsertPieces(const rtf::ParagraphFormat& format, const QTextCharFormat& mark) {
    for (const Piece& piece : pieces_) {
      if (piece.format.isImageFormat()) {
        if (block_characters_ + 1 > rtf::kMaxBlockCharacters) ContinueBlock(format, mark);
        Flush();
        cursor_.insertImage(piece.format.toImageFormat());
        ++block_characters_;
        continue;
      }
      int at = piece.start;
      const int end = piece.start + piece.length;
      while (at < end) {
        if (block_characters_ >= rtf::kMaxBlockCharacters) ContinueBlock(format, mark);
        int take = std::min(end - at, rtf::kMaxBlockCharacters - block_characters_);
        const bool fills_block = at + take < end;
        if (fills_block) take = SplitPoint(at, take);
        Insert(text_.mid(at, take), piece.format);
        block_characters_ += take;
        at += take;
        if (fills_block) ContinueBlock(format, mark);
      }
    }
  }

  // How many of the `take` characters from `at` to put in this block: up to a blank in the last
  // kLongWordCharacters of them, else all (never between the halves of a surrogate pair).
  int SplitPoint(int at, int take) const {
    for (int i = take; i > std::max(0, take - rtf::kLongWordCharacters); --i) {
      const QChar c = text_.at(at + i - 1);
      if (c.isSpace() || c == kBreakOpportunity) return i;
    }
    if (take > 1 && text_.at(at + take - 1).isHighSurrogate()) return take - 1;
    return take;
  }

  void ContinueBlock(const rtf::ParagraphFormat& format, const QTextCharFormat& mark) {
    rtf::ParagraphFormat rest = format;
    rest.first_line_indent_twips = 0;
    rest.space_before_twips = 0;
    Flush();
    QTextBlockFormat before = cursor_.blockFormat();
    before.setBottomMargin(0);
    cursor_.setBlockFormat(before);
    StartBlock(ToQt(rest), mark);
    block_format_ = rest;
  }

  QTextDocument& document_;
  QTextCursor cursor_;
  QString text_;  // the paragraph being gathered
  std::vector<Piece> pieces_;
  int blocks_ = 0;
  int block_characters_ = 0;
  rtf::ParagraphFormat block_format_;
  QTextCharFormat block_mark_;
  QString pending_;  // text not yet inserted, all in pending_format_
  QTextCharFormat pending_format_;
  qsizetype shown_ = 0;
  double height_ = 0;
  int previous_space_after_twips_ = 0;  // estimated, of what was shown so far
  bool cut_ = false;
  int pictures_ = 0;
  long long picture_pixels_ = 0;
};

}  // namespace

rtf::ReadSummary FillDocumentWithRichText(std::string_view bytes, QTextDocument& document) {
  document.clear();
  document.setUndoRedoEnabled(false);
  QTextFrameFormat frame = document.rootFrame()->frameFormat();  // no space before from a text before
  frame.clearProperty(QTextFormat::FrameTopMargin);
  document.rootFrame()->setFrameFormat(frame);
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(kDefaultTabTwips * kPixelsPerTwip);
  document.setDefaultTextOption(option);
  DocumentBuilder builder(document);
  return rtf::ReadRichText(bytes, builder);
}

void LoadRichEditFile(QTextEdit& edit, const std::string& file_name) {
  const std::string bytes = rtf::ReadRichTextFile(file_name);  // throws before the edit changes
  QTextDocument* old = edit.document();
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(old->defaultFont());
  document->setDefaultTextOption(old->defaultTextOption());
  document->setDocumentMargin(old->documentMargin());
  // Laid out at the width the edit shows it at from the start: a document without a width is
  // laid out unwrapped first, whole, before the edit sets its width.
  document->setPageSize(old->pageSize().width() > 0 ? old->pageSize() : QSizeF(edit.viewport()->width(), -1));
  FillDocumentWithRichText(bytes, *document);
  document->setParent(&edit);
  // A document of the edit's own making is deleted by setDocument; one of ours is not.
  const bool ours = old->parent() == &edit;
  // The edit lays out only what it shows and the rest a step at a time while the program runs.
  edit.setDocument(document.release());
  if (ours) delete old;
  // Freeing the old document hands many small blocks back; return the freed pages so that
  // loading descriptions again and again does not ratchet the resident size up.
  malloc_trim(0);
}

}  // namespace platform
