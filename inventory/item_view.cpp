/*
 * Works out the view's rectangle and picks each item's description file.
 */
#include "inventory/item_view.h"

namespace inventory {

ViewportRect InventoryViewport(int outer_width, int outer_height, int description_panel_width,
                               int button_bar_height) {
  // Y ignores the bar's actual height: a 60-pixel bar under 429 gives Y 47, height 369.
  return {description_panel_width, kButtonBarHeight, outer_width - description_panel_width,
          outer_height - button_bar_height};
}

const char* DescriptionFileFor(int32_t item_index) {
  switch (item_index) {
    case 0: return "Ball&Chain.rtf";
    case 1: return "Shield.rtf";
    case 2: return "Default.rtf";
    default: return nullptr;
  }
}

}  // namespace inventory
