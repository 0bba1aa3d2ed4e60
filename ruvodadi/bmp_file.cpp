/*
 * Loads a BMP in two reads, first the headers and then only as much more as MeasureBmp asks for,
 * and reports each failure through the error of the returned DecodedBmp.
 */
#include "ruvodadi/bmp_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/drive_mapping.h"
#include "platform/regular_file.h"

namespace ruvodadi {
namespace {

DecodedBmp Failure(std::string reason) {
  DecodedBmp result;
  result.error = std::move(reason);
  return result;
}

// Uses errno, so call it straight after the failed read.
DecodedBmp ReadFailure() { return Failure(std::string("cannot read the file: ") + std::strerror(errno)); }

}  // namespace

DecodedBmp ReadBmpFile(const std::string& program_name) {
  using platform::RegularFile;
  RegularFile file = RegularFile::Open(platform::NativePath(program_name));
  switch (file.Failed()) {
    case RegularFile::Failure::kNone: break;
    case RegularFile::Failure::kOpen:
      return Failure(std::string("cannot open the file: ") + std::strerror(file.ErrorNumber()));
    case RegularFile::Failure::kFolder:
    case RegularFile::Failure::kNotRegular: return Failure("not a regular file");
  }

  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(file.Size(), kBmpHeadBytes)));
  long long got = file.ReadFully(bytes.data(), bytes.size());
  if (got < 0) return ReadFailure();
  bytes.resize(static_cast<size_t>(got));  // a file that shrank since fstat: decode what is there
  const BmpExtent extent = MeasureBmp(bytes, file.Size());
  if (!extent.error.empty()) return Failure(extent.error);

  const size_t head = bytes.size();
  // A shorter head means the file has already ended. For 100 x 100 pixels at 24 bits with a pixel
  // offset of 54, the extent is 30054 and this reads 29916 more.
  if (head == kBmpHeadBytes && extent.bytes > head) {
    bytes.resize(static_cast<size_t>(extent.bytes));
    got = file.ReadFully(bytes.data() + head, extent.bytes - head);
    if (got < 0) return ReadFailure();
    // Drops the unfilled tail, so DecodeBmp sees truncated data instead of zeros posing as pixels.
    bytes.resize(head + static_cast<size_t>(got));
  }
  return DecodeBmp(bytes);
}

}  // namespace ruvodadi
