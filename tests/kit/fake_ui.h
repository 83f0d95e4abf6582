// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boxes and dialogs for tests: records what the game shows and answers as the
// test says, optionally acting while a box is "open".

#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>

#include "platform/ui_services.h"

namespace kelvorn::test {

class FakeUi : public UiServices {
 public:
  bool ShowInformation(QWidget* parent, const QString& text) override;
  // Recorded with the modal ones, in `informations`, and answered the same
  // way: closed before it returns unless `holdOpenBoxes` is set, which keeps
  // every box open until CloseOpenBox.
  void OpenInformation(QWidget* parent, const QString& text, std::function<void(bool)> closed) override;
  bool holdOpenBoxes = false;
  // Opens the program's real box instead (recorded all the same).
  bool realInformationBoxes = false;
  // Boxes opened and not yet closed (with holdOpenBoxes).
  int OpenBoxCount() const { return static_cast<int>(openBoxes_.size()); }
  // Closes the oldest open box.
  void CloseOpenBox(bool ok = true);
  bool Question(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  std::optional<QString> GetOpenFileName(QWidget* parent, const OpenDialogOptions& options) override;
  int ExecModal(QDialog& dialog) override;
  void OpenUrl(const QUrl& url) override;

  QStringList informations;
  QStringList questions;
  QStringList errors;
  QList<QUrl> openedUrls;
  QList<OpenDialogOptions> openDialogs;

  // Runs while the next information box is open (once each, in order).
  std::deque<std::function<void()>> whileInformationOpen;
  // Whether information boxes are closed with OK.
  bool closeWithOk = true;
  // Answers of the question boxes, in order (true for Yes); when empty,
  // questionDefault answers.
  std::deque<bool> questionAnswers;
  bool questionDefault = true;
  // Runs while the next question box is open (once each, in order).
  std::deque<std::function<void()>> whileQuestionOpen;
  // Answers of the open-file dialogs, in order; nullopt cancels. When empty,
  // dialogs are cancelled.
  std::deque<std::optional<QString>> openFileAnswers;
  // Called for every modal dialog; returns its result. Default: rejected.
  std::function<int(QDialog&)> onModal;

 private:
  std::deque<std::function<void(bool)>> openBoxes_;
};

// Records what reaches the application's error box for its lifetime.
class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();
  QStringList messages;
};

}  // namespace kelvorn::test
