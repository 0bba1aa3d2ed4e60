#pragma once
// The plain-text half of the rich-text reader.

#include <string_view>

#include "platform/rtf/rich_text.h"

namespace platform::rtf {

/// Hands `bytes` to `sink` as plain text: one paragraph per line (lines end at "\r\n", "\n" or
/// "\r"; a final line break adds no empty paragraph), every run in the default format (empty
/// CharFormat), left aligned. Well-formed UTF-8 is kept as it is (a leading byte-order mark is
/// dropped); anything else is read as code page 1252. Control characters other than tab are
/// dropped.
ReadSummary ReadPlainText(std::string_view bytes, RichTextSink& sink);

}  // namespace platform::rtf
