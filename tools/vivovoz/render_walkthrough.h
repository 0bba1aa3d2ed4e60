#pragma once
// `vivovoz render walkthrough`: one frame of the courtyard, drawn headless through the same
// start-up, key handler and frame code as the program, written as a PNG.

#include <ostream>
#include <string>
#include <vector>

namespace vivovoz::tool {

/// args: the words after "render walkthrough":
///   [--detail highest|medium|low|lowest|ultra-low] [--keys LIST] [--size WxH] -o FILE.png
/// Returns 0 when the picture was written, 1 when a model failed to load (the picture is still
/// written, as the program would draw it) or the file cannot be written, 2 on bad usage.
int RenderWalkthrough(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vivovoz::tool
