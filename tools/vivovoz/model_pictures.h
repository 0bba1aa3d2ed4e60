#pragma once
// A model file drawn headless, framed (model_framing.h), in material "Silver": a .geo file
// through the walk-through's build of the component and lit as the walk-through lights, a .raw
// file through the inventory's build and lit as the inventory lights.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/vivovoz/model_framing.h"

namespace vivovoz::tool {

/// The picture's background: the inventory's.
inline constexpr float kModelBackground[3] = {0.55f, 0.7f, 0.8f};

/// `file` compiled by LoadGeo (double-sided when asked) and drawn into a size x size picture:
/// RGB bytes, top row first; empty when no OpenGL context could be made. Throws LoadGeo's
/// platform::Exception for a file it rejects.
std::vector<uint8_t> DrawGeoModelPicture(const std::string& file, bool double_sided, int size,
                                         const ModelBounds& bounds);

/// `file` compiled by LoadRaw and drawn as DrawGeoModelPicture draws (LoadRaw never fails).
std::vector<uint8_t> DrawRawModelPicture(const std::string& file, int size, const ModelBounds& bounds);

}  // namespace vivovoz::tool
