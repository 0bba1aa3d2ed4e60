// RAVAZazidez: the table of named materials and SetMaterial.

#include <GL/gl.h>

#include "component/RVX_Vivovoz.h"

namespace vivovoz {

namespace {

// One row of constant material data. Colours have three components here because Rgb1 supplies the
// alpha when a row is copied into a record.
struct MaterialRow {
  const char* name;
  float ambient[3], diffuse[3], specular[3], emission[3];
  float shininess;
};

// Takes the array by reference so that its length of three is checked at compile time. Gold's
// ambient {0.5, 0.5, 0} becomes {0.5, 0.5, 0, 1}.
TVector4 Rgb1(const float (&rgb)[3]) { return {{rgb[0], rgb[1], rgb[2], 1.0f}}; }

// Table order of the walk-through build; the inventory build leaves out WoodBrown, LightBrown
// and DarkGreen and has its own Emerald.
constexpr MaterialRow kMaterials[] = {
    {"Gold", {0.5f, 0.5f, 0}, {0.6f, 0.6f, 0}, {1, 1, 1}, {0.1f, 0.1f, 0}, 10},
    {"Silver", {0.4f, 0.4f, 0.4f}, {0.8f, 0.8f, 0.8f}, {1, 1, 1}, {0.1f, 0.15f, 0.1f}, 20},
    {"Pewter", {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.7f}, {1, 1, 1}, {0.07f, 0.07f, 0.07f}, 70},
    {"Chalk", {0.1f, 0.1f, 0.1f}, {0.75f, 0.75f, 0.75f}, {0, 0, 0}, {0.1f, 0.1f, 0.1f}, 128},
    {"Ebony", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 10},
#if defined(RVX_BUILD_WALKTHROUGH)
    {"WoodBrown", {0.15f, 0.07f, 0}, {0.15f, 0.09f, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, 60},
#endif
    {"BluePlastic", {0.1f, 0.1f, 0.5f}, {1, 1, 1}, {1, 1, 1}, {0.05f, 0.05f, 0.17f}, 60},
    {"ShinyBrass", {0.5f, 0.21f, 0.06f}, {1, 0.5f, 0.3f}, {1, 1, 1}, {0.08f, 0.03f, 0.01f}, 60},
    {"BlackRubber", {0.02f, 0.02f, 0.02f}, {0.01f, 0.01f, 0.01f}, {0.4f, 0.4f, 0.4f}, {0, 0, 0}, 10},
#if defined(RVX_BUILD_WALKTHROUGH)
    {"Emerald", {0.0215f, 0.17545f, 0.0215f}, {0.07568f, 0.61424f, 0.07568f}, {0.633f, 0.727811f, 0.633f}, {0, 0, 0}, 12.8f},
    {"LightBrown", {0.8f, 0.5f, 0}, {0.8f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, 60},
    {"DarkGreen", {0.0115f, 0.08545f, 0.0115f}, {0.03568f, 0.31424f, 0.03568f}, {0.633f, 0.727811f, 0.633f}, {0, 0, 0}, 12.8f},
#else
    {"Emerald", {0.0215f, 0.1745f, 0.0215f}, {0.07568f, 0.61424f, 0.07568f}, {0.633f, 0.727811f, 0.633f}, {0, 0, 0}, 76.8f},
#endif
    {"Ruby", {0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f}, {0.727811f, 0.626959f, 0.626959f}, {0, 0, 0}, 76.8f},
};

}  // namespace

// Clears first, so that a repeated call rebuilds the table instead of doubling it. The constructor
// runs this before a context exists, which works because no GL call is made.
void RAVAZazidez::FillMaterialTable() {
  materials_.clear();
  for (const MaterialRow& row : kMaterials) {
    TMaterialRecord record;
    record.MaterialName = row.name;
    record.Specular = Rgb1(row.specular);
    record.Shininess = row.shininess;
    record.Diffuse = Rgb1(row.diffuse);
    record.Ambient = Rgb1(row.ambient);
    record.Emission = Rgb1(row.emission);
    materials_.push_back(record);
  }
}

// Searches in table order and sends the first match to GL. A name not in the table changes
// nothing, so the previous material stays in effect.
void RAVAZazidez::SetMaterial(const std::string& name) {
  if (!has_context_) return;
  for (const TMaterialRecord& m : materials_) {
    if (m.MaterialName != name) continue;  // exact, case-sensitive, whole-string match
    // All five properties are set because GL keeps each until it is replaced: going from Gold to
    // Ebony must bring the red emission from 0.1 back to 0.
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.Ambient.data());
    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.Diffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.Specular.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, m.Emission.data());
    // Shininess is a single float, so its address is passed.
    glMaterialfv(GL_FRONT, GL_SHININESS, &m.Shininess);
    return;
  }
}

}  // namespace vivovoz
