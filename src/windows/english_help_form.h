// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English help window: how to place pegs with the mouse and the keys,
// how a row is scored and what the key pegs say, every menu item, and the
// View options. Our own window beside the Italian one, which stays as it
// is. Modeless; closing it only hides it, and the main window keeps one.

#include <QWidget>

class QTextBrowser;

namespace kelvorn {

class TEnglishHelpForm : public QWidget {
  Q_OBJECT
 public:
  explicit TEnglishHelpForm(QWidget* owner);

  QTextBrowser* Text = nullptr;

  // The document shown, as HTML; the key list comes from the key table.
  static QString Html();
 protected:
  // Escape closes the window, as its close button does.
  void keyPressEvent(QKeyEvent* event) override;
  // The document again in the player's language.
  void changeEvent(QEvent* event) override;
};

}  // namespace kelvorn
