// Writes the inventory's item models and textures into the folder named on the command line:
// candle.raw, sticks.raw, nerferty.raw, yum.BMP, grass.bmp, wmarble.bmp and apoc.bmp. The
// output is the same on every run.

#include <exception>
#include <iostream>
#include <string>

#include "content/inventory_models/item_models.h"
#include "content/inventory_models/pictures.h"
#include "content/inventory_models/raw_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: inventory_models_generator OUTPUT_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  using namespace inventory_content;
  try {
    WriteRawFile(dir + "/candle.raw", Candle());
    WriteRawFile(dir + "/sticks.raw", Sticks());
    WriteRawFile(dir + "/nerferty.raw", Nerferty());
    WriteBmpFile(dir + "/yum.BMP", CandleWax());
    WriteBmpFile(dir + "/grass.bmp", Grass());
    WriteBmpFile(dir + "/wmarble.bmp", WhiteMarble());
    WriteBmpFile(dir + "/apoc.bmp", Apocalypse());
  } catch (const std::exception& error) {
    std::cerr << "inventory_models_generator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
