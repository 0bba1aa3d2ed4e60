#pragma once
// The "c:\" drive of the original platform on this file system.
//
// The programs name their files as Windows paths ("c:\objects\models\Walls.geo") or bare names
// ("candle.raw"). NativePath turns such a name into a path here: a "c:" prefix is replaced by the
// data root, backslashes become slashes, and each path element that does not exist with its exact
// case is looked up case-insensitively in its folder, as the original file system matched names.
// Relative names stay relative to the working directory. It does not open anything.

#include <string>

namespace platform {

/// The folder that "c:\" stands for: $VIVOVOZ_DRIVE_C when set and non-empty, otherwise the
/// content folder beside the running executable (<exe dir>/../share/vivovoz/drive_c).
std::string DataRoot();

/// Overrides DataRoot() for this process (tests); an empty root restores the default rule.
void SetDataRootForTesting(const std::string& root);

/// The native path for a program's file name (see above). Never fails: a name that matches
/// nothing maps to its literal translation, so that opening it reports the proper error.
std::string NativePath(const std::string& program_name);

}  // namespace platform
