#pragma once
// The rich edit's content as HTML, for the browser build's description box: the rich-text
// reader's paragraphs (platform/rtf/rich_text.h) as <p> elements with their alignment and
// indents, runs as <span> elements with their font, size, weight, slant, underline and colour.
// Fields the text leaves at the editor's default are left out, so the box's own style applies.
// Text is escaped; a paragraph with no text keeps its height with a <br>. Never fails.

#include <string>
#include <string_view>

namespace platform {

/// The HTML for a whole rich-text or plain-text file's bytes.
std::string RichTextToHtml(std::string_view bytes);

}  // namespace platform
