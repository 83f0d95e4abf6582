// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/fake_ui.h"

#include <QDialog>

#include "platform/application.h"

namespace kelvorn::test {

// Stands in for the user: each request is recorded first, then answered from queues and flags the
// test has set. Information and question boxes can run a queued action before they answer, which
// acts as if the box were still open. Non-modal boxes end in the same ShowInformation path unless
// a flag makes them real or holds them.
bool FakeUi::ShowInformation(QWidget*, const QString& text) {
  informations << text;
  if (!whileInformationOpen.empty()) {
    auto action = std::move(whileInformationOpen.front());
    // Removed before it runs, so an action that opens another box meets the next entry, not
    // itself.
    whileInformationOpen.pop_front();
    if (action) action();
  }
  return closeWithOk;
}

void FakeUi::OpenInformation(QWidget* parent, const QString& text, std::function<void(bool)> closed) {
  if (realInformationBoxes) {
    informations << text;
    UiServices::OpenInformation(parent, text, std::move(closed));
    return;
  }
  if (holdOpenBoxes) {
    informations << text;
    openBoxes_.push_back(std::move(closed));
    return;
  }
  const bool ok = ShowInformation(parent, text);
  if (closed) closed(ok);
}

void FakeUi::CloseOpenBox(bool ok) {
  if (openBoxes_.empty()) return;
  auto closed = std::move(openBoxes_.front());
  // Popped before the callback, which may itself open or close boxes.
  openBoxes_.pop_front();
  if (closed) closed(ok);
}

bool FakeUi::Question(QWidget*, const QString& text) {
  questions << text;
  if (!whileQuestionOpen.empty()) {
    auto action = std::move(whileQuestionOpen.front());
    whileQuestionOpen.pop_front();
    if (action) action();
  }
  // Looked up after the action has run, so the action can still queue the answer to this question.
  if (questionAnswers.empty()) return questionDefault;
  const bool yes = questionAnswers.front();
  questionAnswers.pop_front();
  return yes;
}

void FakeUi::ShowError(QWidget*, const QString& text) { errors << text; }

std::optional<QString> FakeUi::GetOpenFileName(QWidget*, const OpenDialogOptions& options) {
  openDialogs << options;
  if (openFileAnswers.empty()) return std::nullopt;
  // A cancelled dialog is queued as an empty optional.
  const bool chosen = openFileAnswers.front().has_value();
  // Copied out first, since the pop destroys the entry.
  const QString name = chosen ? *openFileAnswers.front() : QString();
  openFileAnswers.pop_front();
  if (!chosen) return std::nullopt;
  return name;
}

int FakeUi::ExecModal(QDialog& dialog) {
  if (onModal) return onModal(dialog);
  return QDialog::Rejected;
}

void FakeUi::OpenUrl(const QUrl& url) { openedUrls << url; }

ErrorBoxRecorder::ErrorBoxRecorder() {
  KelvornApplication::SetErrorBoxHandler([this](const QString& m) { messages << m; });
}

// The handler holds a pointer to this recorder, so it must be gone before messages is destroyed.
ErrorBoxRecorder::~ErrorBoxRecorder() { KelvornApplication::SetErrorBoxHandler(nullptr); }

}  // namespace kelvorn::test
