#include "walkthrough/courtyard_frame.h"

namespace walkthrough {

DetailConditions ConditionsFromChecks(bool highest, bool /*medium*/, bool low, bool lowest, bool ultra_low) {
  return {highest, !(low || lowest || ultra_low), !(ultra_low || lowest), !ultra_low};
}

DetailConditions ConditionsFor(DetailLevel level) {
  return ConditionsFromChecks(level == DetailLevel::Highest, level == DetailLevel::Medium, level == DetailLevel::Low,
                              level == DetailLevel::Lowest, level == DetailLevel::UltraLow);
}

}  // namespace walkthrough
