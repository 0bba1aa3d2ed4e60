#include "platform/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Writes all of `bytes` to `fd`, resuming after interruptions and short writes.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

// Closes `fd`; its error when the close fails (a delayed write error shows up here).
int CloseChecked(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

// A device, FIFO or socket: written in place, every step checked.
int WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  const int close_error = CloseChecked(fd);
  return error ? error : close_error;
}

// The temporary file's name: hidden, beside `target`, unique to this process and call.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
}

// Puts the finished temporary file in the target's place: replacing it, or only when there is
// none (a hard link fails on an existing name; file systems without links get a rename that
// refuses to replace).
int PutInPlace(const std::string& temporary, const std::string& target, ExistingFile existing) {
  if (existing == ExistingFile::kReplace) return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
  if (::link(temporary.c_str(), target.c_str()) == 0) {
    ::unlink(temporary.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view bytes, ExistingFile existing) {
  if (path.empty()) return ENOENT;
  std::string target = path;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && existing == ExistingFile::kKeep) return EEXIST;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(path, bytes);
  // A file its owner made read-only is not replaced behind its back (the rename would allow it).
  if (exists && ::access(path.c_str(), W_OK) != 0) return errno;
  if (exists) {
    // Through a link to the file it names, so that the link stays a link.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      char* resolved = ::realpath(path.c_str(), nullptr);
      if (!resolved) return errno;
      target = resolved;
      std::free(resolved);
    }
  }

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  int error = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
  if (!error) error = WriteAll(fd, bytes);
  // On the disk before the rename, so that a crash leaves the old file or the new one, whole.
  if (!error && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  const int close_error = CloseChecked(fd);
  if (!error) error = close_error;
  if (!error) error = PutInPlace(temporary, target, existing);
  if (error) ::unlink(temporary.c_str());
  return error;
}

std::string WriteErrorText(int error) { return std::strerror(error); }

}  // namespace platform
