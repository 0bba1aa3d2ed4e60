#include "platform/qt/file_watch.h"

#include <sys/stat.h>

#include <QFileInfo>

namespace platform {

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] { Report(); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
    touched_.insert(path.toStdString());
    settle_.start();
  });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString&) { settle_.start(); });
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

FileWatch::Identity FileWatch::IdentityOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return {true, static_cast<long long>(info.st_ino), static_cast<long long>(info.st_size),
          info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
          info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
}

void FileWatch::Add(const std::string& path) {
  if (files_.count(path)) return;
  files_[path] = IdentityOf(path);
  // The file's folder, and the folder that holds it, so that a swapped folder is seen too.
  const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
  folders_.insert(folder);
  folders_.insert(QFileInfo(folder).absolutePath());
  Rearm();
  if (!poll_.isActive()) poll_.start();
}

void FileWatch::Clear() {
  settle_.stop();
  poll_.stop();
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  files_.clear();
  folders_.clear();
  touched_.clear();
}

void FileWatch::Rearm() {
  // The system's watch follows the file (or folder) a path named when it was set: after a
  // rename over the path, a link put in its place or a folder swapped, it follows the old one.
  // Setting every watch afresh makes each follow what its path names now.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  QStringList paths;
  for (const QString& folder : folders_)
    if (QFileInfo::exists(folder)) paths << folder;
  for (const auto& [path, identity] : files_)
    if (identity.exists) paths << QString::fromStdString(path);
  if (!paths.isEmpty()) watcher_.addPaths(paths);
}

void FileWatch::Poll() {
  for (const auto& [path, identity] : files_)
    if (IdentityOf(path) != identity) {
      Report();
      return;
    }
}

void FileWatch::Report() {
  std::vector<std::string> changed;
  for (auto& [path, identity] : files_) {
    const Identity now = IdentityOf(path);
    // A file the system reported is taken as changed even when its identity looks the same: a
    // rewrite of equal size within the file system's clock tick keeps every time stamp.
    if (now != identity || touched_.count(path)) changed.push_back(path);
    identity = now;
  }
  touched_.clear();
  Rearm();
  if (!changed.empty() && OnChanged) OnChanged(changed);
}

}  // namespace platform
