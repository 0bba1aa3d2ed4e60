#pragma once
// The courtyard's seven texture pictures, painted procedurally. Each tiles without a seam and
// looks right whichever way up its rows are read: no picture has a light side or an up direction.
// They are bright, because the scene multiplies them by the lit material colour.

#include <string>
#include <vector>

#include "content/courtyard/picture.h"

namespace courtyard {

Picture PaintGrass();       ///< lawn seen from above: blades in every direction
Picture PaintPath();        ///< gravel: small rounded pebbles
Picture PaintBrick();       ///< red bricks in running bond: 8 courses of 2 bricks
Picture PaintBark();        ///< grey-brown bark with furrows along the picture's columns
Picture PaintRoof();        ///< terracotta roof tiles in staggered rows
Picture PaintStoneLight();  ///< pale flagstones of irregular rectangles
Picture PaintBrick2();      ///< buff bricks in English bond (stretcher and header courses)

/// One picture file: its name in "objects/textures" and its painter.
struct PictureFile {
  std::string file_name;
  Picture (*paint)();
};

/// The seven picture files of the courtyard.
const std::vector<PictureFile>& PictureFiles();

}  // namespace courtyard
