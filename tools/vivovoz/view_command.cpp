// `vivovoz view FILE`: a window that shows a model through the programs' own component and
// follows the file as it is edited.

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/message_box.h"
#include "platform/qt/application.h"
#include "platform/qt/desktop_identity.h"
#include "tools/vivovoz/subcommand.h"
#include "tools/vivovoz/view_renderer.h"
#include "tools/vivovoz/view_window.h"

namespace vivovoz::tool {

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: vivovoz view [OPTIONS] FILE\n\n"
         "Shows the model FILE (.geo, .raw or .obj) in a window, drawn by the programs' own\n"
         "component: .geo and .obj (as 'vivovoz convert' makes it a .geo) as the walk-through\n"
         "draws them, .raw as the inventory does, with the same lighting and materials.\n"
         "The model is framed on its bounding box.\n\n"
         "Options:\n"
         "  --double-sided     draw every face of a .geo model from both sides\n"
         "  --texture PICTURE  lay the .bmp picture PICTURE on the model\n"
         "  --material NAME    a material of the component's table (default Silver)\n\n"
         "Mouse: left drag orbits, middle or right drag pans, the wheel zooms.\n"
         "Keys: arrows orbit, + and - zoom, Home frames the model again, S switches flat and\n"
         "smooth shading, Print saves the view as a PNG in the pictures folder.\n"
         "Dropping a model file on the window opens it.\n\n"
         "The model and its picture are watched: a saved change shows at once, the camera\n"
         "stays. A model that does not load leaves the last good one on screen and its\n"
         "message (FILE:LINE: MESSAGE) in the status bar and on standard error.\n\n"
         "Exit codes: 0 ok (the window was closed), 1 no display to open a window on,\n"
         "2 bad usage.\n";
}

// Prints the reason before the full help, both on standard error, and returns the exit code so
// that callers can return the call itself.
int UsageError(const std::string& text) {
  std::cerr << "vivovoz view: " << text << "\n";
  PrintHelp(std::cerr);
  return kExitBadUsage;
}

// Lets RunView fail with an exit code of its own, since Qt aborts the process when it cannot start
// a platform plugin. QT_QPA_PLATFORM counts because it can select a plugin that needs no display
// server, such as offscreen. A variable that is set but empty counts as unset.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// Checks everything that needs no window first, so that bad usage is reported even where there is
// no display.
int RunView(const std::vector<std::string>& args) {
  if (WantsHelp(args)) {
    PrintHelp(std::cout);
    return kExitOk;
  }
  view::ViewOptions options;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--double-sided") {
      options.double_sided = true;
    } else if (arg == "--texture" || arg == "--material") {
      // The next word is taken as the value whatever it looks like, even when it starts with '-'.
      if (i + 1 == args.size()) return UsageError(arg + " needs a value");
      (arg == "--texture" ? options.texture : options.material) = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option '" + arg + "'");
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) return UsageError("give exactly one model FILE");
  options.file = files[0];
  const auto format = view::ViewedFormatOf(options.file);
  if (!format) return UsageError(options.file + ": not a model file (.geo, .raw or .obj)");
  // The allowed materials depend on the model's format, so the name can be checked only once FILE
  // is known, wherever --material stood. The default name goes through the same check.
  const std::vector<std::string> materials = view::MaterialNamesFor(*format);
  if (std::find(materials.begin(), materials.end(), options.material) == materials.end()) {
    std::string known;
    for (const std::string& name : materials) known += " " + name;
    return UsageError("no material '" + options.material + "' for this model; the materials are:" + known);
  }
  if (!HasDisplay()) {
    std::cerr << "vivovoz view: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)\n";
    return kExitBadFile;
  }

  // Qt keeps using argc and argv while the application object lives, so they are locals declared
  // before it. Only the program name is passed, so Qt never sees the user's arguments.
  int argc = 1;
  char program[] = "vivovoz";
  char* argv[] = {program, nullptr};
  platform::Application application(argc, argv);
  QApplication::setApplicationName("vivovoz");
  platform::SetDesktopIdentity("vivovoz-view");
  // The viewer reports into its status bar and on standard error, never in a modal box that
  // would stop it following the file.
  const auto to_stderr = [](const std::string& text) { std::cerr << text << std::endl; };
  // Installed before the window is built, so that reports made during its construction already go
  // to standard error.
  platform::SetMessageBoxHandler(to_stderr);
  platform::SetErrorReportHandler(to_stderr);
  // Widgets need an existing application object; declared after it, the window is also destroyed
  // before it.
  view::ViewWindow window(options);
  window.show();
  return application.Run();
}

}  // namespace

// A const object at namespace scope is local to its source file by default; the extern declaration
// in subcommand.h makes this one visible to the rest of the tool.
const Subcommand kViewCommand = {"view", "show a model in a window, reloading it as it changes", RunView};

}  // namespace vivovoz::tool
