#include "ruvodadi/bmp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/drive_mapping.h"

namespace ruvodadi {
namespace {

DecodedBmp Failure(std::string reason) {
  DecodedBmp result;
  result.error = std::move(reason);
  return result;
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

DecodedBmp ReadBmpFile(const std::string& program_name) {
  FileDescriptor file(::open(platform::NativePath(program_name).c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return Failure(std::string("cannot open the file: ") + std::strerror(errno));
  struct stat st;
  if (::fstat(file.get(), &st) != 0) return Failure(std::string("cannot read the file: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Failure("not a regular file");
  if (st.st_size > kMaxBmpFileBytes)
    return Failure("the file has " + std::to_string(st.st_size) + " bytes, more than a picture within the limits needs");

  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure(std::string("cannot read the file: ") + std::strerror(errno));
    if (n == 0) break;  // the file shrank while being read: decode what is there
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return DecodeBmp(bytes);
}

}  // namespace ruvodadi
