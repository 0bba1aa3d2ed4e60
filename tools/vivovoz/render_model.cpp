/*
 * Draws a .geo or .raw model into a square PNG. RenderModel parses the arguments, turns a file URI
 * into a path, picks the format and reads the model into a mesh, which checks the file and
 * supplies the bounds for framing. The drawing functions then get the path and those bounds, not
 * the mesh. Wrong arguments return 2; a bad model, a missing OpenGL context or a failed write
 * returns 1.
 */
#include "tools/vivovoz/render_model.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/exception.h"
#include "platform/png_writer.h"
#include "tools/vivovoz/model_convert.h"
#include "tools/vivovoz/model_pictures.h"
#include "tools/vivovoz/program_model_reader.h"

namespace vivovoz::tool {

namespace {

constexpr const char* kUsage =
    "usage: vivovoz render model FILE [-s SIZE] [--double-sided] -o FILE.png\n"
    "Draws a .geo or .raw model headless into a SIZE x SIZE picture (default 256), framed on\n"
    "its bounding box, in the material Silver, lit as the program that reads it lights.\n"
    "FILE may be a file:// URI.\n"
    "  -s, --size N     picture width and height in pixels, 1 to 4096\n"
    "  --double-sided   .geo: draw every face from both sides, as some courtyard models are\n"
    "  -o FILE.png      output picture\n";

// ParseSize and its error message use this limit, but kUsage spells out 4096 by hand, so the two
// must change together.
constexpr int kMaxSize = 4096;

struct Options {
  std::string model;
  int size = 256;
  bool double_sided = false;
  std::string output;
};

// Returns 0 to 15 for a digit in either case, so 'F' gives 15, and -1 for other characters. The
// cast matters because std::tolower is undefined for negative char values.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<int> ParseSize(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxSize) return std::nullopt;
  return value;
}

// Fills `options` from `args`; returns the usage error, or an empty text.
std::string ParseArgs(const std::vector<std::string>& args, Options& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--double-sided") {
      options.double_sided = true;
    } else if (arg == "-s" || arg == "--size") {
      // has_value is tested first so that args[i + 1] is not read past the end; a missing size and
      // a bad one such as 0, 4097 or "256px" share one message.
      const std::optional<int> size = has_value ? ParseSize(args[i + 1]) : std::nullopt;
      if (!size) return arg + " needs a whole number from 1 to " + std::to_string(kMaxSize);
      options.size = *size;
      ++i;
    } else if (arg == "-o") {
      if (!has_value) return "-o needs a file";
      options.output = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short for this branch and is taken as a model name.
      return "unknown option '" + arg + "'";
    } else if (options.model.empty()) {
      options.model = arg;
    } else {
      return "unexpected argument '" + arg + "'";
    }
  }
  if (options.model.empty()) return "no model file given";
  if (options.output.empty()) return "no output file (-o FILE.png)";
  return {};
}

}  // namespace

std::string LocalPathOf(const std::string& file_or_uri) {
  constexpr std::string_view kScheme = "file://";
  // The length test keeps std::equal inside the argument. Only the argument is lowered, so kScheme
  // itself must stay in lower case.
  if (file_or_uri.size() < kScheme.size() ||
      !std::equal(kScheme.begin(), kScheme.end(), file_or_uri.begin(),
                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return file_or_uri.find("://") == std::string::npos ? file_or_uri : std::string();
  std::string_view rest = std::string_view(file_or_uri).substr(kScheme.size());
  // Removes the host but keeps the slash after it, because the next test requires a path that
  // starts with one.
  if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
  if (!rest.starts_with('/')) return {};  // another host
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both digits must be present: a trailing "%4" is refused, while "%41" gives 4 * 16 + 1 = 65,
    // the letter A.
    if (i + 2 >= rest.size() || HexDigit(rest[i + 1]) < 0 || HexDigit(rest[i + 2]) < 0) return {};
    path += static_cast<char>(HexDigit(rest[i + 1]) * 16 + HexDigit(rest[i + 2]));
    // The loop's own ++i takes the third step. Decoded characters are not decoded again, so
    // "%2541" yields "%41".
    i += 2;
  }
  return path;
}

int RenderModel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  Options options;
  if (const std::string problem = ParseArgs(args, options); !problem.empty()) {
    err << "vivovoz render model: " << problem << "\n" << kUsage;
    return 2;
  }
  const std::string file = LocalPathOf(options.model);
  // ParseArgs has already refused an empty model name, so an empty path here means a URI that
  // LocalPathOf turned down.
  if (file.empty()) {
    err << "vivovoz render model: " << options.model << ": not a local file\n";
    return 2;
  }
  const std::optional<convert::ModelFormat> format = convert::ModelFormatOf(file);
  // ModelFormatOf also knows .obj, which this command does not draw. The null test must precede
  // the dereference, and the code below relies on it.
  if (!format || *format == convert::ModelFormat::kObj) {
    err << "vivovoz render model: " << file << ": not a model file (.geo or .raw)\n";
    return 2;
  }
  if (options.double_sided && *format != convert::ModelFormat::kGeo) {
    err << "vivovoz render model: --double-sided applies to .geo files only\n";
    return 2;
  }

  std::vector<uint8_t> picture;
  try {
    // The programs' own parsers first: they name the file and line of a bad model.
    const convert::Mesh mesh = *format == convert::ModelFormat::kGeo ? convert::ReadGeoMesh(file) : convert::ReadRawMesh(file);
    // Both readers throw "no faces" rather than return an empty mesh, so there is at least one
    // face to measure.
    const ModelBounds bounds = BoundsOfFaces(mesh);
    picture = *format == convert::ModelFormat::kGeo
                  ? DrawGeoModelPicture(file, options.double_sided, options.size, bounds)
                  : DrawRawModelPicture(file, options.size, bounds);
  } catch (const platform::Exception& e) {
    err << e.File() << (e.Line() > 0 ? ":" + std::to_string(e.Line()) : "") << ": " << e.Message() << "\n";
    return 1;
  }
  // The drawing functions signal a missing context with an empty picture, not an exception, so
  // this must be checked before the pixels are written.
  if (picture.empty()) {
    err << "vivovoz render model: no OpenGL context could be created\n";
    return 1;
  }
  if (const std::string error = platform::WritePngRGB(options.output, options.size, options.size, picture);
      !error.empty()) {
    err << options.output << ": cannot write the picture: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vivovoz::tool
