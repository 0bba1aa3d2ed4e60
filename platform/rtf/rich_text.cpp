/*
 * Picks the reader from the first five bytes, matched exactly, so input with a leading blank or
 * byte-order mark is plain text.
 */
#include "platform/rtf/rich_text.h"

#include "platform/rtf/plain_text_reader.h"
#include "platform/rtf/rtf_reader.h"

namespace platform::rtf {

bool IsRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

ReadSummary ReadRichText(std::string_view bytes, RichTextSink& sink) {
  return IsRtf(bytes) ? ReadRtf(bytes, sink) : ReadPlainText(bytes, sink);
}

}  // namespace platform::rtf
