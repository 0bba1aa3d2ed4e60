/*
 * Pairs file names and titles with the builder functions, as the table that main walks to build
 * and write one model after another.
 */
#include "content/courtyard/models.h"

namespace courtyard {

// The table is made on the first call and lasts until the program ends, so callers may keep the
// reference. It holds function pointers: no mesh exists until a caller invokes build. File names
// must differ, since main truncates the file it opens and a repeated name would replace the
// earlier model.
const std::vector<ModelFile>& ModelFiles() {
  static const std::vector<ModelFile> files = {
      {"Walls.geo", "Courtyard walls", BuildWalls},
      {"grass.geo", "Lawn and meadow", BuildGrass},
      {"path.geo", "Gravel paths", BuildPath},
      {"spikes.geo", "Spikes on the wall tops", BuildSpikes},
      {"gateleft.geo", "First gate, left wing", BuildGate1LeftWing},
      {"gaterigh.geo", "First gate, right wing", BuildGate1RightWing},
      {"gatemain.geo", "First gate, overthrow", BuildGate1Frame},
      {"tree2.geo", "Bare tree", BuildTree},
      {"court.geo", "Paved court", BuildCourt},
      {"well-rop.geo", "Well rope, drum and bucket", BuildWellRope},
      {"well-roo.geo", "Well roof", BuildWellRoof},
      {"well-pos.geo", "Well posts", BuildWellPosts},
      {"Well-han.geo", "Well axle and crank", BuildWellHandle},
      {"Well-bas.geo", "Well shaft", BuildWellBase},
      {"gate2lef.geo", "Second gate, left door", BuildGate2LeftWing},
      {"gate2rig.geo", "Second gate, right door", BuildGate2RightWing},
      {"gate2mai.geo", "Second gate, lintel and sill", BuildGate2Frame},
      {"archway.geo", "Garden arch", BuildArchway},
      {"liftpalo.geo", "Hoist gantry, west trestle", BuildHoistLeft},
      {"liftparl.geo", "Hoist gantry, east trestle and block", BuildHoistRight},
      {"churchwa.geo", "Chapel", BuildChapel},
      {"transpor.geo", "Chapel porch", BuildChapelPorch},
      {"lamp.geo", "Lantern on a post", BuildLamp},
  };
  return files;
}

}  // namespace courtyard
