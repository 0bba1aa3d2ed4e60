// Texture slots: a slot turns a picture file into a 2D texture and switches texturing on or off.
// Each slot keeps its picture on the device in a texture object of its own, sent once per file
// it loads: an enabling call binds the slot's object, and only a new file name reads a file and
// sends the picture again. The texture objects live in the rendering context and go with it.

#include <GL/gl.h>

#include "component/RVX_Vivovoz.h"
#include "platform/message_box.h"
#include "ruvodadi/RUVODadi.h"

namespace vivovoz {
namespace {

// True when an enabling call must load `file_name`. Names compare exactly, letter case
// included. A walk-through slot also loads when it holds no picture yet, so a first call with
// its initial name reads that name like any other; an inventory slot goes by the name alone,
// so a first call with its initial name reads no file and leaves the texture image as it is.
bool NeedsLoading(const TTextureSlot& slot, const std::string& file_name) {
#if defined(RVX_BUILD_WALKTHROUGH)
  if (slot.Image == nullptr) return true;
#endif
  return slot.LastFileName != file_name;
}

// Records the name first and keeps the record before reporting a failed load: the message box
// lets further frames run, and those must find the slot settled on this name, so that they
// neither load the file again nor show the message again (they send the new picture, and the
// interrupted call then finds it sent).
void LoadIntoSlot(TTextureSlot& slot, const std::string& file_name) {
  slot.LastFileName = file_name;
  slot.Image = LoadBMP(file_name.c_str());
  slot.ImageSent = false;
  if (slot.Image->Pixels == nullptr) platform::ShowMessage("Neeee");
}

// The upload sequence, into the bound texture object. The generated-coordinate slot leaves the
// T wrap mode alone (its object keeps OpenGL's initial GL_REPEAT). A failed picture (null
// pixels, size 0 x 0) defines an empty texture image.
void SendPicture(const TLoadedBMP& image, bool set_wrap_t) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  if (set_wrap_t) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, image.Width, image.Height, 0, GL_RGB, GL_UNSIGNED_BYTE, image.Pixels);
}

// Makes the slot's picture the current texture: binds the slot's texture object (made on first
// use) and sends the kept picture into it when it is not there yet. A slot with no picture
// (an inventory slot called with its initial name) leaves the current texture as it is.
void BindSlotPicture(TTextureSlot& slot, bool set_wrap_t) {
  if (slot.Image == nullptr) return;
  if (slot.TextureName == 0) glGenTextures(1, &slot.TextureName);
  glBindTexture(GL_TEXTURE_2D, slot.TextureName);
  if (slot.ImageSent) return;
  SendPicture(*slot.Image, set_wrap_t);
  slot.ImageSent = true;
}

}  // namespace

void RAVAZazidez::ResendPictures() {
#if defined(RVX_BUILD_WALKTHROUGH)
  for (TTextureSlot& slot : texture_slots_) slot.ImageSent = false;
#else
  texture_slot_.ImageSent = generated_texture_slot_.ImageSent = false;
#endif
}

#if defined(RVX_BUILD_WALKTHROUGH)

void RAVAZazidez::UseSlot(TTextureSlot& slot, const std::string& file_name, bool enable) {
  if (!enable) {
    if (has_context_) glDisable(GL_TEXTURE_2D);
    return;
  }
  if (NeedsLoading(slot, file_name)) LoadIntoSlot(slot, file_name);
  if (!has_context_) return;
  BindSlotPicture(slot, true);
  glEnable(GL_TEXTURE_2D);
}

void RAVAZazidez::UseTexture1(const std::string& file_name, bool enable) { UseSlot(texture_slots_[0], file_name, enable); }
void RAVAZazidez::UseTexture2(const std::string& file_name, bool enable) { UseSlot(texture_slots_[1], file_name, enable); }
void RAVAZazidez::UseTexture3(const std::string& file_name, bool enable) { UseSlot(texture_slots_[2], file_name, enable); }
void RAVAZazidez::UseTexture4(const std::string& file_name, bool enable) { UseSlot(texture_slots_[3], file_name, enable); }
void RAVAZazidez::UseTexture5(const std::string& file_name, bool enable) { UseSlot(texture_slots_[4], file_name, enable); }
void RAVAZazidez::UseTexture6(const std::string& file_name, bool enable) { UseSlot(texture_slots_[5], file_name, enable); }
void RAVAZazidez::UseTexture7(const std::string& file_name, bool enable) { UseSlot(texture_slots_[6], file_name, enable); }

#else

// Each slot binds its own texture object, so the marble sphere never shows the picture the other
// slot loaded in between. A slot that has no picture yet (its initial name) binds none.
void RAVAZazidez::UseTexture(const std::string& file_name, bool enable) {
  if (!enable) {
    if (has_context_) glDisable(GL_TEXTURE_2D);
    return;
  }
  if (NeedsLoading(texture_slot_, file_name)) LoadIntoSlot(texture_slot_, file_name);
  if (!has_context_) return;
  BindSlotPicture(texture_slot_, true);
  glEnable(GL_TEXTURE_2D);
}

// Texture coordinates come from the object x coordinate, for s and for t alike; the planes are
// set when a file is loaded and stay in force.
void RAVAZazidez::UseGeneratedTexture(const std::string& file_name, bool enable) {
  if (!enable) {
    if (!has_context_) return;
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
    return;
  }
  const bool new_file = NeedsLoading(generated_texture_slot_, file_name);
  if (new_file) LoadIntoSlot(generated_texture_slot_, file_name);
  if (!has_context_) return;
  BindSlotPicture(generated_texture_slot_, false);
  if (new_file) {
    static const GLfloat kObjectX[4] = {1, 0, 0, 0};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, kObjectX);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, kObjectX);
  }
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  glEnable(GL_TEXTURE_2D);
}

#endif

}  // namespace vivovoz
