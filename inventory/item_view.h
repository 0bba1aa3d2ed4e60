#pragma once
// Preparing the component for the items when the main window is first shown, and the item
// descriptions: shared by the program and the headless renderer, free of widgets.

#include <cstdint>

#include "component/vivovoz_types.h"
#include "inventory/item_scene.h"

namespace inventory {

/// The window's view values that the show handler sets and the frames use.
struct ShownItem {
  vivovoz::TVertex CameraPosition;  // handed to SetCamera: the eye sits at its negation
  vivovoz::TVertex CameraRotation;  // degrees about X, Y and Z
  vivovoz::TVector4 LightPosition;  // light 0, homogeneous
  int32_t ItemIndex = 0;            // the item shown and described; unbounded
  float SpinAngle = 0;              // degrees; advanced by every frame that draws an item
};

/// A viewport in window pixels, Y counted from the bottom edge.
struct ViewportRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

/// Height of the button bar as the view's bottom edge: a constant, not read from the bar.
inline constexpr int kButtonBarHeight = 47;

/// The 3D view of the main window: right of the description panel, from the constant bar
/// height up. Width and height come from the window's OUTER size (frame and caption included)
/// less the panel width and the bar's actual height. At the stored size (611 x 429, panel 233,
/// bar 47) this is (233, 47, 378, 382). No checks: the caller passes a visible window.
ViewportRect InventoryViewport(int outer_width, int outer_height, int description_panel_width,
                               int button_bar_height);

/// The description file of an item ("Ball&Chain.rtf", "Shield.rtf", "Default.rtf" for 0, 1,
/// 2), or nullptr for every other index: those keep the description already shown.
const char* DescriptionFileFor(int32_t item_index);

/// The item models, in loading order, and the display list each is compiled into.
struct ItemModel {
  const char* file_name;
  int list;
};
inline constexpr ItemModel kItemModels[] = {
    {"candle.raw", kCandleList}, {"sticks.raw", kSticksList}, {"nerferty.raw", kNerfertyList}};

/// Light 0's position in the scene.
inline constexpr vivovoz::TVector4 kItemLightPosition{{1, 10, 10, 1}};

/// The first part of showing the window: the view values' start values, the rendering context,
/// viewport, camera at (0, 0, 5) looking along -Z, light 0 at (1, 10, 10, 1) in the component's
/// default colours, item 0, all in that order. The description is loaded after it, and only
/// then the models (LoadItemModels), so a missing description leaves them unloaded.
template <class View>
void StartItemView(View& rvx, ShownItem& shown, const ViewportRect& viewport) {
  shown.CameraPosition = {0, 0, -5};
  shown.CameraRotation = {0, 0, 0};
  shown.SpinAngle = 0;
  shown.LightPosition = kItemLightPosition;
  rvx.SetStart3D(true);
  rvx.SetViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
  rvx.SetCamera(shown.CameraPosition, shown.CameraRotation);
  rvx.SetLight(true, shown.LightPosition, rvx.DefaultAmbient, rvx.DefaultDiffuse, rvx.DefaultSpecular);
  shown.ItemIndex = 0;
}

/// Compiles the three item models into their display lists. A file that cannot be read gives
/// an empty list (the component reports nothing); the others load as usual.
template <class View>
void LoadItemModels(View& rvx) {
  for (const ItemModel& model : kItemModels) rvx.LoadRaw(model.file_name, model.list);
}

}  // namespace inventory
