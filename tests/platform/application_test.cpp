#include "platform/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include "kit/fake_ui.h"

namespace kelvorn {
namespace {

TEST(Application, AnErrorInAnEventHandlerIsShownAndTheProgramGoesOn) {
  test::ErrorBoxRecorder errors;
  bool laterRan = false;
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

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include "platform/ui_services.h"

namespace kelvorn {
namespace {

TEST(InformationBox, ShowsPeerTextAsPlainTextWithOneOkButton) {
  UiServices ui;
  QString shown;
  Qt::TextFormat format = Qt::RichText;
  int buttons = 0;
  QTimer::singleShot(0, qApp, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_TRUE(ui.ShowInformation(nullptr, "<b>Eve</b> is the Winner!!"));
  EXPECT_EQ(shown, QString("<b>Eve</b> is the Winner!!"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace kelvorn
