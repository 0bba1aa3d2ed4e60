#pragma once
// Opening a file for reading only when it is a regular file. FIFOs, devices, sockets and
// folders are refused at once: opening never waits for a FIFO's writer, and no read ever
// waits on one or runs on without end (as /dev/zero would).

#include <cstdint>
#include <string>

namespace platform {

/// A regular file open for reading, or why it is not. Closes its descriptor when destroyed.
class RegularFile {
 public:
  enum class Failure {
    kNone,        // open: Descriptor() reads the file
    kOpen,        // open() or fstat() failed; ErrorNumber() says why
    kFolder,      // a folder
    kNotRegular,  // a FIFO, device or socket
  };

  /// Opens `native_path` (following symbolic links) with O_NONBLOCK, so that a FIFO without a
  /// writer does not block, checks with fstat that the very file opened is regular, then
  /// clears O_NONBLOCK for ordinary blocking reads.
  static RegularFile Open(const std::string& native_path);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  Failure Failed() const { return failure_; }
  /// errno of the failed call for Failure::kOpen; 0 otherwise.
  int ErrorNumber() const { return error_number_; }
  /// The size fstat gave when the file was opened.
  std::uint64_t Size() const { return size_; }
  /// The descriptor, -1 unless open.
  int Descriptor() const { return fd_; }
  /// Hands the descriptor to the caller, who closes it from then on.
  int Release();

  /// Reads up to `count` bytes at the file position into `into`, again after a signal and
  /// until `count` bytes or the end of the file. Returns the number read, or -1 with errno set.
  long long ReadFully(void* into, std::uint64_t count);

 private:
  RegularFile() = default;

  int fd_ = -1;
  Failure failure_ = Failure::kNone;
  int error_number_ = 0;
  std::uint64_t size_ = 0;
};

}  // namespace platform
