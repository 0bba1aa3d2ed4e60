// libFuzzer target for the rich-text reader: any bytes, read in memory, must give a well-formed
// sequence of sink calls with valid UTF-8 text, pictures whose header holds up and whose sizes
// stay within their bounds, and never a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtf/picture_header.h"
#include "platform/rtf/rich_text.h"
#include "platform/rtf/utf8.h"

namespace {

using namespace platform::rtf;

// Aborts (which libFuzzer reports as a crash) on any breach of the sink protocol.
class CheckingSink : public RichTextSink {
 public:
  void BeginParagraph() override {
    if (open_) std::abort();
    open_ = true;
  }
  void Text(std::string_view text, const CharFormat& format) override {
    if (!open_ || text.empty() || !IsValidUtf8(text) || !IsValidUtf8(format.font_family)) std::abort();
    if (text.find_first_of("\r\n") != std::string_view::npos) std::abort();
    if (format.size_points < 0 || format.size_points > 1638) std::abort();
  }
  void ShowPicture(const Picture& picture, const CharFormat&) override {
    if (!open_) std::abort();
    const auto size = CheckPicture(picture.kind, picture.bytes);
    if (!size || size->width != picture.pixel_width || size->height != picture.pixel_height) std::abort();
    if (static_cast<int64_t>(picture.pixel_width) * picture.pixel_height > kMaxPicturePixels) std::abort();
    const PictureSize shown = ShownPictureTwips(picture);
    if (shown.width < 1 || shown.width > 31680 || shown.height < 1 || shown.height > 31680) std::abort();
  }
  void EndParagraph(const ParagraphFormat& format) override {
    if (!open_) std::abort();
    if (format.left_indent_twips < -31680 || format.left_indent_twips > 31680) std::abort();
    if (format.space_before_twips < 0 || format.space_after_twips < 0 || format.line_spacing_twips < 0) std::abort();
    if (format.tab_stops.size() > 64 || !std::is_sorted(format.tab_stops.begin(), format.tab_stops.end(),
                                                        [](const TabStop& a, const TabStop& b) {
                                                          return a.position_twips < b.position_twips;
                                                        }))
      std::abort();
    open_ = false;
    ++paragraphs_;
  }
  bool open() const { return open_; }
  int paragraphs() const { return paragraphs_; }

 private:
  bool open_ = false;
  int paragraphs_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckingSink sink;
  const ReadSummary summary = ReadRichText(std::string_view(reinterpret_cast<const char*>(data), size), sink);
  if (sink.open() || summary.paragraphs != sink.paragraphs() || summary.unclosed_groups < 0) std::abort();
  return 0;
}
