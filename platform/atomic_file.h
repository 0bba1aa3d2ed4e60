#pragma once
// Writing a whole file so that it is never left half-written: the bytes go to a temporary file
// beside the target, which is flushed to the disk, closed with its errors checked and only then
// renamed over the target. On any failure the target is as it was and the temporary file is gone.
//
// A target that exists and is no regular file (a device such as /dev/null or /dev/full, a FIFO)
// cannot be replaced by a rename; it is written directly, with every write and the close checked.
// A target that is a symbolic link keeps its link: the file it points to is replaced. An existing
// file this process may not write is refused (EACCES), as an in-place write would be, though
// the folder would allow the rename. A replaced file is a new file: other hard links to the
// old one keep the old content.

#include <string>
#include <string_view>

namespace platform {

/// What to do when the target already exists.
enum class ExistingFile {
  kReplace,  // replace it, whole, in one step
  kKeep,     // leave it alone and fail with EEXIST
};

/// Writes `bytes` as the whole content of `path`. A new file gets the mode 0666 less the umask;
/// a replaced one keeps its mode. Returns 0 when the file holds `bytes`, else the errno value of
/// the step that failed (EEXIST for an existing target with ExistingFile::kKeep).
int WriteFileAtomically(const std::string& path, std::string_view bytes,
                        ExistingFile existing = ExistingFile::kReplace);

/// The reason for an errno value returned by WriteFileAtomically, for messages
/// ("No space left on device").
std::string WriteErrorText(int error);

}  // namespace platform
