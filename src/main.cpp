// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QPixmap>

#include "platform/application.h"
#include "platform/app_environment.h"
#include "platform/bitmap_file.h"
#include "platform/descriptor_limit.h"
#include "windows/form1.h"

int main(int argc, char** argv) {
  // A host keeps a descriptor for each guest: as many as the system allows.
  kelvorn::RaiseDescriptorLimit();
  kelvorn::KelvornApplication app(argc, argv);
  // The game's emblem from the About window stands for it on the task bar.
  app.setWindowIcon(QIcon(QPixmap::fromImage(kelvorn::LoadBitmapResource(QStringLiteral(":/about/logo.bmp")))));
  kelvorn::AppEnvironment env;
  env.AppDir = kelvorn::ProgramDir();
  kelvorn::TForm1 form(env);
  form.show();
  return app.exec();
}
