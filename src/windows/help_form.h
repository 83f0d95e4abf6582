// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help window: the rules of the game and what each menu item does, in
// Italian. Modeless; closing it only hides it, and it lives as long as its
// owner, the main window.

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace kelvorn {

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  // The density the window was laid out at.
  static constexpr int DesignDpi = 120;
  static constexpr int DesignClientWidth = 521;
  static constexpr int DesignClientHeight = 542;
  // No smaller text than this, whatever has to fit.
  static constexpr int MinTextPixels = 9;

  explicit TForm3(QWidget* owner);

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;
 protected:
  // Escape closes the window, as its close button does.
  void keyPressEvent(QKeyEvent* event) override;
  // An open Help window takes its texts again in the player's language.
  void changeEvent(QEvent* event) override;

 private:
  // The memos' lines, each memo's text made small enough to fit them.
  void ShowTexts();
};

}  // namespace kelvorn
