#pragma once
// Key sequences written on the command line, e.g. "Up*10,Left*30,F1*90".

#include <optional>
#include <string>
#include <vector>

namespace vivovoz::tool {

/// The virtual-key codes of a comma-separated list of KEY or KEY*COUNT items. Key names: Up,
/// Down, Left, Right, F1..F12, Escape, Return, Space, Tab, a single letter or digit (any case).
/// Returns nothing when a name is unknown or a count is not a positive number; `error` then
/// says which item is wrong. An empty text is an empty sequence.
std::optional<std::vector<int>> ParseKeyList(const std::string& text, std::string& error);

}  // namespace vivovoz::tool
