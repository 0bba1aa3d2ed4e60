// Writes the launcher icons into an icon theme folder:
// OUT/<n>x<n>/apps/vivovoz-walkthrough.png, vivovoz-inventory.png and vivovoz-view.png for
// each size n.
// Usage: vivovoz_icons OUT_DIR

#include <cstdio>
#include <filesystem>
#include <string>

#include "packaging/icons/icon_pictures.h"
#include "platform/png_writer.h"

// Exit status 2 means wrong usage, 1 a failed write and 0 that all eighteen icons were written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vivovoz_icons OUT_DIR\n");
    return 2;
  }
  const struct {
    const char* name;
    icons::Rgb (*picture)(float, float);
  } kIcons[] = {{"vivovoz-walkthrough", icons::WalkthroughIconAt}, {"vivovoz-inventory", icons::InventoryIconAt},
                 {"vivovoz-view", icons::ViewerIconAt}};
  // Each size is rendered afresh rather than scaled from another; 16 goes to 16x16/apps.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string dir = std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code error;
    // This overload reports through the error code instead of throwing, and existing folders are
    // fine, so the tool can run again over the same output.
    std::filesystem::create_directories(dir, error);
    for (const auto& icon : kIcons) {
      const std::string path = dir + "/" + icon.name + ".png";
      // An empty reason means success. The first failure ends the run, leaving icons already
      // written in place.
      if (const std::string reason = platform::WritePngRGB(path, size, size, icons::RenderIcon(icon.picture, size));
          !reason.empty()) {
        std::fprintf(stderr, "%s: cannot write the icon: %s\n", path.c_str(), reason.c_str());
        return 1;
      }
    }
  }
  return 0;
}
