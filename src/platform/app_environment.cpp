// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app_environment.h"

#include <QCoreApplication>

#include "core/file_lookup.h"

namespace kelvorn {

// Call after the QApplication exists, since Qt needs it here; toStdString gives the UTF-8 that
// Utf8ToPath takes.
std::filesystem::path ProgramDir() {
  return Utf8ToPath(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace kelvorn
