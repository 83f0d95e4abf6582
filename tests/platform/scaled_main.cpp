// SPDX-License-Identifier: GPL-3.0-or-later
// The test kit's main at twice the screen's scale: set before the
// application is made, as a user's QT_SCALE_FACTOR is.

#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_SCALE_FACTOR", "2");
  ::testing::InitGoogleTest(&argc, argv);
  kelvorn::KelvornApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
