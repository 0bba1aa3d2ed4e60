#pragma once
// The RTF half of the rich-text reader (rich_text.h describes what it reads).

#include <string_view>

#include "platform/rtf/rich_text.h"

namespace platform::rtf {

/// Reads `bytes` as RTF whether or not it begins with "{\rtf" (text outside every group is
/// ignored) and hands the paragraphs to `sink`. Stops at the brace that closes the first group.
ReadSummary ReadRtf(std::string_view bytes, RichTextSink& sink);

}  // namespace platform::rtf
