// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mess_form.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "platform/application.h"
#include "platform/platform_fonts.h"

namespace kelvorn {

namespace {
// Builds a fixed-size tool window, a read-only log above a chat input, and batches what goes into
// the log. AddLine only queues a text with its style and starts a one-shot timer; FlushLog moves
// the queue into the document. Showing the window and reading the log flush as well, so both
// include lines still queued. Typed text goes to the host from the button or Enter, and is not
// added to the log here.
constexpr int PanelHeight = 28;
const QColor Teal(0, 128, 128);
const QColor Lime(0, 255, 0);
// The program's own notices: pale yellow italics on the teal.
const QColor NoticeColour(255, 255, 160);
// Marks a notice's paragraph, so that a test (and the log) can tell it.
constexpr int NoticeProperty = QTextFormat::UserProperty + 1;
}  // namespace

void TMessForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("Messages"));
}

TMessForm::TMessForm(QWidget& owner, MessagesHost& host)
    : QWidget(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(host) {
  setObjectName(QStringLiteral("MessForm"));
  setWindowTitle(tr("Messages"));
  const QFont font = PixelFont(SansSerifFamilies(), 11);
  setFont(font);
  setFixedSize(DesignedClientWidth, DesignedClientHeight);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, 0, DesignedClientWidth, DesignedClientHeight - PanelHeight);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The starting empty line counts too: the thousandth line added pushes it out.
  Memo1->setMaximumBlockCount(MaxLogLines);
  QPalette memoColors = Memo1->palette();
  memoColors.setColor(QPalette::Base, Teal);
  memoColors.setColor(QPalette::Text, Lime);
  Memo1->setPalette(memoColors);
  Memo1->setFont(font);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setGeometry(0, DesignedClientHeight - PanelHeight, DesignedClientWidth, PanelHeight);

  Edit1 = new QLineEdit(Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(2, 3, 215, 21);
  // The filter sees Enter before the line edit does.
  Edit1->installEventFilter(this);

  SpeedButton1 = new QToolButton(Panel1);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setGeometry(221, 4, 21, 20);
  // Without focus on click, the button leaves the caret in the input, ready for the next line.
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setAutoRaise(false);
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton1Click(); }); });

  setTabOrder(Memo1, Edit1);
  flush_ = new QTimer(this);
  flush_->setSingleShot(true);
  flush_->setInterval(FlushDelayMs);
  connect(flush_, &QTimer::timeout, this, [this] { FlushLog(); });
  // Runs last, so that the host is called only when the widgets and flush_, which AddLine uses,
  // exist.
  FormCreate();
}

void TMessForm::FormCreate() { host_.MessagesOpened(); }

void TMessForm::FormClose() { host_.MessagesClosed(); }

void TMessForm::closeEvent(QCloseEvent* event) {
  FormClose();
  // Closing hides the window; its log goes on receiving lines.
  event->accept();
}

void TMessForm::AddLine(const QString& line, LineStyle style) {
  // A line of 2048 characters stays whole; one of 2049 keeps its first 2047 and gains the
  // ellipsis, making 2048 again.
  pending_ << (line.size() > MaxLineLength ? line.left(MaxLineLength - 1) + QChar(0x2026) : line);
  // Entry i here is the style of entry i in pending_, so the two lists must grow, shrink and clear
  // together.
  pendingStyles_ << style;
  // A running timer is not restarted: a steady stream of lines would otherwise keep putting the
  // flush off.
  if (!flush_->isActive()) flush_->start();
}

void TMessForm::FlushLog() const {
  // A flush made by a reader or by showing the window also cancels the timer's own, which would
  // find nothing to do.
  flush_->stop();
  if (pending_.isEmpty()) return;
  // Lines that the log would drop at once need not go in at all.
  if (pending_.size() > MaxLogLines) {
    // With 1500 lines waiting, the first 500 go and the newest 1000 stay.
    pending_.erase(pending_.begin(), pending_.end() - MaxLogLines);
    pendingStyles_.erase(pendingStyles_.begin(), pendingStyles_.end() - MaxLogLines);
  }
  QTextCharFormat peer;
  peer.setForeground(Lime);
  QTextCharFormat notice;
  notice.setForeground(NoticeColour);
  notice.setFontItalic(true);
  QTextBlockFormat peerBlock;
  QTextBlockFormat noticeBlock;
  noticeBlock.setProperty(NoticeProperty, true);
  // The log starts with one empty line; each line is its own paragraph.
  QTextCursor cursor(Memo1->document());
  // Grouping the insertions lets the document lay itself out once for the whole batch.
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  for (qsizetype i = 0; i < pending_.size(); ++i) {
    const bool isNotice = pendingStyles_[i] == LineStyle::Notice;
    // The new block comes before its text, so the last line already there is never extended. The
    // mark sits on the block, where IsNoticeLine looks for it.
    cursor.insertBlock(isNotice ? noticeBlock : peerBlock, isNotice ? notice : peer);
    cursor.insertText(pending_[i], isNotice ? notice : peer);
  }
  cursor.endEditBlock();
  pending_.clear();
  pendingStyles_.clear();
  // Each flush that adds lines jumps to the newest, even if the player had scrolled up.
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

QStringList TMessForm::Lines() const {
  FlushLog();
  QStringList lines;
  for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
  return lines;
}

bool TMessForm::IsNoticeLine(int index) const {
  FlushLog();
  const QTextBlock block = Memo1->document()->findBlockByNumber(index);
  // An index outside the log gives an invalid block, hence false.
  return block.isValid() && block.blockFormat().boolProperty(NoticeProperty);
}

void TMessForm::showEvent(QShowEvent* event) {
  FlushLog();
  QWidget::showEvent(event);
}

void TMessForm::SpeedButton1Click() {
  // An empty input sends nothing; a guest's own line comes back through the
  // host's relay.
  host_.ChatTyped(Edit1->text());
  Edit1->clear();
}

bool TMessForm::Edit1KeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  SpeedButton1Click();
  return true;
}

bool TMessForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    bool handled = false;
    RunGuarded([&] { handled = Edit1KeyDown(static_cast<QKeyEvent*>(event)->key()); });
    // True keeps a handled Enter from the line edit; other keys reach it as usual.
    return handled;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kelvorn
