/*
 * Advances the spin by ten degrees; 360 stays, 370 becomes reset_value.
 */
#include "inventory/item_scene.h"

namespace inventory {

float NextSpinAngle(float angle, float reset_value) {
  const float next = angle + 10.0f;
  return next > 360.0f ? reset_value : next;
}

}  // namespace inventory
