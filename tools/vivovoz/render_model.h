#pragma once
// `vivovoz render model`: one model file drawn headless, framed on its bounding box, in the
// material "Silver" and lit as the program that reads it lights, written as a square PNG.
// Also the command of the desktop's thumbnailer, which hands over FILE as a path or a file://
// URI.

#include <ostream>
#include <string>
#include <vector>

namespace vivovoz::tool {

/// args: the words after "render model": FILE [-s SIZE] [--double-sided] -o FILE.png
/// (FILE .geo or .raw, a path or a file:// URI; SIZE 1 to 4096, default 256).
/// Returns 0 when the picture was written; 1 when the model is bad (FILE:LINE: message on
/// `err`, nothing written), no OpenGL context can be made, or the picture cannot be written;
/// 2 on bad usage.
int RenderModel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// The local path a file:// URI names ("file:///a/b%20c.geo" -> "/a/b c.geo", also with the
/// host "localhost"); any other text unchanged. Empty for a URI of another host or scheme, or
/// with a broken %-escape.
std::string LocalPathOf(const std::string& file_or_uri);

}  // namespace vivovoz::tool
