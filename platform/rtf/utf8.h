#pragma once
// UTF-8 encoding and checking for the rich-text readers.

#include <string>
#include <string_view>

namespace platform::rtf {

/// Appends `code_point` to `out` as UTF-8. Surrogates and values above U+10FFFF are not
/// characters: they are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t code_point);

/// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
/// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace platform::rtf
