#pragma once
// Following files on disk while a program runs: a FileWatch reports, on the GUI thread, which
// of its files changed. Editors save in two ways and both are seen: writing the file in place,
// and writing a new file that is then renamed over the old one (after which the system's
// watcher no longer follows the old path). The folder of every file is watched as well, each
// file's identity (inode, size, times) is compared after a change, and a file that went away
// and came back is watched again. Changes are gathered for a short quiet time, so one save that
// touches a file several times is reported once.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

class FileWatch : public QObject {
 public:
  /// Quiet time after the last sign of a change before it is reported, in milliseconds.
  static constexpr int kSettleMs = 100;

  explicit FileWatch(QObject* parent = nullptr);

  /// Follows the file at native path `path` (which need not exist yet); a path already
  /// followed is left as it is.
  void Add(const std::string& path);
  /// Stops following every file.
  void Clear();

  /// Called with the paths (as given to Add) whose file changed, appeared or went away.
  std::function<void(const std::vector<std::string>& changed)> OnChanged;

 private:
  struct Identity {
    bool exists = false;
    long long inode = 0, size = 0, modified_ns = 0, changed_ns = 0;
    bool operator==(const Identity&) const = default;
  };
  static Identity IdentityOf(const std::string& path);
  void Report();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  std::map<std::string, Identity> files_;  // path -> identity last reported
  std::set<std::string> touched_;          // paths the system named since the last report
};

}  // namespace platform
