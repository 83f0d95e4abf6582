// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for a whole test binary, headless by default.

#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  ::testing::InitGoogleTest(&argc, argv);
  kelvorn::KelvornApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
