// The rich edit's file load on a QTextEdit: formats in the document, replacement of the content,
// the open error, and the shipped descriptions fitting their box.

#include "platform/qt/rich_edit_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/drive_mapping.h"
#include "platform/exception.h"
#include "platform/rtf/description_limits.h"
#include "tests/support/read_file.h"

namespace platform {
namespace {

using vivovoz::testing::ReadFile;

// The character format of the fragment of `document` that contains `text`.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
  // A fragment is a stretch of characters with one format, so text that spans a format change is
  // not found. The first match in document order wins.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(text)) return it.fragment().charFormat();
  // The failure is not fatal: the caller gets a default format and its own checks go on.
  ADD_FAILURE() << "no fragment holds " << text.toStdString();
  return {};
}

TEST(FillDocumentWithRichText, ProducerFileFormats) {
  QTextDocument document;
  const auto summary =
      FillDocumentWithRichText(ReadFile(std::string(VIVOVOZ_RTF_FIXTURES) + "/formatted.rtf"), document);
  EXPECT_EQ(summary.paragraphs, 4);
  // The blocks are fetched by number below, so a wrong count ends the test here.
  ASSERT_EQ(document.blockCount(), 4);

  const QTextBlock title = document.findBlockByNumber(0);
  EXPECT_EQ(title.text(), "The Gilded Flail");
  // The mask leaves out the vertical alignment bits, which would otherwise take part in the
  // comparison.
  EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QTextCharFormat title_format = FormatOf(document, "Gilded");
  EXPECT_EQ(title_format.fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(title_format.fontPointSize(), 16.0);
  EXPECT_EQ(title_format.fontFamilies().toStringList(), QStringList{"Nimbus Roman"});

  const QTextBlockFormat body = document.findBlockByNumber(1).blockFormat();
  EXPECT_EQ(body.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(body.leftMargin(), 48.0);  // 720 twips at 96 pixels per inch
  EXPECT_DOUBLE_EQ(body.rightMargin(), 24.0);
  // A negative indent starts the first line to the left of the others, a hanging indent; 24 pixels
  // are 360 twips at 15 twips a pixel.
  EXPECT_DOUBLE_EQ(body.textIndent(), -24.0);

  EXPECT_TRUE(FormatOf(document, "Forged").fontItalic());
  EXPECT_TRUE(FormatOf(document, QString::fromUtf8("Kar\u00E1k")).fontUnderline());
  EXPECT_EQ(FormatOf(document, "heavy").foreground().color(), QColor(192, 0, 0));
  EXPECT_EQ(FormatOf(document, "arm").foreground().color(), QColor(0, 128, 0));
  EXPECT_FALSE(FormatOf(document, " in ").hasProperty(QTextFormat::ForegroundBrush));  // the editor's colour

  const QTextBlock last = document.findBlockByNumber(3);
  // U+2028 is Qt's line separator: it breaks the line without starting a new block, which is why
  // the count above stays at four.
  EXPECT_EQ(last.text(), QString::fromUtf8("Left\ttabbed\u2028second line"));
  EXPECT_EQ(document.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(FillDocumentWithRichText, PlainTextKeepsTheEditorsFont) {
  QTextDocument document;
  FillDocumentWithRichText("first\nsecond\n", document);
  // The final line break ends the second paragraph and opens no third.
  EXPECT_EQ(document.toPlainText(), "first\nsecond");
  const QTextCharFormat format = FormatOf(document, "second");
  // hasProperty tells a property that was never set from one set to a default value; only an unset
  // one lets the editor's own font through.
  EXPECT_FALSE(format.hasProperty(QTextFormat::FontFamilies));
  EXPECT_FALSE(format.hasProperty(QTextFormat::FontPointSize));
}

// The height and line count `document` takes laid out at the description box's width, with the
// box's wrapping (at word boundaries, a word too wide for a line anywhere).
struct Laid {
  double height = 0;
  int lines = 0;
};
// Changes the document's wrapping, default font and width, so it is called after the content
// checks or on a document made for measuring.
Laid LayOut(QTextDocument& document) {
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  document.setDefaultFont(QFont("MS Sans Serif", 8));
  document.setTextWidth(185);
  // size() makes the document lay itself out at the width just set. The line counts are read after
  // it, since a block has no lines before its layout.
  Laid laid{document.size().height(), 0};
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) laid.lines += block.layout()->lineCount();
  return laid;
}

// The same text laid out as the box would without any of the loader's bounds: one block a
// paragraph, inserted as it is.
Laid LayOutDirectly(const QStringList& paragraphs) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat twelve_points;
  // RTF text that names no size is shown at 12 points, so the comparison text must use the same.
  twelve_points.setFontPointSize(12);
  for (qsizetype i = 0; i < paragraphs.size(); ++i) {
    // A new document already holds one empty block, which takes the first paragraph; inserting a
    // block for it too would add an empty line at the top.
    if (i > 0) cursor.insertBlock(QTextBlockFormat(), twelve_points);
    // An empty paragraph has no characters to carry a size, so its height comes from the block's
    // character format.
    cursor.setBlockCharFormat(twelve_points);
    cursor.insertText(paragraphs[i], twelve_points);
  }
  return LayOut(document);
}

TEST(FillDocumentWithRichText, LongWordBreaksWhereItWouldAndReadsTheSame) {
  const QString word(5000, QLatin1Char('w'));
  QTextDocument document;
  FillDocumentWithRichText("{\\rtf1 lead " + word.toStdString() + " tail}", document);
  QString shown = document.toPlainText();
  // U+200B is a zero-width space, which allows a line break without showing anything.
  EXPECT_GT(shown.count(QChar(0x200B)), 3000);  // break opportunities, invisible
  shown.remove(QChar(0x200B));
  EXPECT_EQ(shown, "lead " + word + " tail");
  const Laid laid = LayOut(document), direct = LayOutDirectly({"lead " + word + " tail"});
  // Equal line counts and heights show that the added characters leave the layout as it would be
  // without them.
  EXPECT_EQ(laid.lines, direct.lines);
  EXPECT_DOUBLE_EQ(laid.height, direct.height);
}

TEST(FillDocumentWithRichText, ManyParagraphsShareBlocksInvisibly) {
  QStringList paragraphs;
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 300; ++i) {
    // Every third paragraph is empty (2, 5, up to 299), so the text also ends with an empty one.
    const QString text = i % 3 == 2 ? QString() : QString("Paragraph %1 with a few words that wrap in the box").arg(i);
    paragraphs << text;
    rtf += text.toStdString() + "\\par ";
  }
  rtf += "}";
  QTextDocument document;
  FillDocumentWithRichText(rtf, document);
  // 300 paragraphs end up in fewer than ten blocks, so many are joined within one block.
  EXPECT_LT(document.blockCount(), 10);
  // toPlainText gives a newline both for a block's end and for a line separator inside a block, so
  // sharing blocks does not show in the text.
  EXPECT_EQ(document.toPlainText(), paragraphs.join('\n'));
  const Laid laid = LayOut(document), direct = LayOutDirectly(paragraphs);
  EXPECT_EQ(laid.lines, direct.lines);
  EXPECT_DOUBLE_EQ(laid.height, direct.height);
}

TEST(FillDocumentWithRichText, BoundsBlocksAndCutsHugeTexts) {
  QTextDocument long_paragraph;
  FillDocumentWithRichText("{\\rtf1 " + std::string(100000, 'x') + " " + std::string(100000, 'y') + "}", long_paragraph);
  // A block's length counts its end separator, hence the minus one.
  for (QTextBlock block = long_paragraph.begin(); block.isValid(); block = block.next())
    EXPECT_LE(block.length() - 1, rtf::kMaxBlockCharacters);
  // Splitting one paragraph over several blocks puts newlines in the plain text that the source
  // never had; they are removed with the break opportunities before comparing.
  EXPECT_EQ(long_paragraph.toPlainText().remove(QChar(0x200B)).remove('\n'),
            QString(100000, 'x') + " " + QString(100000, 'y'));

  QTextDocument huge;  // more characters than the box shows: the start, then an ellipsis
  FillDocumentWithRichText(std::string(rtf::kMaxShownCharacters + 1000, 'z'), huge);
  const QString shown = huge.toPlainText().remove(QChar(0x200B)).remove('\n');
  // The extra character is the ellipsis that follows the cut.
  EXPECT_EQ(shown.size(), rtf::kMaxShownCharacters + 1);
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)));

  QTextDocument tall;  // a million empty lines: cut where the layout would stop keeping up
  FillDocumentWithRichText(std::string(1000000, '\n'), tall);
  // The limit is allowed to be overshot by up to a tenth.
  EXPECT_LT(LayOut(tall).height, rtf::kMaxShownHeightPixels * 1.1);
  EXPECT_TRUE(tall.toPlainText().endsWith(QChar(0x2026)));
}

// Gives each test a temporary directory and an editor that already holds text, so that a load has
// something to replace.
class LoadRichEditFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X characters, so this must be a modifiable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/rich_edit_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    edit_.setPlainText("REditInventory");
  }
  void TearDown() override {
    // The data root outlives the test that sets it; resetting it keeps later tests away from the
    // directory removed below.
    SetDataRootForTesting("");
    // With an error_code, remove_all reports a failure there and does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string dir_;
  QTextEdit edit_;
};

TEST_F(LoadRichEditFileTest, ReplacesTheWholeContent) {
  const std::string path = Write("Shield.rtf", R"({\rtf1 {\b New} text\par second})");
  LoadRichEditFile(edit_, path);
  EXPECT_EQ(edit_.toPlainText(), "New text\nsecond");
  EXPECT_EQ(FormatOf(*edit_.document(), "New").fontWeight(), QFont::Bold);
  // A load leaves no undo step, so the previous content cannot be brought back by undoing.
  EXPECT_FALSE(edit_.document()->isUndoAvailable());
}

TEST_F(LoadRichEditFileTest, HiddenTextIsNotShown) {
  // The first space after \v ends the control word and the second belongs to the hidden text.
  // Leaving the group ends the hiding in the first two cases, and \v0 ends it in a third place
  // where nothing is hidden.
  LoadRichEditFile(edit_, Write("Shield.rtf", R"({\rtf1 Wax{\v  secret} on a {\b bundle\v  of} sticks\v0 .})"));
  EXPECT_EQ(edit_.toPlainText(), "Wax on a bundle sticks.");
}

TEST_F(LoadRichEditFileTest, OpensThroughTheDriveMapping) {
  Write("Desc.RTF", R"({\rtf1 mapped})");
  SetDataRootForTesting(dir_);
  // The name differs from the file in drive, separator and letter case, and all three have to be
  // resolved to find Desc.RTF in the data root.
  LoadRichEditFile(edit_, "c:\\desc.rtf");
  EXPECT_EQ(edit_.toPlainText(), "mapped");
}

TEST_F(LoadRichEditFileTest, MissingFileRaisesCannotOpenAndKeepsTheText) {
  LoadRichEditFile(edit_, Write("Ball&Chain.rtf", R"({\rtf1 {\i Old} description})"));
  // The second name is an existing directory, which must give the same error as a file that does
  // not exist.
  for (const std::string& name : {std::string("Missing.rtf"), dir_}) {
    try {
      LoadRichEditFile(edit_, name);
      ADD_FAILURE() << "no error for " << name;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Cannot open file " + name);
      EXPECT_EQ(std::string(e.what()), "Cannot open file " + name);
    }
    // The old text and its italics survive only if the file is opened before the content is
    // touched.
    EXPECT_EQ(edit_.toPlainText(), "Old description");
    EXPECT_TRUE(FormatOf(*edit_.document(), "Old").fontItalic());
  }
}

// The description box is 201 x 249 pixels with an 8-point font; each shipped text must fit it
// without scrolling (measured with this machine's substitute for the box's font).
class ShippedDescriptionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedDescriptionTest, FitsTheDescriptionBox) {
  QTextEdit edit;
  edit.setFont(QFont("MS Sans Serif", 8));
  edit.resize(201, 249);
  LoadRichEditFile(edit, std::string(VIVOVOZ_DESCRIPTIONS) + "/" + GetParam());
  QTextDocument& document = *edit.document();
  // The viewport is the area inside the frame, so the text wraps at the width really available and
  // not at the full 201 pixels.
  document.setTextWidth(edit.viewport()->width());
  EXPECT_LE(document.size().height(), edit.viewport()->height()) << GetParam();
  EXPECT_GT(document.size().height(), 0.0);
}

// The file names hold characters that a test name may not, so the tests are named by index: 0, 1
// and 2.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDescriptionTest, ::testing::Values("Ball&Chain.rtf", "Shield.rtf", "Default.rtf"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace platform
