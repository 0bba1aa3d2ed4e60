#pragma once
// Following files on disk while a program runs: a FileWatch reports, on the GUI thread, which
// of its files changed. Editors save in two ways and both are seen: writing the file in place,
// and writing a new file that is then renamed over the old one. The folder of every file and
// the folder above it are watched as well, each file's identity (inode, size, times) is
// compared after a change, and after every change every watch is set afresh on what its path
// names now (the system's watch would go on following a file renamed away, a link's old target
// or a swapped-out folder). A check of the identities once a second catches what no watch
// announces (a folder further up swapped). Changes are gathered for a short quiet time, so one
// save that touches a file several times is reported once.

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
  /// How often the files' identities are compared with no sign of a change, in milliseconds.
  static constexpr int kPollMs = 1000;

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
  void Rearm();
  void Poll();
  void Report();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QTimer poll_;
  std::set<QString> folders_;              // every file's folder and the folder above it
  std::map<std::string, Identity> files_;  // path -> identity last reported
  std::set<std::string> touched_;          // paths the system named since the last report
};

}  // namespace platform
