#pragma once
// The rich edit's content as HTML, for the browser build's description box: the rich-text
// reader's paragraphs (platform/rtf/rich_text.h) as <p> elements with their alignment, indents,
// spacing (the space after one paragraph added to the space before the next, as the desktop box
// does) and line spacing, blanks and tabs kept (tab stops every half inch; a paragraph's own tab
// stops are not kept); runs as <span> elements with their font (by name, then the generic family
// its kind names), size, weight, slant, underline style, strike-through, raised or lowered
// position, colour and highlight; pictures as <img> elements with the picture inline (a data
// URL) at the size it is shown at. Fields the text leaves at the editor's default are left out,
// so the box's own style applies. Text is escaped; a line break is a <br>; a paragraph with no
// text keeps its height with a <br>. Never fails.

#include <string>
#include <string_view>

namespace platform {

/// The HTML for a whole rich-text or plain-text file's bytes.
std::string RichTextToHtml(std::string_view bytes);

}  // namespace platform
