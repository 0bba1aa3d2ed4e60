#pragma once
// Reading a BMP file from disk into a DecodedBmp.

#include <string>

#include "ruvodadi/bmp_decoder.h"

namespace ruvodadi {

/// Reads and decodes the file a program names ("c:\objects\textures\grass.bmp", "yum.BMP"),
/// opened through platform::NativePath. The headers are read and checked first; then only the
/// bytes they call for (MeasureBmp), so neither a huge file nor a picture its file cannot
/// describe costs more than its headers. On failure the result's error says why: the file
/// cannot be opened, is not a regular file (a folder, FIFO or device, refused without waiting
/// on it), or the decoder's reason. Never throws for a bad or missing file.
DecodedBmp ReadBmpFile(const std::string& program_name);

}  // namespace ruvodadi
