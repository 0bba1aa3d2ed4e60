#pragma once
// The rich edit's file load on a Qt text editor: RTF (or plain text) into a QTextDocument.

#include <string>
#include <string_view>

#include "platform/rtf/rich_text.h"

class QTextDocument;
class QTextEdit;

namespace platform {

/// Replaces the whole content of `document` with the rich text in `bytes` (see
/// platform/rtf/rich_text.h), built in one pass: blocks with the paragraphs' alignment, indents,
/// spacing, line spacing and tab stops (twips turned into pixels at 96 per inch; default tab
/// stops every half inch), character formats on the runs (a font by name with its kind as the
/// fallback, strike-through, raised and lowered text, underline styles, highlight), pictures as
/// images where they stand. Fields the text leaves at the editor's default (font, size, colour)
/// are left unset, so the document's default font and the editor's palette apply. Long words,
/// long paragraphs, many paragraphs and huge texts are bounded as platform/rtf/
/// description_limits.h says. Turns the undo history off. Never fails. Fastest on a document no
/// widget shows yet.
rtf::ReadSummary FillDocumentWithRichText(std::string_view bytes, QTextDocument& document);

/// The rich edit's file load: reads `file_name` through platform::NativePath, builds a new
/// document from it off screen (with the edit's default font, text options and margin) and hands
/// it to `edit` whole, which then owns it; the edit's previous document is deleted when the edit
/// owned it. A file that cannot be opened raises platform::Exception
/// "Cannot open file " + file_name and leaves `edit` as it was.
void LoadRichEditFile(QTextEdit& edit, const std::string& file_name);

}  // namespace platform
