#pragma once
// What a program answers from its command line alone, before it needs a display or any file.

#include <optional>
#include <ostream>
#include <string_view>

namespace platform {

/// The release of the programs and the tool, e.g. "0.1.0".
std::string_view ReleaseVersion();

/// Looks for the options every program answers at once: "--help" (or "-h") writes `usage` to
/// `out`; "--version" writes "<program> <release>" and a newline. Returns 0, the exit code,
/// when one of them was given (the first one found wins), nullopt when the program is to start
/// as usual. Other arguments are left alone. `argv` holds `argc` strings after the program name
/// at argv[0].
std::optional<int> AnswerInfoOptions(int argc, const char* const* argv, std::string_view program,
                                     std::string_view usage, std::ostream& out);

}  // namespace platform
