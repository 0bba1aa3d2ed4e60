// `vivovoz render SCENE ...`: a frame of one of the programs, drawn headless, as a PNG.

#include <iostream>

#include "tools/vivovoz/render_inventory.h"
#include "tools/vivovoz/render_model.h"
#include "tools/vivovoz/render_walkthrough.h"
#include "tools/vivovoz/subcommand.h"

namespace vivovoz::tool {
namespace {

constexpr const char* kUsage =
    "usage: vivovoz render walkthrough [OPTIONS] -o FILE.png\n"
    "       vivovoz render inventory --item N [OPTIONS] -o FILE.png\n"
    "       vivovoz render model FILE [-s SIZE] [--double-sided] -o FILE.png\n"
    "Draws a frame or a model headless (no display needed) through the programs' own code.\n"
    "'vivovoz render SCENE --help' lists the options.\n";

// Treats the first word as the scene and hands the others to that scene's function, whose return
// value comes back unchanged.
int Run(const std::vector<std::string>& args) {
  // The empty test must come first, because args[0] needs an element. Help that was asked for goes
  // to stdout with kExitOk; a missing scene prints the same text to stderr with kExitBadUsage.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? std::cerr : std::cout) << kUsage;
    return args.empty() ? kExitBadUsage : kExitOk;
  }
  // For `render model a.geo -o a.png` the scene gets a.geo, -o and a.png. The list is not empty
  // here, so begin() + 1 is valid.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "walkthrough") return RenderWalkthrough(rest, std::cout, std::cerr);
  if (args[0] == "inventory") return vivovoz_tool::RenderInventory(rest, std::cout, std::cerr);
  if (args[0] == "model") return RenderModel(rest, std::cout, std::cerr);
  std::cerr << "vivovoz render: unknown scene '" << args[0] << "'\n" << kUsage;
  return kExitBadUsage;
}

}  // namespace

const Subcommand kRenderCommand = {"render", "draw a frame of a program, or a model, headless into a PNG", Run};

}  // namespace vivovoz::tool
