#pragma once
// `vivovoz render inventory`: draws one inventory item off screen, exactly as the inventory
// program draws it, and writes the picture as a PNG.

#include <ostream>
#include <string>
#include <vector>

namespace vivovoz_tool {

/// Runs `vivovoz render inventory` with `args` (the words after "inventory"):
///   --item N          the item index to draw (required; indices other than 0 to 5 draw only
///                     the background, as in the program)
///   --frames K        draw K frames (default 1) and write the last; frame k turns the item by
///                     the k-th spin angle (0, 10, 20, ... degrees)
///   --size WxH        picture size in pixels (default 378x382, the program's view)
///   --content DIR     folder with the item models and textures (default
///                     <executable dir>/../share/vivovoz/inventory)
///   -o FILE.png       the picture to write (required)
///   --help            usage on `out`
/// The view starts as the program's does (camera, light, models loaded by bare name from DIR,
/// which is the working directory while drawing; the previous one is restored). A texture that
/// does not load is reported on `err` and drawing goes on. Returns 0 on success, 1 when the
/// content folder, the OpenGL context or the output file fails (message on `err`), 2 on bad
/// usage (message and usage on `err`).
int RenderInventory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vivovoz_tool
