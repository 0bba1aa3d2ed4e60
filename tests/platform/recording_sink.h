/*
 * Stores what a rich-text reader delivers, so that a test can inspect it after the read, and
 * reports calls made in the wrong order as test failures. BeginParagraph appends a paragraph, Text
 * and ShowPicture add to the last one, and EndParagraph gives it its format; open_ tracks whether
 * one is in progress. Text, font names and picture bytes are copied into strings the records own,
 * so they stay valid once the reader's buffers are gone.
 */
#pragma once
// A rich-text sink that keeps everything it is handed and checks the reader's call protocol.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/rtf/rich_text_sink.h"

namespace platform::rtf::testing {

struct RecordedRun {
  std::string text;
  std::string font_family;
  float size_points = 0;
  bool bold = false;
  bool italic = false;
  // True for any style but Underline::kNone; the style itself is kept in format.
  bool underline = false;
  std::optional<Colour> colour;
  CharFormat format;  // the whole format (font_family left empty: see the field above)
};

struct RecordedPicture {
  Picture picture;
  std::string bytes;
  // With text "A", a picture and text "B" this is 1: the picture stands between runs[0] and
  // runs[1].
  size_t run_index = 0;  // how many runs stood before it in its paragraph
};

struct RecordedParagraph {
  std::vector<RecordedRun> runs;
  std::vector<RecordedPicture> pictures;
  ParagraphFormat format;

  std::string Text() const {
    std::string text;
    for (const RecordedRun& run : runs) text += run.text;
    return text;
  }
  /// The run that holds `needle`, or nullptr.
  const RecordedRun* RunWith(const std::string& needle) const {
    // Runs are searched one at a time, so a needle that crosses a format change is not found. The
    // pointer goes into runs and lasts only until that vector changes.
    for (const RecordedRun& run : runs)
      if (run.text.find(needle) != std::string::npos) return &run;
    return nullptr;
  }
};

class RecordingSink : public RichTextSink {
 public:
  void BeginParagraph() override {
    // ADD_FAILURE does not stop the test, so recording carries on after a protocol error.
    if (open_) ADD_FAILURE() << "BeginParagraph inside an open paragraph";
    open_ = true;
    paragraphs.emplace_back();
  }
  void Text(std::string_view text, const CharFormat& format) override {
    if (!open_) ADD_FAILURE() << "Text outside a paragraph";
    if (text.empty()) ADD_FAILURE() << "empty Text";
    if (text.find_first_of("\r\n") != std::string_view::npos) ADD_FAILURE() << "paragraph break inside Text";
    // Without any paragraph, back() below would be undefined behaviour.
    if (paragraphs.empty()) return;
    CharFormat kept = format;
    // The name is stored separately as a string, so the kept format must not go on referring to
    // the caller's characters.
    kept.font_family = {};
    paragraphs.back().runs.push_back({std::string(text), std::string(format.font_family), format.size_points,
                                      format.bold, format.italic, format.underline != Underline::kNone,
                                      format.colour, kept});
  }
  void ShowPicture(const Picture& picture, const CharFormat&) override {
    if (!open_) ADD_FAILURE() << "ShowPicture outside a paragraph";
    if (paragraphs.empty()) return;
    RecordedPicture recorded{picture, std::string(picture.bytes), paragraphs.back().runs.size()};
    // The bytes were copied in the line above; only then may the reference to the reader's data be
    // dropped.
    recorded.picture.bytes = {};
    paragraphs.back().pictures.push_back(std::move(recorded));
  }
  void EndParagraph(const ParagraphFormat& format) override {
    if (!open_) ADD_FAILURE() << "EndParagraph without BeginParagraph";
    open_ = false;
    if (!paragraphs.empty()) paragraphs.back().format = format;
  }

  bool open() const { return open_; }

  /// Every paragraph's text, each followed by "\n".
  std::string AllText() const {
    std::string text;
    for (const RecordedParagraph& p : paragraphs) text += p.Text() + "\n";
    return text;
  }

  std::vector<RecordedParagraph> paragraphs;

 private:
  bool open_ = false;
};

}  // namespace platform::rtf::testing
