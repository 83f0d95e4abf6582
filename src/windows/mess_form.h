#pragma once
// The messages window: a log of notices and chat beside the main window,
// with a one-line input for chat.

#include <QStringList>
#include <QWidget>


class QFrame;
class QLineEdit;
class QPlainTextEdit;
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

  // Appends one line at the end of the log (cut to MaxLineLength).
  void AddLine(const QString& line);
  // The log's lines, the starting empty one first.
  QStringList Lines() const;

  void FormCreate();
  void FormClose();
  void SpeedButton1Click();
  // Enter (with any of Shift, Ctrl and Alt) sends; true when handled.
  bool Edit1KeyDown(int key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MessagesHost& host_;
};

}  // namespace kelvorn
