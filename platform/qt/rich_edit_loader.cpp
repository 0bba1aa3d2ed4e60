#include "platform/qt/rich_edit_loader.h"

#include <malloc.h>

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/rtf/rich_text_file.h"

namespace platform {

namespace {

constexpr double kPixelsPerTwip = 96.0 / 1440.0;

Qt::Alignment ToQt(rtf::Alignment alignment) {
  switch (alignment) {
    case rtf::Alignment::kCentre: return Qt::AlignHCenter;
    case rtf::Alignment::kRight: return Qt::AlignRight;
    case rtf::Alignment::kJustify: return Qt::AlignJustify;
    case rtf::Alignment::kLeft: break;
  }
  return Qt::AlignLeft;
}

// Writes the reader's paragraphs into a document through a cursor at its end.
class DocumentWriter : public rtf::RichTextSink {
 public:
  explicit DocumentWriter(QTextDocument& document) : cursor_(&document) {}

  void BeginParagraph() override {
    if (!first_paragraph_) cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
    first_paragraph_ = false;
  }

  void Text(std::string_view text, const rtf::CharFormat& format) override {
    QTextCharFormat qt_format;
    if (!format.font_family.empty())
      qt_format.setFontFamilies(QStringList{QString::fromUtf8(format.font_family.data(),
                                                              static_cast<qsizetype>(format.font_family.size()))});
    if (format.size_points > 0) qt_format.setFontPointSize(format.size_points);
    if (format.bold) qt_format.setFontWeight(QFont::Bold);
    if (format.italic) qt_format.setFontItalic(true);
    if (format.underline) qt_format.setFontUnderline(true);
    if (format.colour) qt_format.setForeground(QColor(format.colour->red, format.colour->green, format.colour->blue));
    cursor_.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), qt_format);
  }

  void EndParagraph(const rtf::ParagraphFormat& format) override {
    QTextBlockFormat block;
    block.setAlignment(ToQt(format.alignment));
    block.setLeftMargin(format.left_indent_twips * kPixelsPerTwip);
    block.setRightMargin(format.right_indent_twips * kPixelsPerTwip);
    block.setTextIndent(format.first_line_indent_twips * kPixelsPerTwip);
    cursor_.setBlockFormat(block);
  }

 private:
  QTextCursor cursor_;
  bool first_paragraph_ = true;
};

}  // namespace

rtf::ReadSummary FillDocumentWithRichText(std::string_view bytes, QTextDocument& document) {
  document.clear();
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  DocumentWriter writer(document);
  const rtf::ReadSummary summary = rtf::ReadRichText(bytes, writer);
  document.setUndoRedoEnabled(undo);
  return summary;
}

void LoadRichEditFile(QTextEdit& edit, const std::string& file_name) {
  const std::string bytes = rtf::ReadRichTextFile(file_name);  // throws before the edit changes
  FillDocumentWithRichText(bytes, *edit.document());
  edit.moveCursor(QTextCursor::Start);
  // Rebuilding the document frees and allocates many small blocks; hand the freed pages back
  // so that loading descriptions again and again does not ratchet the resident size up.
  malloc_trim(0);
}

}  // namespace platform
