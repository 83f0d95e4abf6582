// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network set-up dialog: the role, the nick and the host's address.

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kelvorn {

class TNetForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int DesignedClientWidth = 327;
  static constexpr int DesignedClientHeight = 186;
  static constexpr int ServerIndex = 0;
  static constexpr int ClientIndex = 1;
  static constexpr const char* Label1Design = "Local IP Address:           ";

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

  // The radio group's selected item: 0 "Server", 1 "Client".
  int ItemIndex() const;
  // Selects an item as a click does (RadioGroup1Click runs).
  void SetItemIndex(int index);

  void FormCreate();
  void RadioGroup1Click();
  void Button1Click();
  void Button2Click();

  // This machine's IPv4 address for other players to type: the last one
  // listed among its own interfaces' addresses, loopback left out; empty
  // when there is none.
  static QString GetLocalIPAddress();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QButtonGroup* items_ = nullptr;
};

}  // namespace kelvorn
