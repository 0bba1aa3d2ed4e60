#pragma once
// The rich edit's reader: rich text (RTF) as word processors write it, or plain text.
//
// Bytes that begin with "{\rtf" are read as RTF; anything else is plain text, one paragraph per
// line in the editor's default format. The reader never fails: truncated, unbalanced or garbled
// input gives the text it can make out, in bounded time and memory and without recursion.
//
// RTF coverage: groups; the font table (names, \fcharset, the family kinds \fnil \froman \fswiss
// \fmodern \fscript \fdecor \ftech) and the colour table; \b \i \ul (and its styled variants)
// \ulnone, \strike \striked, \super \sub \up \dn \nosupersub, \f \fs \cf, \highlight \cb,
// \plain; \v (hidden text, left out); \pard \ql \qc \qr \qj \li \ri \fi \sb \sa \sl \slmult, tab
// stops \tx with \tqc \tqr \tqdec; \par \line \tab \sect \row \cell and the named punctuation
// (\emdash, \lquote, ...); \'hh and 8-bit bytes in the document's code page (\ansicpg, or a font's
// \fcharset), \uN with \ucN fallback skipping (negative N and surrogate pairs included), \binN;
// pictures \pict with \pngblip or \jpegblip (hex or \bin data, \picwgoal \pichgoal \picscalex
// \picscaley; inside {\*\shppict} too), checked by picture_header.h before they are handed on;
// ignorable destinations {\*\...} and the destinations that carry no visible text (\stylesheet,
// \info, \object, \nonshppict, headers, footers, footnotes, field instructions, list tables, ...)
// are skipped. Not read: style sheets (producers repeat the formatting on the text), tables as
// tables, objects, pictures of other kinds (metafiles, bitmaps), tab leaders, bar tabs.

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
  int pictures_dropped = 0;  // \pict groups not shown: no PNG or JPEG, or a header that does not hold up
  int first_dropped_picture_line = 0;  // 1-based line of the first of them, 0 if none
};

/// True when `bytes` is to be read as RTF: it begins with "{\rtf".
bool IsRtf(std::string_view bytes);

/// Reads `bytes` (a whole file; not owned, only read during the call) as RTF or plain text (see
/// above) and hands every paragraph to `sink`. Bad input never fails.
ReadSummary ReadRichText(std::string_view bytes, RichTextSink& sink);

}  // namespace platform::rtf
