// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages window: a log of notices and chat beside the main window,
// with a one-line input for chat.

#include <QStringList>
#include <QWidget>


class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;

#include "windows/messages_host.h"

namespace kelvorn {

class TMessForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr int DesignedClientWidth = 274;
  static constexpr int DesignedClientHeight = 338;
  // The log keeps this many lines, dropping the oldest: a peer that floods
  // cannot make it grow without bound.
  static constexpr int MaxLogLines = 1000;
  // A longer line is shown cut, ending in an ellipsis: laying out a line of
  // tens of thousands of characters would hold the window up.
  static constexpr int MaxLineLength = 2048;

  // Owned by the main window; FormCreate runs here. The host takes the chat
  // lines typed and docks the window while it is open.
  TMessForm(QWidget& owner, MessagesHost& host);

  QPlainTextEdit* Memo1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;

  // Appends one line at the end of the log (cut to MaxLineLength). Lines
  // reach the shown log together, a moment later (FlushDelayMs), or when the
  // window is shown or the log is read: laying out and repainting the log
  // once for every line would cost a busy host more than relaying them.
  // A notice of the program's own is drawn apart (another colour, italic)
  // from what peers wrote, so that no chat line can look like one.
  enum class LineStyle { Notice, Peer };
  void AddLine(const QString& line, LineStyle style = LineStyle::Notice);
  // Whether the log's line at this index (as Lines() counts) is a notice.
  bool IsNoticeLine(int index) const;
  static constexpr int FlushDelayMs = 30;
  // The log's lines, the starting empty one first, lines just added too.
  QStringList Lines() const;
  // Lines added but not yet in the shown log.
  int PendingLines() const { return static_cast<int>(pending_.size()); }

  void FormCreate();
  void FormClose();
  void SpeedButton1Click();
  // Enter (with any of Shift, Ctrl and Alt) sends; true when handled.
  bool Edit1KeyDown(int key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The title follows the player's language; the log keeps its lines.
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the pending lines into the shown log, in one edit.
  void FlushLog() const;

  MessagesHost& host_;
  // Mutable: reading the log puts them in first.
  mutable QStringList pending_;
  mutable QList<LineStyle> pendingStyles_;
  QTimer* flush_ = nullptr;
};

}  // namespace kelvorn
