// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the title line, the maker's e-mail and web links, three
// pictures and two credit texts. Modal; a fresh one for every showing.
//
// The links turn fuchsia while the mouse was last over them and black once
// it reaches the bare background; moves over the other controls change
// nothing, so none of them hands its moves on to the window.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace kelvorn {

class UiServices;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  // The density the window was laid out at.
  static constexpr int DesignDpi = 96;
  static constexpr int DesignClientWidth = 464;
  static constexpr int DesignClientHeight = 301;

  // Links are opened through ui.
  TForm2(QWidget* owner, UiServices& ui);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;

  void Label4MouseMove(QObject* sender);
  void Label5MouseMove(QObject* sender);
  void FormMouseMove(QObject* sender);
  void Label4Click(QObject* sender);
  void Label5Click(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QLabel* AddLabel(const char* name, const QString& text, const QRect& geometry);
  QLabel* AddPicture(const char* name, const QString& resource, const QRect& geometry, bool transparent);

  UiServices& ui_;
};

}  // namespace kelvorn
