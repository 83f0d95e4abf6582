// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal boxes and dialogs the game opens, and the desktop's link opener.
// The program uses these real ones; tests derive from it to answer boxes,
// pick files or act while a box is "open".

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QUrl;
class QWidget;

namespace kelvorn {

struct OpenDialogOptions {
  QString Title;
  // Each entry a "Description (*.ext)" filter, in the order shown.
  QStringList Filters;
  // The name the dialog starts with (it keeps the last one chosen).
  QString FileName;
  // Appended when the name typed has no extension ("wav"), or empty.
  QString DefaultSuffix;
  // Whether the name chosen must name an existing file.
  bool MustExist = true;
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Modal box with the information icon and one OK button; true when it
  // was closed with OK.
  virtual bool ShowInformation(QWidget* parent, const QString& text);
  // The same box, opened window-modal without an event loop of its own: it
  // returns at once, and `closed` runs (from the event loop) once the box
  // is closed, with true for OK. The game's boxes open this way, so that
  // no count of them can nest.
  virtual void OpenInformation(QWidget* parent, const QString& text, std::function<void(bool)> closed);
  // Modal box with the question icon and the buttons Yes and No; true for
  // Yes. Closing it any other way counts as No.
  virtual bool Question(QWidget* parent, const QString& text);
  // The application's error box.
  virtual void ShowError(QWidget* parent, const QString& text);
  // An open-file dialog; nullopt when cancelled.
  virtual std::optional<QString> GetOpenFileName(QWidget* parent, const OpenDialogOptions& options);
  // Shows a dialog modally and returns its result code.
  virtual int ExecModal(QDialog& dialog);
  // Hands a mail or web link to the desktop; a failure is not reported.
  virtual void OpenUrl(const QUrl& url);
};

}  // namespace kelvorn
