#pragma once
// Where everything stands in the courtyard, in model units (the frame scales them by 2).
//
// The frame draws some models at fixed translations; the ground is at Y 0 everywhere, so each such
// model carries the opposite translation in its own coordinates (a model drawn at Y -20 is built
// 20 units up). The eye starts at (-9.625, 6, 53) looking along -Z: outside the south wall, in
// front of the first gate; the courtyard lies behind the gate.

#include "content/courtyard/vec3.h"

namespace courtyard::layout {

// ---- Translations the frame applies (models are built with the opposite offset) ----
inline constexpr double kSpikesDrawnAtY = -20.0;
inline constexpr double kCourtDrawnAtY = -21.25;
inline constexpr double kWellDrawnAtY = -20.75;

// ---- Walls ----
inline constexpr double kWallHeight = 10.0;
inline constexpr double kWallThickness = 2.0;
inline constexpr double kSouthInnerZ = 37.62;  // the first gate's wings hang on this face
inline constexpr double kWestInnerX = -40.0;
inline constexpr double kEastInnerX = 36.0;
inline constexpr double kNorthInnerZ = -46.0;

// ---- First gate: wrought-iron wings hung on the inner face of the south wall ----
inline constexpr Vec3 kGate1LeftHinge{-13.8, 4.75, 37.62};
inline constexpr Vec3 kGate1RightHinge{-5.349, 4.75, 37.62};
inline constexpr double kGate1PillarWidth = 3.0;
inline constexpr double kGate1PillarDepth = 3.0;  // from the inner face outwards
inline constexpr double kGate1PillarHeight = 12.0;

// ---- Second gate: plank doors hung on the outer face of the north-west wall ----
inline constexpr Vec3 kGate2LeftHinge{-30.963, -20.4, -31.58};
inline constexpr Vec3 kGate2RightHinge{-25.5, -20.3, -34.336};
inline constexpr double kGate2LintelBottom = 7.9;
inline constexpr double kGate2LintelTop = 8.7;

// ---- Paved court with the well ----
inline constexpr double kCourtCentreX = -9.6;
inline constexpr double kCourtCentreZ = 18.0;
inline constexpr double kCourtHalfSize = 7.0;
inline constexpr double kCourtTop = 0.15;
inline constexpr double kPathHeight = 0.05;
inline constexpr double kPathHalfWidth = 1.8;

// ---- Garden arch over the path north of the court ----
inline constexpr double kArchCentreX = -9.6;
inline constexpr double kArchCentreZ = 5.0;

// ---- Chapel against the east wall, its door facing the court ----
inline constexpr double kChapelWestX = 24.0;
inline constexpr double kChapelEastX = 36.5;  // reaches into the east wall
inline constexpr double kChapelSouthZ = 13.0;
inline constexpr double kChapelNorthZ = 3.0;
inline constexpr double kChapelEaves = 9.0;
inline constexpr double kChapelRidge = 14.5;

// ---- Hoist gantry by the west wall ----
inline constexpr double kHoistLeftX = -34.0;
inline constexpr double kHoistRightX = -26.0;
inline constexpr double kHoistZ = 22.0;

// ---- Pilasters strengthening the wall, inside and out ----
inline constexpr double kPilasterSpacing = 9.0;
inline constexpr double kPilasterWidth = 1.4;
inline constexpr double kPilasterDepth = 0.5;
inline constexpr double kPilasterEndClearance = 3.5;  // from corners, openings and pillars
inline constexpr double kChapelClearance = 2.5;       // no pilaster behind the chapel

}  // namespace courtyard::layout
