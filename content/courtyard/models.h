#pragma once
// Every model of the courtyard: the file it is written to and the function that builds it.
// Each builder returns the model in the coordinates its display list is drawn in (see layout.h).

#include <string>
#include <vector>

#include "content/courtyard/mesh.h"

namespace courtyard {

Mesh BuildWalls();
Mesh BuildSpikes();
Mesh BuildGrass();
Mesh BuildPath();
Mesh BuildCourt();
Mesh BuildGate1LeftWing();
Mesh BuildGate1RightWing();
Mesh BuildGate1Frame();
Mesh BuildGate2LeftWing();
Mesh BuildGate2RightWing();
Mesh BuildGate2Frame();
Mesh BuildArchway();
Mesh BuildTree();
Mesh BuildWellRope();
Mesh BuildWellRoof();
Mesh BuildWellPosts();
Mesh BuildWellHandle();
Mesh BuildWellBase();
Mesh BuildChapel();
Mesh BuildChapelPorch();
Mesh BuildHoistLeft();
Mesh BuildHoistRight();
Mesh BuildLamp();

/// One model file: its name in "objects/models", the title line written into it, its builder.
struct ModelFile {
  std::string file_name;
  std::string title;
  Mesh (*build)();
};

/// The 23 model files, in the order the walk-through loads them.
const std::vector<ModelFile>& ModelFiles();

}  // namespace courtyard
