/*
 * Turns the arguments of one render command into a single courtyard frame saved as a PNG. The
 * arguments are parsed completely before a surface is made, so bad usage draws nothing and writes
 * no file. After that one WalkState carries the scene: the courtyard is shown with it, the keys
 * are applied to it in order, and its camera and gate angle feed the frame that is read back from
 * the surface.
 */
#include "tools/vivovoz/render_walkthrough.h"

#include <charconv>
#include <cstdio>
#include <map>

#include "component/RVX_Vivovoz.h"
#include "platform/egl_surface.h"
#include "platform/exception.h"
#include "platform/png_writer.h"
#include "tools/vivovoz/key_list.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/courtyard_view.h"

namespace vivovoz::tool {

namespace {

constexpr const char* kUsage =
    "usage: vivovoz render walkthrough [--detail highest|medium|low|lowest|ultra-low]\n"
    "                                  [--keys LIST] [--size WxH] -o FILE.png\n"
    "Draws one frame of the courtyard headless and writes it as a PNG.\n"
    "  --detail  the Detail menu's level (default medium, as at start-up)\n"
    "  --keys    keys pressed before the frame, e.g. Up*10,Left*30,F1*90\n"
    "  --size    picture size in pixels (default 497x427, the window's size)\n";

// Each number must fill its side of the first 'x' completely: "640x480" gives 640 and 480, while
// "640x480x2", "640 x480" and "x480" fail. width and height may already be overwritten when this
// returns false, so a caller must not go on with them.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const auto w = std::from_chars(text.data(), text.data() + x, width);
  const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
  return w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() &&
         h.ptr == text.data() + text.size() && width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

}  // namespace

int RenderWalkthrough(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  using walkthrough::DetailLevel;
  const std::map<std::string, DetailLevel> levels = {{"highest", DetailLevel::Highest},
                                                     {"medium", DetailLevel::Medium},
                                                     {"low", DetailLevel::Low},
                                                     {"lowest", DetailLevel::Lowest},
                                                     {"ultra-low", DetailLevel::UltraLow}};
  DetailLevel level = DetailLevel::Medium;
  std::vector<int> keys;
  int width = 497, height = 427;
  std::string output;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    }
    // An option whose value is missing, or whose level or size is not accepted, falls through to
    // the last branch, so the message names the option and not the value.
    const bool has_value = i + 1 < args.size();
    if (arg == "--detail" && has_value && levels.count(args[i + 1])) {
      level = levels.at(args[++i]);
    } else if (arg == "--keys" && has_value) {
      std::string error;
      const auto parsed = ParseKeyList(args[++i], error);
      if (!parsed) {
        err << "vivovoz render: " << error << "\n" << kUsage;
        return 2;
      }
      // A second --keys replaces the first list instead of adding to it.
      keys = *parsed;
    } else if (arg == "--size" && has_value && ParseSize(args[i + 1], width, height)) {
      ++i;
    } else if (arg == "-o" && has_value) {
      output = args[++i];
    } else {
      err << "vivovoz render: unexpected argument '" << arg << "'\n" << kUsage;
      return 2;
    }
  }
  if (output.empty()) {
    err << "vivovoz render: no output file (-o FILE.png)\n" << kUsage;
    return 2;
  }

  // Declared before rvx, which is built on it, so that it is destroyed after rvx.
  platform::EglSurface surface(width, height);
  vivovoz::RAVAZazidez rvx(surface);
  rvx.SetBack_Blue(0.1f);
  rvx.SetSwapTheBuffer(false);
  rvx.SetStart3D(false);
  walkthrough::WalkState state = walkthrough::StartWalkState();
  int status = 0;
  try {
    walkthrough::ShowCourtyard(rvx, state, width, height);
  } catch (const platform::Exception& error) {
    err << (error.Location().empty() ? "" : error.Location() + ": ") << error.Message() << "\n";
    status = 1;
  }
  // Tested after ShowCourtyard and before the pixels are read back, since without a context there
  // is no picture to write.
  if (!surface.HasContext()) {
    err << "vivovoz render: no OpenGL context could be created\n";
    return 1;
  }
  // The camera follows the state after each key; with no keys it stays as ShowCourtyard left it.
  for (int key : keys) {
    walkthrough::ApplyWalkKey(state, key);
    rvx.SetCamera(state.CameraPosition, state.CameraRotation);
  }
  walkthrough::DrawCourtyardFrame(rvx, walkthrough::ConditionsFor(level), state.GateAngle);
  // An empty string from WritePngRGB means success.
  if (const std::string error = platform::WritePngRGB(output, width, height, surface.ReadPixelsRGB());
      !error.empty()) {
    err << output << ": cannot write the picture: " << error << "\n";
    return 1;
  }
  return status;
}

}  // namespace vivovoz::tool
