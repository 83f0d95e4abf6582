/*
 * Checks that an exception thrown in an event handler or under RunGuarded ends as a message in an
 * error box, which a recorder collects, and that the program's title is set. The event loop needs
 * an application object that exists before the tests run.
 */
#include "app/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include "support/fake_ui.h"

namespace kelvorn {
namespace {

TEST(Application, AnErrorInAnEventHandlerIsShownAndTheProgramGoesOn) {
  test::ErrorBoxRecorder errors;
  bool laterRan = false;
  // The thrower is due first, the flag at 5 ms and the exit at 20 ms.
  QTimer::singleShot(0, qApp, [] { throw std::runtime_error("'x' is not a valid integer value"); });
  QTimer::singleShot(5, qApp, [&] { laterRan = true; });
  QTimer::singleShot(20, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_EQ(errors.messages[0], QString("'x' is not a valid integer value"));
  EXPECT_TRUE(laterRan);
}

TEST(Application, TitleIsTheTaskBarName) {
  EXPECT_EQ(KelvornApplication::Title(), QString("Kelvorn Network"));
  EXPECT_EQ(QCoreApplication::applicationName(), QString("Kelvorn Network"));
}

TEST(Application, RunGuardedShowsTheMessage) {
  test::ErrorBoxRecorder errors;
  RunGuarded([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(errors.messages, QStringList{"boom"});
}

}  // namespace
}  // namespace kelvorn
