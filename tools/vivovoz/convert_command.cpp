// `vivovoz convert IN OUT`: a model from one format into another, or a picture into or out of
// the programs' BMP, chosen by the file endings.

#include <iostream>

#include "platform/exception.h"
#include "tools/vivovoz/model_convert.h"
#include "tools/vivovoz/polygon_split.h"
#include "tools/vivovoz/picture_convert.h"
#include "tools/vivovoz/subcommand.h"

namespace vivovoz::tool {

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: vivovoz convert IN OUT\n\n"
         "Converts a model between Wavefront OBJ (.obj), the walk-through's geometry models\n"
         "(.geo) and the inventory's triangle models (.raw), in any direction; the endings of IN\n"
         "and OUT choose the formats. The model looks in the programs as it does in the program\n"
         "that made the OBJ file: same handedness, the same side out (OBJ faces run\n"
         "counter-clockwise seen from outside).\n\n"
         "  .geo  keeps triangles and convex quadrilaterals; other faces are split into\n"
         "        triangles (concave ones along their own outline)\n"
         "  .raw  every face split into triangles\n"
         "  .obj  vertices and faces only\n\n"
         "OBJ normals, texture coordinates, groups and materials are not carried over: the\n"
         "programs give every face its own flat normal and fixed texture coordinates.\n"
         "Prints 'OUT: ok, N vertices, M faces' and notes faces it split. A bad input prints\n"
         "FILE:LINE: MESSAGE and writes nothing.\n\n"
         "Pictures: a picture in any format below into a .bmp texture (24 bits per pixel,\n"
         "uncompressed, the form the programs read), or a .bmp into any format below. BMP files\n"
         "are read as the programs read them. Pictures are opaque: transparency is dropped, with\n"
         "a warning. A .bmp whose width or height is not a power of two is written with a\n"
         "warning: OpenGL 1.1 cannot use it as a texture. Prints 'OUT: ok, W x H pixels'.\n"
         "  reads:  "
      << pictures::PictureFormatsText(false) << "\n  writes: " << pictures::PictureFormatsText(true)
      << "\n\nExit codes: 0 ok, 1 bad file, 2 bad usage.\n";
}

// Prints the message and then the whole help text to standard error, and hands back the exit code
// so that a caller can end with `return UsageError(...)`.
int UsageError(const std::string& text) {
  std::cerr << "vivovoz convert: " << text << "\n";
  PrintHelp(std::cerr);
  return kExitBadUsage;
}

int ReportError(const platform::Exception& e) {
  std::cerr << e.File();
  if (e.Line() > 0) std::cerr << ':' << e.Line();
  std::cerr << ": " << e.Message() << '\n';
  return kExitBadFile;
}

// Reached from RunConvert when neither name has a model ending. The three tests below refuse an
// unusable pair as bad usage (exit code 2) before ConvertPictureFile is called; what that call
// throws becomes a bad file (exit code 1).
int ConvertPicture(const std::string& in, const std::string& out) {
  if (!pictures::CanReadPicture(in)) return UsageError(in + ": not a picture format vivovoz can read");
  if (!pictures::CanWritePicture(out)) return UsageError(out + ": not a picture format vivovoz can write");
  // Refuses a pair in which neither name is a .bmp. Two .bmp names pass this test and go on to
  // ConvertPictureFile.
  if (!pictures::IsBmpFile(in) && !pictures::IsBmpFile(out))
    return UsageError("one of IN and OUT must be a .bmp file: pictures convert into or out of the programs' BMP");
  try {
    const pictures::ConvertedPicture picture = pictures::ConvertPictureFile(in, out);
    std::cout << out << ": ok, " << picture.width << " x " << picture.height << " pixels\n";
    // Warnings go to standard error and leave the exit code at 0, so standard output carries just
    // the result line.
    for (const std::string& warning : picture.warnings) std::cerr << warning << '\n';
    return kExitOk;
  } catch (const platform::Exception& e) {
    return ReportError(e);
  }
}

// Settles usage questions first, in the order help, options, number of files, formats, and then
// converts. Asking for help wins over any other mistake in the arguments.
int RunConvert(const std::vector<std::string>& args) {
  if (WantsHelp(args)) {
    PrintHelp(std::cout);
    return kExitOk;
  }
  // Options are looked for before the files are counted, so a lone "--fast" is reported as an
  // unknown option and not as a missing file. A single "-" is too short to match and counts as a
  // file name.
  for (const std::string& arg : args)
    if (arg.size() > 1 && arg[0] == '-') return UsageError("unknown option '" + arg + "'");
  if (args.size() != 2) return UsageError("give exactly two files, IN and OUT");
  const std::string& in = args[0];
  const std::string& out = args[1];
  const auto from = convert::ModelFormatOf(in);
  const auto to = convert::ModelFormatOf(out);
  // The picture route needs both names to lack a model ending. With a.bmp and b.obj, `to` is set,
  // so control falls through and IN is reported as not being a model file. Two names of no known
  // kind get that same message.
  if (!from && !to && (pictures::CanReadPicture(in) || pictures::CanWritePicture(out))) return ConvertPicture(in, out);
  if (!from) return UsageError(in + ": not a model file (.obj, .geo or .raw)");
  if (!to) return UsageError(out + ": not a model file (.obj, .geo or .raw)");
  // ConvertModelFile refuses equal formats too, but by throwing, which would end here as exit code
  // 1. Testing first makes it bad usage, exit code 2, with a message that names the shared ending.
  if (*from == *to) return UsageError("IN and OUT are both " + std::string(convert::ModelFormatExtension(*to)) +
                                      " files: nothing to convert");
  try {
    const convert::ConvertedModel model = convert::ConvertModelFile(in, out);
    std::cout << out << ": ok, " << model.vertices << " vertices, " << model.faces << " faces\n";
    // Fanned faces are also counted in split_faces, so a model with 3 split faces, 1 of them
    // fanned, prints both messages: a warning for 1 face and a note for 3. The test also keeps
    // first_fanned_line from being printed while it still holds its default 0.
    if (model.fanned_faces > 0)
      std::cerr << in << ':' << model.first_fanned_line << ": warning: " << model.fanned_faces
                << (model.fanned_faces == 1 ? " face" : " faces") << " (the first on this line) split as a fan from "
                << "its first corner: more than " << convert::kMaxEarClippedCorners << " corners, or more than "
                << convert::kEarClippingTestsPerCorner << " tests per corner to split along its outline; "
                << "a concave one draws wrongly\n";
    if (model.split_faces > 0)
      std::cout << in << ": note: " << model.split_faces << (model.split_faces == 1 ? " face" : " faces")
                << " split into triangles\n";
    return kExitOk;
  } catch (const platform::Exception& e) {
    return ReportError(e);
  }
}

}  // namespace

// The name must not exceed 10 characters: PrintUsage in main.cpp pads it with 10 minus its length,
// an unsigned subtraction. "convert" has 7 and gets 3 blanks.
const Subcommand kConvertCommand = {"convert", "convert a model (.obj, .geo, .raw) or a picture (to or from .bmp)",
                                    RunConvert};

}  // namespace vivovoz::tool
