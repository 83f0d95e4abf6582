// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <stdexcept>

#include "platform/application.h"

namespace kelvorn {

namespace {

NetworkLayer* Load() {
  // Beside the program (the build folder, the Windows folder), in its "lib"
  // folder (installed on Linux); else by its plain name, which also finds
  // the copy a test program is linked with.
  const QString file = QStringLiteral(KELVORN_NET_LIBRARY_FILE);
  const QDir program(QCoreApplication::applicationDirPath());
  QLibrary library;
  for (const QString& path : {program.filePath(file), QDir(program.filePath(QStringLiteral("lib"))).filePath(file), file}) {
    library.setFileName(path);
    if (library.load()) break;
  }
  auto entry = library.isLoaded() ? reinterpret_cast<KelvornNetworkEntry>(library.resolve(KELVORN_NETWORK_ENTRY))
                                  : nullptr;
  NetworkLayer* layer = entry ? entry(&RunGuarded) : nullptr;
  if (!layer) {
    throw std::runtime_error(
        QCoreApplication::translate("KelvornApplication", "The network library \"%1\" could not be loaded: %2")
            .arg(file, library.errorString())
            .toStdString());
  }
  // Kept loaded for the program's life (a QLibrary going away does not
  // unload it).
  return layer;
}

}  // namespace

NetworkLayer& Network() {
  // One library for the process, loaded once, whichever window asks first.
  static NetworkLayer* const layer = Load();
  return *layer;
}

}  // namespace kelvorn
