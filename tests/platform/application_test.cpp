// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include "kit/fake_ui.h"

namespace kelvorn {
namespace {

// The three timers fire in turn within one run of the event loop: the first throws, the second
// shows that the loop outlived the error, and the third ends it so that exec returns.
TEST(Application, AnErrorInAnEventHandlerIsShownAndTheProgramGoesOn) {
  test::ErrorBoxRecorder errors;
  bool laterRan = false;
  QTimer::singleShot(0, qApp, [] { throw std::runtime_error("'x' is not a valid integer value"); });
  QTimer::singleShot(5, qApp, [&] { laterRan = true; });
  QTimer::singleShot(20, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  // Stops the test here when no message came, as the next line reads the first entry.
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_EQ(errors.messages[0], QString("'x' is not a valid integer value"));
  EXPECT_TRUE(laterRan);
}

TEST(Application, TitleIsTheTaskBarName) {
  EXPECT_EQ(KelvornApplication::Title(), QString("Kelvorn Network"));
  EXPECT_EQ(QCoreApplication::applicationName(), QString("Kelvorn Network"));
}

// Calls the guard directly, with no event loop running, so the message can only come from
// RunGuarded itself.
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
#include <QPushButton>

#include "platform/ui_services.h"

namespace kelvorn {
namespace {

TEST(InformationBox, ShowsPeerTextAsPlainTextWithOneOkButton) {
  UiServices ui;
  QString shown;
  // Starts at a value the test does not expect, so that a callback that never ran cannot pass for
  // plain text.
  Qt::TextFormat format = Qt::RichText;
  int buttons = 0;
  // Queued beforehand because ShowInformation blocks until the box closes; the timer fires inside
  // the box's own event loop. A failed ASSERT in here leaves only the lambda, not the test.
  QTimer::singleShot(0, qApp, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  // The text holds tags on purpose: taken as rich text, they would turn into bold type instead of
  // being shown.
  EXPECT_TRUE(ui.ShowInformation(nullptr, "<b>Eve</b> is the Winner!!"));
  EXPECT_EQ(shown, QString("<b>Eve</b> is the Winner!!"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace kelvorn

namespace kelvorn {
namespace {

// Answers the question box that opens next with the button `which`, or with
// Escape when `which` is NoButton.
void AnswerNextQuestion(QMessageBox::StandardButton which, QMessageBox::StandardButton* defaultSeen) {
  // Captured by value, since this function has returned by the time the timer fires. What
  // `defaultSeen` points to must live until the question is answered.
  QTimer::singleShot(0, qApp, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // Left untouched when the box has no default button, so the caller's NoButton remains and its
    // check fails.
    if (defaultSeen && box->defaultButton()) *defaultSeen = box->standardButton(box->defaultButton());
    if (which == QMessageBox::NoButton)
      box->reject();
    else
      box->button(which)->click();
  });
}

TEST(QuestionBox, YesIsTrueAndNoOrClosingIsFalse) {
  UiServices ui;
  QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
  // Each call answers one question only, so it is repeated before every Question below.
  AnswerNextQuestion(QMessageBox::Yes, &byDefault);
  EXPECT_TRUE(ui.Question(nullptr, "Leave the game?"));
  EXPECT_EQ(byDefault, QMessageBox::No) << "Return alone keeps the game";
  AnswerNextQuestion(QMessageBox::No, nullptr);
  EXPECT_FALSE(ui.Question(nullptr, "Leave the game?"));
  AnswerNextQuestion(QMessageBox::NoButton, nullptr);
  EXPECT_FALSE(ui.Question(nullptr, "Leave the game?"));
}

}  // namespace
}  // namespace kelvorn
