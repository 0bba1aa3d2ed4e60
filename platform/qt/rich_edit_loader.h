#pragma once
// The rich edit's file load on a Qt text editor: RTF (or plain text) into a QTextDocument.

#include <string>
#include <string_view>

#include "platform/rtf/rich_text.h"

class QTextDocument;
class QTextEdit;

namespace platform {

/// Replaces the whole content of `document` with the rich text in `bytes` (see
/// platform/rtf/rich_text.h): one block per paragraph with its alignment and indents (twips
/// turned into pixels at 96 per inch), character formats on the runs. Fields the text leaves at
/// the editor's default (font, size, colour) are left unset, so the document's default font and
/// the editor's palette apply. Clears the undo history. Never fails.
rtf::ReadSummary FillDocumentWithRichText(std::string_view bytes, QTextDocument& document);

/// The rich edit's file load: reads `file_name` through platform::NativePath and replaces the
/// whole content of `edit` with it. A file that cannot be opened raises platform::Exception
/// "Cannot open file " + file_name and leaves `edit` as it was.
void LoadRichEditFile(QTextEdit& edit, const std::string& file_name);

}  // namespace platform
