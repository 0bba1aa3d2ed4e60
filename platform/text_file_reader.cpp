#include "platform/text_file_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/drive_mapping.h"
#include "platform/exception.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// A buffer's room for the bytes a refill keeps, before the block read after them. Buffered
// refills with fewer than half a block unread; the other refills keep at most a cut line, its
// next byte and a CR's line feed.
constexpr std::size_t kKeepRoom = kBlockSize / 2;
constexpr std::size_t kBufferSize = kKeepRoom + kBlockSize;
constexpr unsigned char kEndOfFileMark = 26;
static_assert(TextFileReader::kLongestLine + 2 <= kKeepRoom);
static_assert(TextFileReader::kLongestToken < TextFileReader::kLongestLine);

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// Where ReadLine and SkipLine stop: a line end or the end-of-file mark.
bool IsLineStop(char c) { return IsLineEnd(c) || static_cast<unsigned char>(c) == kEndOfFileMark; }

// The offset of the first line end or end-of-file mark in p[from, stop), or `stop` when there
// is none. Looks at eight bytes at a time: a line's bytes are nearly all above the mark's code,
// and a word with none below it holds no stop; a word with one (a tab, say) is looked at byte
// by byte.
std::size_t FindLineStop(const char* p, std::size_t from, std::size_t stop) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighBits = 0x8080808080808080;
  std::size_t n = from;
  while (n + 8 <= stop) {
    uint64_t word;
    std::memcpy(&word, p + n, 8);
    // Nonzero exactly when some byte of the word is below kEndOfFileMark + 1.
    if (((word - kOnes * (kEndOfFileMark + 1)) & ~word & kHighBits) == 0) {
      n += 8;
      continue;
    }
    for (const std::size_t word_end = n + 8; n < word_end; ++n)
      if (IsLineStop(p[n])) return n;
  }
  while (n < stop && !IsLineStop(p[n])) ++n;
  return n;
}

std::string IoErrorText(int error_number) { return "I/O error " + std::to_string(error_number); }

// One read of up to `size` bytes from `fd`: the bytes read, 0 at the end of the file, or -errno.
ssize_t ReadBlock(int fd, char* into, std::size_t size) {
  ssize_t got;
  do {
    got = ::read(fd, into, size);
  } while (got < 0 && errno == EINTR);
  return got < 0 ? -errno : got;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The run-time library's text for a failed open of `path` with `error_number`.
std::string OpenErrorText(int error_number, const std::string& path) {
  switch (error_number) {
    case ENOENT:
      return IsFolder(ParentFolder(path)) ? "File not found" : "Invalid filename";
    case ENOTDIR:
      return "Invalid filename";
    case EACCES:
    case EPERM:
    case EISDIR:
      return "File access denied";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    default:
      return IoErrorText(error_number);
  }
}

}  // namespace

// A thread that reads one block at a time from the file into the buffer it is given, while the
// reader's caller works through the block before. The reader's own thread takes each block with
// Wait and asks for the next with Start; a read is always under way between the two.
class TextFileReader::ReadAhead {
 public:
  /// Starts the thread (throws std::system_error when it cannot) and the read of `size` bytes
  /// into `into`.
  ReadAhead(int fd, char* into, std::size_t size) : fd_(fd), into_(into), size_(size), thread_([this] { Run(); }) {}

  /// Waits for the read under way to end, then ends the thread.
  ~ReadAhead() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  /// Waits for the read under way: the bytes read, 0 at the end of the file, or -errno.
  ssize_t Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return read_ended_; });
    read_ended_ = false;
    return result_;
  }

  /// Starts reading up to `size` bytes into `into`. Only after Wait.
  void Start(char* into, std::size_t size) {
    {
      std::lock_guard lock(mutex_);
      into_ = into;
      size_ = size;
      read_asked_ = true;
    }
    changed_.notify_all();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || read_asked_; });
      if (read_asked_) {
        read_asked_ = false;
        lock.unlock();
        const ssize_t got = ReadBlock(fd_, into_, size_);
        lock.lock();
        result_ = got;
        read_ended_ = true;
        changed_.notify_all();
      } else {
        return;
      }
    }
  }

  const int fd_;
  std::mutex mutex_;
  std::condition_variable changed_;
  char* into_;
  std::size_t size_;
  bool read_asked_ = true;  // the first read starts with the thread
  bool read_ended_ = false;
  bool stopping_ = false;
  ssize_t result_ = 0;
  std::thread thread_;  // last: it starts once everything above is set
};

TextFileReader TextFileReader::Open(const std::string& program_name) {
  return OpenNative(NativePath(program_name), program_name);
}

TextFileReader TextFileReader::OpenNative(const std::string& native_path, const std::string& name) {
  RegularFile file = RegularFile::Open(native_path);
  switch (file.Failed()) {
    case RegularFile::Failure::kNone:
      break;
    case RegularFile::Failure::kOpen:
      throw Exception(OpenErrorText(file.ErrorNumber(), native_path), name);
    case RegularFile::Failure::kFolder:
      throw Exception("File access denied", name);
    case RegularFile::Failure::kNotRegular:
      throw Exception("not a regular file", name);
  }
  const std::size_t size = static_cast<std::size_t>(file.Size());
  return TextFileReader(file.Release(), name, size);
}

TextFileReader TextFileReader::FromMemory(std::string_view bytes, std::string name) {
  return TextFileReader(bytes, std::move(name));
}

TextFileReader::TextFileReader(int fd, std::string name, std::size_t file_size)
    : name_(std::move(name)),
      fd_(fd),
      buffer_(new char[kBufferSize]),
      cur_(buffer_.get()),
      end_(buffer_.get()),
      file_size_(file_size) {}

TextFileReader::TextFileReader(std::string_view bytes, std::string name)
    : name_(std::move(name)),
      cur_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      file_size_(bytes.size()),
      bytes_loaded_(bytes.size()) {}

TextFileReader::TextFileReader(TextFileReader&& other) noexcept { *this = std::move(other); }

TextFileReader& TextFileReader::operator=(TextFileReader&& other) noexcept {
  if (this == &other) return *this;
  Close();
  name_ = std::move(other.name_);
  fd_ = std::exchange(other.fd_, -1);
  buffer_ = std::move(other.buffer_);
  spare_ = std::move(other.spare_);
  ahead_ = std::move(other.ahead_);
  cut_ = std::move(other.cut_);
  cur_ = std::exchange(other.cur_, nullptr);
  end_ = std::exchange(other.end_, nullptr);
  file_size_ = other.file_size_;
  bytes_loaded_ = other.bytes_loaded_;
  line_ = other.line_;
  return *this;
}

TextFileReader::~TextFileReader() { Close(); }

void TextFileReader::Close() {
  ahead_.reset();  // its thread may be reading from fd_
  spare_.reset();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TextFileReader::Refill() {
  if (fd_ < 0) return false;
  const std::size_t kept = static_cast<std::size_t>(end_ - cur_);
  ssize_t got;
  if (ahead_) {
    got = ahead_->Wait();
    if (got > 0) {
      std::memcpy(spare_.get() + kKeepRoom - kept, cur_, kept);
      std::swap(buffer_, spare_);
    }
  } else {
    char* const kept_at = buffer_.get() + kKeepRoom - kept;
    std::memmove(kept_at, cur_, kept);
    cur_ = kept_at;
    end_ = kept_at + kept;
    got = ReadBlock(fd_, buffer_.get() + kKeepRoom, kBlockSize);
  }
  if (got <= 0) {
    // After a failed read the next refill reads for itself; after the end of the file nothing
    // more will come, and later calls need no system call.
    ahead_.reset();
    if (got < 0) throw Exception(IoErrorText(static_cast<int>(-got)), name_, line_);
    Close();
    return false;
  }
  cur_ = buffer_.get() + kKeepRoom - kept;
  end_ = buffer_.get() + kKeepRoom + got;
  bytes_loaded_ += static_cast<std::size_t>(got);
  StartReadAhead();
  return true;
}

void TextFileReader::StartReadAhead() {
  if (ahead_) {
    ahead_->Start(spare_.get() + kKeepRoom, kBlockSize);
    return;
  }
  if (bytes_loaded_ >= file_size_) return;  // the next read will most likely find the end
  try {
    spare_.reset(new char[kBufferSize]);
    ahead_ = std::make_unique<ReadAhead>(fd_, spare_.get() + kKeepRoom, kBlockSize);
  } catch (const std::system_error&) {
    spare_.reset();  // no thread to be had: each refill reads for itself
  }
}

void TextFileReader::ConsumeLineEnd() {
  ++line_;
  const char c = *cur_++;
  if (c == '\r' && (cur_ < end_ || Refill()) && *cur_ == '\n') ++cur_;
}

bool TextFileReader::SkipBlanks() {
  for (;;) {
    if (cur_ == end_ && !Refill()) return false;
    const auto c = static_cast<unsigned char>(*cur_);
    if (c > ' ') return true;
    if (c == kEndOfFileMark) return false;
    if (IsLineEnd(static_cast<char>(c)))
      ConsumeLineEnd();
    else
      ++cur_;
  }
}

bool TextFileReader::AtEof() {
  if (cur_ == end_ && !Refill()) return true;
  return static_cast<unsigned char>(*cur_) == kEndOfFileMark;
}

std::string_view TextFileReader::ReadToken() {
  if (!SkipBlanks()) return {};
  std::size_t n = 0;
  for (;;) {
    while (n <= kLongestToken && cur_ + n < end_ && static_cast<unsigned char>(cur_[n]) > ' ') ++n;
    if (n > kLongestToken || cur_ + n < end_ || !Refill()) break;
  }
  if (n <= kLongestToken) {
    const std::string_view token(cur_, n);
    cur_ += n;
    return token;
  }
  // Too long for any caller: keep a cut copy (the skipping below refills the buffer).
  cut_.assign(cur_, n);
  cur_ += n;
  for (;;) {
    while (cur_ < end_ && static_cast<unsigned char>(*cur_) > ' ') ++cur_;
    if (cur_ < end_ || !Refill()) break;
  }
  return cut_;
}

std::string_view TextFileReader::ReadLine() {
  std::size_t n = 0;
  for (;;) {
    n = FindLineStop(cur_, n, std::min(static_cast<std::size_t>(end_ - cur_), kLongestLine + 1));
    if (n > kLongestLine) break;
    // A CR at the end of the buffer needs the next byte to know whether an LF belongs to it;
    // refilling here keeps the line's bytes in place for the view returned below.
    const bool need_more = cur_ + n == end_ || (cur_[n] == '\r' && cur_ + n + 1 == end_);
    if (!need_more || !Refill()) break;
  }
  if (n > kLongestLine) {
    // Keep a cut copy (skipping the rest refills the buffer).
    cut_.assign(cur_, kLongestLine);
    cur_ += n;
    SkipLine();
    return cut_;
  }
  const std::string_view line(cur_, n);
  const char* p = cur_ + n;
  if (p < end_ && IsLineEnd(*p)) {
    ++line_;
    if (*p++ == '\r' && p < end_ && *p == '\n') ++p;
  }
  cur_ = p;
  return line;
}

void TextFileReader::SkipLine() {
  for (;;) {
    if (cur_ == end_ && !Refill()) return;
    cur_ += FindLineStop(cur_, 0, static_cast<std::size_t>(end_ - cur_));
    if (cur_ == end_) continue;  // the line goes on in the next block
    if (IsLineEnd(*cur_)) ConsumeLineEnd();
    return;  // after the line end, or at the end-of-file mark
  }
}

std::string TextFileReader::ReadRest() {
  std::string rest;
  do {
    rest.append(cur_, end_);
    cur_ = end_;
  } while (Refill());
  return rest;
}

std::string_view TextFileReader::Buffered() {
  if (static_cast<std::size_t>(end_ - cur_) < kKeepRoom) Refill();
  return {cur_, static_cast<std::size_t>(end_ - cur_)};
}

void TextFileReader::Skip(std::size_t bytes, int line_ends) {
  cur_ += bytes;
  line_ += line_ends;
}

std::size_t TextFileReader::RemainingBytesBound() const {
  const std::size_t consumed = bytes_loaded_ - static_cast<std::size_t>(end_ - cur_);
  return consumed < file_size_ ? file_size_ - consumed : 0;
}

}  // namespace platform
