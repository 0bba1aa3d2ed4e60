#pragma once
// A text file read the way the platform's run-time library reads text files, for the model
// loaders:
//   - a line ends at a carriage return, and a line feed right after it belongs to the same line
//     end; a line feed on its own also ends a line (so CRLF, CR-only and LF-only files read alike);
//   - byte 26 (Ctrl-Z) ends the file wherever it stands and is never passed;
//   - a number token is sought across line ends: every byte at or below the space code before
//     it is skipped, and the token is the run of bytes above the space code that follows;
//   - at the end of the file a sought token is empty (the caller reads it as 0).
// The file is read in blocks of fixed size through a cursor; tokens and lines are handed out as
// views into the block buffer. A file of more than one block is read a block ahead on a thread
// of the reader's own, while the caller works through the block before. Memory stays fixed
// whatever the file holds: a token or a line longer than the longest one a caller can use comes
// back cut (see kLongestToken and kLongestLine). It only reads: number conversion is the
// caller's business.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TextFileReader {
 public:
  /// Tokens longer than this are cut (see ReadToken).
  static constexpr std::size_t kLongestToken = 4096;
  /// Lines longer than this are cut (see ReadLine).
  static constexpr std::size_t kLongestLine = std::size_t{1} << 16;

  /// Opens the program's file name `program_name` (mapped through NativePath) for reading.
  /// Throws platform::Exception with File() = program_name and Line() = 0 when it cannot be
  /// opened: "File not found" (no such file in an existing folder), "Invalid filename" (a folder
  /// of the path does not exist), "File access denied" (refused, or a folder), "not a regular
  /// file" (a FIFO, device or socket: refused at once, never waited on), "Too many open files",
  /// or "I/O error %d" with errno for anything else.
  static TextFileReader Open(const std::string& program_name);

  /// As Open, for a path that is already native (used unchanged); `name` is the file name the
  /// errors carry.
  static TextFileReader OpenNative(const std::string& native_path, const std::string& name);

  /// Reads `bytes` as the whole content of a file called `name`. The bytes are not copied and
  /// must outlive the reader. Never fails.
  static TextFileReader FromMemory(std::string_view bytes, std::string name);

  TextFileReader(TextFileReader&& other) noexcept;
  TextFileReader& operator=(TextFileReader&& other) noexcept;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;
  /// Closes the file.
  ~TextFileReader();

  /// The file name errors carry.
  const std::string& Name() const { return name_; }

  /// 1-based number of the line the cursor is on.
  int Line() const { return line_; }

  /// True at the end of the data or at a byte 26.
  bool AtEof();

  /// Skips bytes at or below the space code (line ends included), then returns the run of bytes
  /// above the space code. Empty at the end of the file. The view stays valid until the next
  /// call on this reader. A token longer than kLongestToken comes back as its first
  /// kLongestToken + 1 bytes (the rest of it is skipped): longer than any token a caller takes,
  /// so the caller sees it is too long.
  std::string_view ReadToken();

  /// Returns the rest of the current line without its line end and moves past the line end.
  /// Empty at the end of the file; stops before a byte 26. Valid until the next call. Of a line
  /// longer than kLongestLine only the first kLongestLine bytes come back; the rest of it is
  /// skipped.
  std::string_view ReadLine();

  /// Skips the rest of the current line and its line end.
  void SkipLine();

  /// Returns every byte from the cursor to the end of the data as stored (line ends and byte
  /// 26 included), for callers that read the whole file in another syntax.
  std::string ReadRest();

  /// The unread bytes held in memory, from the cursor on. When fewer than half a block (of 1 MiB)
  /// are held, more are read first: a block more, or up to the end of the data. Lets a caller
  /// that recognises whole records in the bytes read them in bulk (and on several threads), then
  /// move past them with Skip. Valid until the next call on this reader.
  std::string_view Buffered();

  /// Moves the cursor `bytes` bytes on, counting `line_ends` lines: the bytes and the line ends
  /// the reader's own calls would have passed over them. `bytes` is at most Buffered().size().
  void Skip(std::size_t bytes, int line_ends);

  /// The bytes left to read, counted from the file's size when it was opened (exact for
  /// memory). Lets callers bound what they allocate from a count.
  std::size_t RemainingBytesBound() const;

  // Read failures after opening throw platform::Exception("I/O error %d", Name(), Line()).

 private:
  TextFileReader(int fd, std::string name, std::size_t file_size);
  TextFileReader(std::string_view bytes, std::string name);

  class ReadAhead;

  // Puts the unread bytes [cur_, end_) right before the next block of the file, in one of the
  // buffers. False when no byte was added (end of data). Views handed out before are
  // invalidated. At most a cut line (and a CR) is kept, so the buffers never have to grow.
  bool Refill();
  // Reads the next block into spare_ on the read-ahead thread, starting that thread first if
  // the file is worth it. Without a thread the next Refill reads for itself.
  void StartReadAhead();
  // At a CR or LF: passes the line end (CR, CR LF or LF) and counts the line.
  void ConsumeLineEnd();
  // Skips bytes at or below the space code; false at the end of the file.
  bool SkipBlanks();
  void Close();

  std::string name_;
  int fd_ = -1;                      // -1 for memory content and after the end of the file
  // File mode only: room for the bytes kept at a refill, then a block.
  std::unique_ptr<char[]> buffer_;
  // Reading ahead only: the buffer the next block is read into, laid out as buffer_.
  std::unique_ptr<char[]> spare_;
  std::unique_ptr<ReadAhead> ahead_;  // null while the file is read without a thread
  std::string cut_;                  // the kept part of the last cut token or line
  const char* cur_ = nullptr;
  const char* end_ = nullptr;
  std::size_t file_size_ = 0;        // at opening
  std::size_t bytes_loaded_ = 0;     // bytes read into the buffer so far
  int line_ = 1;
};

}  // namespace platform
