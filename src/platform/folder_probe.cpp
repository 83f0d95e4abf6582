// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_probe.h"

#include <QDir>
#include <QTemporaryFile>

#include "core/file_lookup.h"

namespace kelvorn {

bool FolderAcceptsNewFiles(const std::filesystem::path& folder) {
  if (!DirectoryExists(folder)) return false;
  const QString dir = QString::fromStdString(PathToUtf8(folder));
  // Removed again when it goes out of scope.
  QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".kelvorn-probe-XXXXXX")));
  return probe.open();
}

}  // namespace kelvorn
