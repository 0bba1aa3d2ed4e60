/*
 * Opens a path, keeps the descriptor only if it proves to be a regular file, and reads from it.
 * Open records the outcome in the object it returns; at most one object owns a descriptor, and
 * moving or Release leaves -1 behind so that it is not closed twice.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

RegularFile RegularFile::Open(const std::string& native_path) {
  RegularFile file;
  const int fd = ::open(native_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Opening a folder for reading succeeds on Linux; EISDIR comes only from odd file systems.
    file.failure_ = errno == EISDIR ? Failure::kFolder : Failure::kOpen;
    file.error_number_ = errno;
    return file;
  }
  file.fd_ = fd;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    file.failure_ = Failure::kOpen;
  } else if (S_ISDIR(st.st_mode)) {
    file.failure_ = Failure::kFolder;
  } else if (!S_ISREG(st.st_mode)) {
    file.failure_ = Failure::kNotRegular;
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) file.failure_ = Failure::kOpen;
    file.size_ = static_cast<std::uint64_t>(st.st_size);
  }
  if (file.failure_ != Failure::kNone) {
    // Saved before close, which may itself change errno; the value still comes from the fstat or
    // fcntl that failed.
    if (file.failure_ == Failure::kOpen) file.error_number_ = errno;
    ::close(std::exchange(file.fd_, -1));
  }
  return file;
}

// The member defaults have already set fd_ to -1, so the assignment finds nothing to close.
RegularFile::RegularFile(RegularFile&& other) noexcept { *this = std::move(other); }

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this == &other) return *this;
  if (fd_ >= 0) ::close(fd_);
  fd_ = std::exchange(other.fd_, -1);
  failure_ = other.failure_;
  error_number_ = other.error_number_;
  size_ = other.size_;
  return *this;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

int RegularFile::Release() { return std::exchange(fd_, -1); }

long long RegularFile::ReadFully(void* into, std::uint64_t count) {
  auto* at = static_cast<char*>(into);
  std::uint64_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd_, at + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    // The end of the file came before count bytes, so the caller gets a smaller number, not an
    // error.
    if (got == 0) break;
    done += static_cast<std::uint64_t>(got);
  }
  return static_cast<long long>(done);
}

}  // namespace platform
