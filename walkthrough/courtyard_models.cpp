/*
 * Ties each model file to the display list it is compiled into and feeds that table to the
 * component's loader. The frame draws by these list numbers, while reloading looks a model up by
 * its file name and reuses the number and sidedness found here.
 */
#include "walkthrough/courtyard_models.h"

namespace walkthrough {

namespace {
// A number here must match the frame's DrawList calls: tree2.geo fills list 12, which Trees draws
// ten times. File names stay distinct, because a reload takes the first match.
constexpr CourtyardModel kModels[] = {
    {"c:\\objects\\models\\Walls.geo", 1, false},
    {"c:\\objects\\models\\grass.geo", 3, false},
    {"c:\\objects\\models\\path.geo", 2, false},
    {"c:\\objects\\models\\spikes.geo", 4, false},
    {"c:\\objects\\models\\gateleft.geo", 131, true},
    {"c:\\objects\\models\\gaterigh.geo", 80, true},
    {"c:\\objects\\models\\gatemain.geo", 9, true},
    {"c:\\objects\\models\\tree2.geo", 12, true},
    {"c:\\objects\\models\\court.geo", 25, false},
    {"c:\\objects\\models\\well-rop.geo", 20, false},
    {"c:\\objects\\models\\well-roo.geo", 21, true},
    {"c:\\objects\\models\\well-pos.geo", 22, false},
    {"c:\\objects\\models\\Well-han.geo", 23, false},
    {"c:\\objects\\models\\Well-bas.geo", 24, false},
    {"c:\\objects\\models\\gate2lef.geo", 26, false},
    {"c:\\objects\\models\\gate2rig.geo", 27, false},
    {"c:\\objects\\models\\gate2mai.geo", 28, false},
    {"c:\\objects\\models\\archway.geo", 29, false},
    {"c:\\objects\\models\\liftpalo.geo", 40, false},
    {"c:\\objects\\models\\liftparl.geo", 41, false},
    {"c:\\objects\\models\\churchwa.geo", 42, false},
    {"c:\\objects\\models\\transpor.geo", 43, true},
    {"c:\\objects\\models\\lamp.geo", 44, true},
};
}  // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const CourtyardModel> CourtyardModels() { return kModels; }

void LoadCourtyardModels(vivovoz::RAVAZazidez& rvx) {
  for (const CourtyardModel& model : kModels) rvx.LoadGeo(model.file_name, model.list, model.double_sided);
}

}  // namespace walkthrough
