#pragma once
// Reading a BMP file from disk into a DecodedBmp.

#include <string>

#include "ruvodadi/bmp_decoder.h"

namespace ruvodadi {

/// Largest file read, in bytes: more than any picture within the decoder's limits needs.
inline constexpr long long kMaxBmpFileBytes = 512LL << 20;

/// Reads and decodes the file a program names ("c:\objects\textures\grass.bmp", "yum.BMP"),
/// opened through platform::NativePath. On failure the result's error says why: the file
/// cannot be opened, is not a regular file, is larger than kMaxBmpFileBytes, or the decoder's
/// reason. Never throws for a bad or missing file.
DecodedBmp ReadBmpFile(const std::string& program_name);

}  // namespace ruvodadi
