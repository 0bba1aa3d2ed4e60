/*
 * Turns a detail level into four cumulative conditions: Highest meets all, Medium misses the
 * first, UltraLow meets none.
 */
#include "walkthrough/courtyard_frame.h"

namespace walkthrough {

DetailConditions ConditionsFor(DetailLevel level) {
  const bool lowest_or_below = level == DetailLevel::Lowest || level == DetailLevel::UltraLow;
  return {level == DetailLevel::Highest, level == DetailLevel::Highest || level == DetailLevel::Medium,
          !lowest_or_below, level != DetailLevel::UltraLow};
}

}  // namespace walkthrough
