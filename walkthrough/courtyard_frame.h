#pragma once
// One frame of the courtyard: what is drawn, in which order, where, in which material and with
// which texture slot, thinned out by the detail level. A plain function of the component and a
// few values, so the program, the tests and the headless renderer draw the same frame.

#include "component/RVX_Vivovoz.h"

namespace walkthrough {

/// The five items of the Detail menu.
enum class DetailLevel { Highest, Medium, Low, Lowest, UltraLow };

/// What the frame tests, derived from which Detail item is checked.
struct DetailConditions {
  bool full_detail;       // Highest checked
  bool textured_masonry;  // none of Low, Lowest, Ultra-Low checked
  bool spikes_shown;      // neither Ultra-Low nor Lowest checked
  bool trees_shown;       // Ultra-Low not checked
};

/// The conditions from the checked states of the five items (Highest, Medium, Low, Lowest,
/// Ultra-Low), exactly as the frame reads them.
DetailConditions ConditionsFromChecks(bool highest, bool medium, bool low, bool lowest, bool ultra_low);

/// The conditions when exactly `level` is checked.
DetailConditions ConditionsFor(DetailLevel level);

/// Clears, draws the whole courtyard with the gates opened by gate_angle degrees, and presents
/// the frame. Camera, projection and light are not touched.
void DrawCourtyardFrame(vivovoz::RAVAZazidez& rvx, const DetailConditions& detail, float gate_angle);

}  // namespace walkthrough
