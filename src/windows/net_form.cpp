// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/net_form.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QGuiApplication>
#include <algorithm>

#include "core/player_text.h"
#include "platform/lan_games.h"
#include "platform/network.h"
#include "platform/platform_fonts.h"
#include "windows/qt_text.h"

namespace kelvorn {

// Builds the whole dialog by hand at fixed pixel positions. The widgets must all exist before
// FormCreate runs at the end, because it measures the labels and moves the two edit boxes.
// RadioGroup1Click does not run here: Client starts checked, and a new edit box is already
// enabled, which is what that role needs.
TNetForm::TNetForm(QWidget* owner) : QDialog(owner, Qt::Tool) {
  setObjectName(QStringLiteral("NetForm"));
  setWindowTitle(tr("Network Game"));
  const QFont font = PixelFont(SansSerifFamilies(), 11);
  setFont(font);
  // 327 wide and 186 + 104 = 290 high; the games list fills the added strip.
  setFixedSize(DesignedClientWidth, DesignedClientHeight + GamesHeight);

  RadioGroup1 = new QGroupBox(tr("Start As"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(8, 8, 313, 41);
  ServerItem = new QRadioButton(tr("Server"), RadioGroup1);
  ClientItem = new QRadioButton(tr("Client"), RadioGroup1);
  // Two columns of equal width inside the frame.
  ServerItem->setGeometry(8, 16, 148, 20);
  ClientItem->setGeometry(158, 16, 148, 20);
  items_ = new QButtonGroup(this);
  // The ids given here are what checkedId hands back in ItemIndex.
  items_->addButton(ServerItem, ServerIndex);
  items_->addButton(ClientItem, ClientIndex);
  ClientItem->setChecked(true);
  // idClicked answers the user's clicks and not setChecked, so SetItemIndex has to call
  // RadioGroup1Click itself.
  connect(items_, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setGeometry(8, 56, 313, 89);

  Label1 = new QLabel(tr(Label1Design), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 8);
  Label3 = new QLabel(tr("Nick Name:"), Panel1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->move(8, 32);
  NickName = new QLineEdit(Panel1);
  NickName->setObjectName(QStringLiteral("NickName"));
  NickName->setGeometry(120, 28, 185, 21);
  Label2 = new QLabel(tr("Server to Connect to:"), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->move(8, 64);
  ServertoConnect = new QLineEdit(Panel1);
  ServertoConnect->setObjectName(QStringLiteral("ServertoConnect"));
  ServertoConnect->setGeometry(120, 60, 185, 21);

  Button1 = new QPushButton(tr("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(160, 152, 75, 25);
  Button2 = new QPushButton(tr("Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(240, 152, 75, 25);
  // Neither button is the default one: Enter presses neither.
  for (QPushButton* b : {Button1, Button2}) {
    // A push button in a QDialog is auto-default until told otherwise and would become the default
    // on taking focus, so both properties are cleared.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  NickProblem = new QLabel(this);
  NickProblem->setObjectName(QStringLiteral("NickProblem"));
  // Fills the gap left of OK: 8 + 148 = 156, and OK starts at 160.
  NickProblem->setGeometry(8, 148, 148, 34);
  NickProblem->setWordWrap(true);
  QPalette warning = NickProblem->palette();
  warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
  NickProblem->setPalette(warning);
  NickProblem->hide();

  GamesLabel = new QLabel(tr("Games on the local network:"), this);
  GamesLabel->setObjectName(QStringLiteral("GamesLabel"));
  GamesLabel->setGeometry(8, DesignedClientHeight, 313, 16);
  GamesList = new QListWidget(this);
  GamesList->setObjectName(QStringLiteral("GamesList"));
  // Top at 186 + 18 = 204 and height 104 - 26 = 78, so it ends at 282, 8 pixels above the dialog's
  // lower edge.
  GamesList->setGeometry(8, DesignedClientHeight + 18, 313, GamesHeight - 26);
  connect(GamesList, &QListWidget::itemClicked, this, [this] { GamesListClick(); });
  // From the keyboard too: Return (or a double click) on the current row.
  connect(GamesList, &QListWidget::itemActivated, this, [this] { GamesListClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  setTabOrder(ServerItem, ClientItem);
  setTabOrder(ClientItem, NickName);
  setTabOrder(NickName, ServertoConnect);
  setTabOrder(ServertoConnect, Button1);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, GamesList);

  // Centred on the screen.
  const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  // On a 1920 by 1080 area at the origin the centres are (959, 539) and (163, 144), so the dialog
  // goes to (796, 395). With no screen at all it is not moved.
  if (screen) move(screen->availableGeometry().center() - rect().center());

  FormCreate();
}

// The labels take their real size first, since the boxes' left edge is worked out from the labels'
// right edges.
void TNetForm::FormCreate() {
  for (QLabel* label : {Label1, Label2, Label3}) label->adjustSize();
  Label1->setText(tr(Label1Design) + GetLocalIPAddress());
  Label1->adjustSize();
  // A label longer than the design's (another language) pushes both boxes
  // to the right of it; their right edge stays where it was, and they keep
  // room for a dotted address.
  constexpr int LabelGap = 6;
  constexpr int MinBoxWidth = 100;
  // QRect's right() is x + width - 1, here 120 + 185 - 1 = 304, which explains the + 1 in the sums
  // below.
  const int right = ServertoConnect->geometry().right();
  // The furthest right of the designed x and the two label ends wins, capped at 305 - 100 = 205. A
  // Label2 140 wide ends at 147, so the boxes start at 154 and are 151 wide; one 250 wide would
  // ask for 264 and gets 205, where the box covers the label's end.
  const int left = std::min(std::max({ServertoConnect->x(), Label2->geometry().right() + 1 + LabelGap,
                                      Label3->geometry().right() + 1 + LabelGap}),
                            right + 1 - MinBoxWidth);
  for (QLineEdit* box : {NickName, ServertoConnect}) box->setGeometry(left, box->y(), right - left + 1, box->height());
}

// checkedId is -1 when nothing is checked, which RadioGroup1Click treats as client.
int TNetForm::ItemIndex() const { return items_->checkedId(); }

// An index with no button leaves the selection alone, but the boxes are still brought in line with
// it.
void TNetForm::SetItemIndex(int index) {
  if (QAbstractButton* item = items_->button(index)) item->setChecked(true);
  RadioGroup1Click();
}

// Only the look and the enabled state change: an address already typed stays in the box while
// Server is selected.
void TNetForm::RadioGroup1Click() {
  const bool client = ItemIndex() != ServerIndex;
  Label2->setEnabled(client);
  ServertoConnect->setEnabled(client);
  // This is a copy, so nothing shows until setPalette below. The new colour is read from the
  // dialog's palette, because the box's own Base may still hold the one set by an earlier call.
  QPalette colors = ServertoConnect->palette();
  // The window colour when it can be typed in, the menu colour when not.
  colors.setColor(QPalette::Base, client ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
  ServertoConnect->setPalette(colors);
}

QString TNetForm::NickProblemText(const QString& nick) {
  switch (protocol::CheckNick(S(nick))) {
    case protocol::NickProblem::None: return {};
    case protocol::NickProblem::Bar: return tr("A nick name cannot hold \"|\".");
    case protocol::NickProblem::ControlCharacter: return tr("A nick name cannot hold control characters.");
    case protocol::NickProblem::TooLong:
      // The number goes in after translation, so a translator can place %1 freely.
      return tr("A nick name has at most %1 characters.").arg(protocol::MaxNickLength);
  }
  return {};
}

// The nick is checked here and not while it is typed. An empty problem text means it can be used;
// otherwise the dialog stays open with the focus back in the nick box.
void TNetForm::Button1Click() {
  const QString problem = NickProblemText(NickName->text());
  if (!problem.isEmpty()) {
    NickProblem->setText(problem);
    NickProblem->show();
    NickName->setFocus();
    return;
  }
  done(QDialog::Accepted);
}

void TNetForm::ListenForGames(const QString& address, quint16 port) {
  // One listener per dialog: a second call changes nothing, even with another address or port.
  if (listener_) return;
  listener_ = Network().NewLanListener(this);
  // Set before Listen, so that a change reported as soon as listening starts is not missed.
  listener_->OnChanged = [this] { ShowGames(); };
  listener_->Listen(address, port);
}

void TNetForm::ShowGames() {
  // The address is copied out before clear() deletes the items, and serves to find the picked game
  // again in the rebuilt list.
  const QString picked = GamesList->currentItem() ? GamesList->currentItem()->data(Qt::UserRole).toString() : QString();
  GamesList->clear();
  for (const LanGame& g : listener_->Games()) {
    const QString nick = Q(g.Game.Nick);
    // Nick and address go in with one arg call: chained calls would also replace a "%2" found
    // inside a nick. That form takes strings only, hence QString::number. No guests reads "0
    // guests".
    const QString text = g.Game.Guests == 1 ? tr("%1 at %2, 1 guest").arg(nick, g.Address)
                                            : tr("%1 at %2, %3 guests").arg(nick, g.Address, QString::number(g.Game.Guests));
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, g.Address);
    GamesList->addItem(item);
    // Making a row current emits neither itemClicked nor itemActivated, so a refresh does not
    // overwrite the role or the address. If the picked game has gone, no row is selected for it.
    if (g.Address == picked) GamesList->setCurrentItem(item);
  }
}

void TNetForm::GamesListClick() {
  const QListWidgetItem* item = GamesList->currentItem();
  if (!item) return;
  // Picking a game means joining it, so the role turns to Client even if Server was selected,
  // which also enables the address box.
  SetItemIndex(ClientIndex);
  ServertoConnect->setText(item->data(Qt::UserRole).toString());
}
void TNetForm::Button2Click() { done(QDialog::Rejected); }

void TNetForm::keyPressEvent(QKeyEvent* event) {
  // Enter does not close the dialog: only its buttons, its title bar and
  // Escape, which is its Cancel, do.
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      Button2Click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Accepting the key ends it here; passed on, it would reach QDialog's own handling of Enter.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

QString TNetForm::GetLocalIPAddress() {
  // The last of the system's list, as always.
  const QStringList addresses = Network().LocalIPv4Addresses();
  // last() must not be called on an empty list. With no address, Label1 shows its bare text.
  return addresses.isEmpty() ? QString() : addresses.last();
}

}  // namespace kelvorn
