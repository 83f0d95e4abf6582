// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network set-up dialog: the role, the nick and the host's address.

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelvorn {

class LanListener;

class TNetForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int DesignedClientWidth = 327;
  static constexpr int DesignedClientHeight = 186;
  // The list of games on the local network adds this much below.
  static constexpr int GamesHeight = 104;
  static constexpr int ServerIndex = 0;
  static constexpr int ClientIndex = 1;
  // The address follows it, after the designed blanks.
  static constexpr const char* Label1Design = QT_TRANSLATE_NOOP("kelvorn::TNetForm", "Local IP Address:           ");

  // Runs FormCreate.
  explicit TNetForm(QWidget* owner);

  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* ServerItem = nullptr;
  QRadioButton* ClientItem = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* NickName = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* ServertoConnect = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  // Why OK did not close the dialog (a nick that cannot be used).
  QLabel* NickProblem = nullptr;
  // The games heard of on the local network; picking one fills the
  // address (typing one works as ever).
  QLabel* GamesLabel = nullptr;
  QListWidget* GamesList = nullptr;

  // Lists the games announced to this address and port while the dialog is
  // open.
  void ListenForGames(const QString& address, quint16 port);
  // The nick's problem in the player's words; empty when it can be used.
  static QString NickProblemText(const QString& nick);

  // The radio group's selected item: 0 "Server", 1 "Client".
  int ItemIndex() const;
  // Selects an item as a click does (RadioGroup1Click runs).
  void SetItemIndex(int index);

  void FormCreate();
  void RadioGroup1Click();
  // OK: closes the dialog, unless the nick cannot be used.
  void Button1Click();
  // A game of the list picked: its address is the one to connect to.
  void GamesListClick();
  void Button2Click();

  // This machine's IPv4 address for other players to type: the last one
  // listed among its own interfaces' addresses, loopback left out; empty
  // when there is none.
  static QString GetLocalIPAddress();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowGames();

  QButtonGroup* items_ = nullptr;
  LanListener* listener_ = nullptr;
};

}  // namespace kelvorn
