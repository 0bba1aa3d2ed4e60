/*
 * Draws one inventory item off screen through the inventory's own view code and saves the last
 * frame as a PNG. RenderInventory turns the arguments into Options, enters the content folder,
 * sets up the view, loads the models, draws the frames and reads the pixels back. The working
 * directory and the message box handler belong to the whole process, so a RenderScope holds their
 * former values and puts them back when the function returns.
 */
#include "tools/vivovoz/render_inventory.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <optional>

#include "component/RVX_Vivovoz.h"
#include "inventory/item_scene.h"
#include "inventory/item_view.h"
#include "platform/egl_surface.h"
#include "platform/message_box.h"
#include "platform/png_writer.h"

namespace vivovoz_tool {

namespace {

constexpr const char* kUsage =
    "usage: vivovoz render inventory --item N [--frames K] [--size WxH] [--content DIR] -o FILE.png\n"
    "  --item N       item index (0 to 5 draw an item; others only the background)\n"
    "  --frames K     draw K frames (default 1) and write the last; the item turns 10 degrees a frame\n"
    "  --size WxH     picture size (default 378x382)\n"
    "  --content DIR  models and textures (default <exe dir>/../share/vivovoz/inventory)\n"
    "  -o FILE.png    output picture\n";

struct Options {
  int item = 0;
  int frames = 1;
  int width = 378, height = 382;
  std::string content;
  std::string output;
};

// Accepts the text only if the number uses all of it: "12" gives 12, while "12x", "+5", an empty
// text and a value too large for int give nullopt.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An executable /opt/bin/vivovoz gives /opt/bin/../share/vivovoz/inventory. If the link cannot be
// read, exe stays empty and the result is relative to the working directory.
std::string DefaultContentDir() {
  std::error_code ignored;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return (exe.parent_path() / ".." / "share" / "vivovoz" / "inventory").string();
}

// Fills `options` from `args`; returns the usage error, or an empty text.
std::string ParseArgs(const std::vector<std::string>& args, Options& options) {
  // Tells a missing --item from `--item 0`, since 0 is also the default in Options.
  bool have_item = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Each option here takes a value, so this test comes before the name is looked at; an unknown
    // word in last place is therefore reported as missing its value.
    if (i + 1 >= args.size()) return "missing value after " + name;
    const std::string& value = args[++i];
    if (name == "--item") {
      const auto n = ParseInt(value);
      if (!n) return "--item needs an integer, not '" + value + "'";
      options.item = *n;
      have_item = true;
    } else if (name == "--frames") {
      const auto n = ParseInt(value);
      if (!n || *n < 1) return "--frames needs a whole number of at least 1, not '" + value + "'";
      options.frames = *n;
    } else if (name == "--size") {
      // "378x382" splits at the first x into 378 and 382. Without an x both sides become nullopt,
      // and "1x2x3" fails because ParseInt refuses "2x3".
      const auto x = value.find('x');
      const auto w = x == std::string::npos ? std::nullopt : ParseInt(value.substr(0, x));
      const auto h = x == std::string::npos ? std::nullopt : ParseInt(value.substr(x + 1));
      if (!w || !h || *w < 1 || *h < 1 || *w > 8192 || *h > 8192)
        return "--size needs WxH with sides from 1 to 8192, not '" + value + "'";
      options.width = *w;
      options.height = *h;
    } else if (name == "--content") {
      options.content = value;
    } else if (name == "-o") {
      options.output = value;
    } else {
      return "unknown option " + name;
    }
  }
  if (!have_item) return "--item is required";
  if (options.output.empty()) return "-o FILE.png is required";
  return {};
}

// Restores the working directory and the message handler when the render ends.
class RenderScope {
 public:
  // The handler keeps a reference to `err`, so the stream must outlive this object. The directory
  // is saved first: if current_path() throws, the handler has not been replaced yet.
  explicit RenderScope(std::ostream& err)
      : previous_dir_(std::filesystem::current_path()),
        previous_handler_(platform::SetMessageBoxHandler(
            [&err](const std::string& text) { err << "vivovoz render inventory: message: " << text << "\n"; })) {}
  // Uses the error_code overload so that a former directory that has since vanished does not throw
  // out of the destructor.
  ~RenderScope() {
    std::error_code ignored;
    std::filesystem::current_path(previous_dir_, ignored);
    platform::SetMessageBoxHandler(previous_handler_);
  }
  RenderScope(const RenderScope&) = delete;
  RenderScope& operator=(const RenderScope&) = delete;

 private:
  std::filesystem::path previous_dir_;
  platform::MessageBoxHandler previous_handler_;
};

}  // namespace

int RenderInventory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kUsage;
    return 0;
  }
  Options options;
  if (const std::string problem = ParseArgs(args, options); !problem.empty()) {
    err << "vivovoz render inventory: " << problem << "\n" << kUsage;
    return 2;
  }
  if (options.content.empty()) options.content = DefaultContentDir();
  // Resolved before the working directory changes; otherwise a relative name such as item.png
  // would land in the content folder.
  const std::string output = std::filesystem::absolute(options.output).string();

  // Must exist before the folder is entered, so that it saves the caller's directory. Being
  // declared before `surface` and `rvx`, it is destroyed after them.
  RenderScope scope(err);
  std::error_code entered;
  std::filesystem::current_path(options.content, entered);
  if (entered) {
    err << "vivovoz render inventory: cannot enter the content folder " << options.content << ": "
        << entered.message() << "\n";
    return 1;
  }

  platform::EglSurface surface(options.width, options.height);
  vivovoz::RAVAZazidez rvx(surface);
  rvx.SetBack_Red(0.55f);
  rvx.SetBack_Green(0.7f);
  rvx.SetBack_Blue(0.8f);
  inventory::ShownItem shown;
  inventory::StartItemView(rvx, shown, {0, 0, options.width, options.height});
  if (!surface.HasContext()) {
    err << "vivovoz render inventory: no OpenGL context\n";
    return 1;
  }
  inventory::LoadItemModels(rvx);
  // Set after StartItemView, which is also given `shown`, so the requested index is the one that
  // DrawItem receives.
  shown.ItemIndex = options.item;
  // Earlier frames are drawn too because the spin builds up from frame to frame: with --frames 4
  // the written picture shows the item at 30 degrees.
  for (int frame = 0; frame < options.frames; ++frame) {
    rvx.ClearScene();
    inventory::DrawItem(rvx, shown.ItemIndex, shown.SpinAngle);
    rvx.SwapBuffer();
  }
  // WritePngRGB reports failure as a text; an empty one means the picture was written.
  if (const std::string error = platform::WritePngRGB(output, options.width, options.height, surface.ReadPixelsRGB());
      !error.empty()) {
    err << output << ": cannot write the picture: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vivovoz_tool
