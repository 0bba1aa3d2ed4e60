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
  const QString file = QString::fromStdString(path);
  const QString folder = QFileInfo(file).absolutePath();
  if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  if (QFileInfo::exists(file)) watcher_.addPath(file);
}

void FileWatch::Clear() {
  settle_.stop();
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  files_.clear();
  touched_.clear();
}

void FileWatch::Report() {
  std::vector<std::string> changed;
  const QStringList followed = watcher_.files();
  for (auto& [path, identity] : files_) {
    const Identity now = IdentityOf(path);
    // A file the system reported is taken as changed even when its identity looks the same: a
    // rewrite of equal size within the file system's clock tick keeps every time stamp.
    if (now != identity || touched_.count(path)) changed.push_back(path);
    identity = now;
    // After a rename over it (or a delete and a new write) the old path is no longer followed.
    const QString file = QString::fromStdString(path);
    if (now.exists && !followed.contains(file)) watcher_.addPath(file);
  }
  touched_.clear();
  if (!changed.empty() && OnChanged) OnChanged(changed);
}

}  // namespace platform
