#pragma once
// Single-byte Windows code pages, for the \'hh escapes and the 8-bit bytes of rich text.
//
// Tables exist for 1250 (Central European), 1251 (Cyrillic) and 1252 (Western); every other code
// page reads as 1252, which keeps ASCII right and turns the rest into Latin-1-like letters rather
// than failing. Multi-byte (Far East) code pages are not decoded.

namespace platform::rtf {

/// The code page a font's \fcharsetN implies: 238 gives 1250, 204 gives 1251, and every other
/// character set (0 "ANSI", 1 "default", or one without a table here) the document's code page.
int CodePageForCharset(int charset, int document_code_page);

/// The Unicode character of `byte` in `code_page`. Bytes below 0x80 are ASCII; bytes the code
/// page leaves undefined give U+FFFD. Never fails.
char32_t DecodeByte(unsigned char byte, int code_page);

}  // namespace platform::rtf
