#pragma once
// The rich edit's reader: rich text (RTF) as word processors write it, or plain text.
//
// Bytes that begin with "{\rtf" are read as RTF; anything else is plain text, one paragraph per
// line in the editor's default format. The reader never fails: truncated, unbalanced or garbled
// input gives the text it can make out, in bounded time and memory and without recursion.
//
// RTF coverage: groups; the font and colour tables; \b \i \ul (and its styled variants) \ulnone,
// \f \fs \cf, \plain; \v (hidden text, left out); \pard \ql \qc \qr \qj \li \ri \fi; \par \line \tab \sect \row \cell and the
// named punctuation (\emdash, \lquote, ...); \'hh and 8-bit bytes in the document's code page
// (\ansicpg, or a font's \fcharset), \uN with \ucN fallback skipping (negative N and surrogate
// pairs included), \binN; ignorable destinations {\*\...} and the destinations that carry no
// visible text (\stylesheet, \info, \pict, \object, headers, footers, footnotes, field
// instructions, list tables, ...) are skipped. Not read: style sheets (producers repeat the
// formatting on the text), tables as tables, pictures, objects, spacing, tab stops, highlighting.

#include <string_view>

#include "platform/rtf/rich_text_sink.h"

namespace platform::rtf {

/// Groups nested deeper than this are flattened into the deepest group: their text is kept, but
/// their formatting changes stay in force after them.
inline constexpr int kMaxGroupDepth = 256;

enum class DocumentKind { kRtf, kPlainText };

/// What a read found, for reports. The text itself went to the sink.
struct ReadSummary {
  DocumentKind kind = DocumentKind::kPlainText;
  int paragraphs = 0;        // EndParagraph calls made
  int unclosed_groups = 0;   // RTF groups still open at the end of the input (a truncated file)
  int too_deep_line = 0;     // 1-based line of the first group past kMaxGroupDepth, 0 if none
};

/// True when `bytes` is to be read as RTF: it begins with "{\rtf".
bool IsRtf(std::string_view bytes);

/// Reads `bytes` (a whole file; not owned, only read during the call) as RTF or plain text (see
/// above) and hands every paragraph to `sink`. Bad input never fails.
ReadSummary ReadRichText(std::string_view bytes, RichTextSink& sink);

}  // namespace platform::rtf
