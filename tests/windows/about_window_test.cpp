// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "windows/form1.h"
#include "core/maker.h"
#include "windows/about_form.h"
#include "platform/design_layout.h"
#include "kit/window_under_test.h"

namespace kelvorn {
namespace {

using test::FakeUi;

// Opens the About window through the main window's About1 menu item and checks its lifetime, link
// colours, links, layout and pictures. The fake UI's onModal hook receives the dialog where it
// would be displayed, and its result ends that display. Most tests go through WhileShown, which
// shows the dialog, runs the checks on it and closes it, all before the menu item's trigger
// returns. The dialog is destroyed after that, so nothing belonging to it may be used outside the
// body. The application's palette is shared by the whole process: it is changed before the main
// window starts and put back after each test.
const QColor Fuchsia(255, 0, 255);
const QColor Black(0, 0, 0);

// WindowText is the palette role a label draws its text with, so this reads the colour a link is
// shown in without rendering it.
QColor TextColorOf(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class AboutWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A text colour of its own, told apart from the links' black.
    QPalette palette = saved;
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    QApplication::setPalette(palette);
    window.dir.MakeDir("Skins");
    window.Start();
  }
  // Without this, the navy text would carry over into later tests in the same process.
  void TearDown() override { QApplication::setPalette(saved); }

  // Opens the About window and runs body while it is "shown": shown for
  // real, but without a nested event loop.
  void WhileShown(const std::function<void(TForm2&)>& body) {
    // Proves that the hook was called: without it, a menu item that opened nothing would skip
    // every check in body and still pass.
    bool ran = false;
    // The hook borrows body and ran from this call, so it serves only the trigger below; the next
    // call puts its own in place.
    ui.onModal = [&](QDialog& dialog) {
      auto* about = qobject_cast<TForm2*>(&dialog);
      EXPECT_NE(about, nullptr);
      // The failed expectation is already recorded; returning here only keeps the null pointer
      // from being used.
      if (!about) return int(QDialog::Rejected);
      about->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
      body(*about);
      ran = true;
      about->close();
      return int(QDialog::Rejected);
    };
    // trigger() runs the menu item's handler directly, so the window has been opened, checked and
    // closed when it returns.
    test::Item(*form, "About1")->trigger();
    EXPECT_TRUE(ran);
  }

  // Taken when the fixture is constructed, before SetUp changes the palette, so it holds the
  // colours to restore.
  const QPalette saved = QApplication::palette();
  test::WindowUnderTest window;
  // This and form refer into window, so they must be declared after it.
  FakeUi& ui = window.ui;
  std::unique_ptr<TForm1>& form = window.form;
};

TEST_F(AboutWindow, IsModalAndFreedAsSoonAsItCloses) {
  QPointer<TForm2> shown;
  bool blocked = false;
  // The real display: a nested loop that the close box ends.
  ui.onModal = [&](QDialog& dialog) {
    shown = qobject_cast<TForm2*>(&dialog);
    // Queued before exec(), which doesn't return until the dialog closes. The timer fires inside
    // the nested loop, the only time when the dialog can be the active modal widget.
    QTimer::singleShot(0, &dialog, [&] {
      blocked = QApplication::activeModalWidget() == &dialog && dialog.windowModality() == Qt::ApplicationModal;
      dialog.close();
    });
    return dialog.exec();
  };
  test::Item(*form, "About1")->trigger();

  EXPECT_TRUE(blocked) << "the main window takes no input meanwhile";
  // A QPointer turns null when its object is destroyed. No event loop runs between the end of the
  // display and this check, so a deletion merely put off until later would fail it.
  EXPECT_TRUE(shown.isNull()) << "destroyed once the display ends";
  EXPECT_TRUE(form->findChildren<TForm2*>().isEmpty());
}

TEST_F(AboutWindow, ANewWindowStartsWithBothLinksInTheTextColour) {
  TForm2* first = nullptr;
  WhileShown([&](TForm2& about) {
    first = &about;
    EXPECT_EQ(form->findChild<TForm2*>(), &about);
    EXPECT_EQ(about.parent(), form.get()) << "owned by the main window while shown";
    // Called directly, without an event, to leave this window with a coloured link before the next
    // one is opened.
    about.Label4MouseMove(nullptr);
    ASSERT_EQ(TextColorOf(about.Label4), Fuchsia);
  });
  WhileShown([&](TForm2& about) {
    EXPECT_NE(&about, first);
    const QColor text = about.palette().color(QPalette::WindowText);
    // Navy is neither of the colours that mouse moves give the links, so a link that equals it has
    // not been touched yet.
    EXPECT_EQ(text, QColor(0, 0, 128));
    EXPECT_EQ(TextColorOf(about.Label4), text);
    EXPECT_EQ(TextColorOf(about.Label5), text);
    EXPECT_EQ(about.Label4->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(about.Label5->cursor().shape(), Qt::ArrowCursor);
  });
}

// Where the mouse goes, by name: a control of the window, or the bare
// background.
QPoint CentreOf(TForm2& about, const QString& place) {
  // Left of the title picture, which starts at column 348, and above the dividing line at row 72.
  // The test that uses this point first confirms that no control lies there.
  if (place == "background") return {320, 60};
  auto* control = about.findChild<QWidget*>(place);
  EXPECT_NE(control, nullptr) << place.toStdString();
  return control ? control->geometry().center() : QPoint();
}

struct ColouringCase {
  const char* name;
  QStringList path;
  QColor label4;
  QColor label5;
};

TEST_F(AboutWindow, LinksFollowTheLastMouseMoveOverThemOrTheBareBackground) {
  const QColor text(0, 0, 128);
  // A move over one link makes it fuchsia and the other black; over the bare background both turn
  // black; over another control neither changes. So "Label4", "Label2", "background" goes from
  // fuchsia and black, through no change, to black and black. Navy stays only where neither a link
  // nor the background was visited.
  const ColouringCase cases[] = {
      {"onto the e-mail link", {"Label4"}, Fuchsia, Black},
      {"e-mail link, then its caption", {"Label4", "Label2"}, Fuchsia, Black},
      {"e-mail link, caption, background", {"Label4", "Label2", "background"}, Black, Black},
      {"e-mail link, then the web link", {"Label4", "Label5"}, Black, Fuchsia},
      {"web link, then the e-mail link", {"Label5", "Label4"}, Fuchsia, Black},
      {"web link over every other control",
       {"Label5", "Label1", "Label3", "Image1", "Image2", "Image3", "Memo1", "Memo2", "Bevel1"},
       Black,
       Fuchsia},
      {"other controls alone change nothing", {"Label2", "Image1", "Memo2"}, text, text},
      {"background alone", {"background"}, Black, Black},
  };
  for (const ColouringCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new window, so both links start in the text colour and no case depends on
    // the one before.
    WhileShown([&](TForm2& about) {
      ASSERT_EQ(about.childAt(CentreOf(about, "background")), nullptr) << "the background point is bare";
      // A move to where the mouse already is goes unreported: start each
      // path from a corner of the title, where moves change nothing.
      QTest::mouseMove(&about, about.Label1->geometry().topLeft() + QPoint(2, 2));
      for (const QString& place : c.path) QTest::mouseMove(&about, CentreOf(about, place));
      EXPECT_EQ(TextColorOf(about.Label4), c.label4);
      EXPECT_EQ(TextColorOf(about.Label5), c.label5);
    });
  }
}

TEST_F(AboutWindow, LinksHandTheirTargetsToTheDesktop) {
  WhileShown([&](TForm2& about) {
    EXPECT_EQ(about.Label4->text(), QString::fromUtf8(maker::EmailAddress));
    EXPECT_EQ(about.Label5->text(), QString::fromUtf8(maker::WebAddress));
    EXPECT_FALSE(about.Label5->text().contains("://")) << "shown without its scheme";

    // The caption and the picture are clicked first, while the list is still empty, so anything
    // they opened would show before the links add their own entries.
    QTest::mouseClick(about.Label2, Qt::LeftButton);
    QTest::mouseClick(about.Image1, Qt::LeftButton);
    EXPECT_TRUE(ui.openedUrls.isEmpty()) << "only the links open anything";

    QTest::mouseClick(about.Label4, Qt::LeftButton);
    QTest::mouseClick(about.Label5, Qt::LeftButton);
    ASSERT_EQ(ui.openedUrls.size(), 2);
    EXPECT_EQ(ui.openedUrls[0], QUrl("mailto:" + about.Label4->text()));
    EXPECT_EQ(ui.openedUrls[1], QUrl("http://" + about.Label5->text()));
    EXPECT_EQ(ui.openedUrls[1], QUrl(QString::fromUtf8(maker::WebUrl)));
  });
  EXPECT_TRUE(ui.errors.isEmpty());
}

TEST_F(AboutWindow, IsLaidOutAt96Dpi) {
  // The sizes below are in pixels and hold at this resolution only, so the test stops here on a
  // screen with another.
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
  WhileShown([&](TForm2& about) {
    EXPECT_EQ(about.windowTitle(), QString("Kelvorn - About"));
    EXPECT_EQ(about.size(), QSize(464, 301));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "not resizable";
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(about.font().pixelSize(), 11);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Compares doubled centres to stay in whole numbers. A difference of 1 is allowed for odd
    // leftovers: a height of 301 in an area of 600 from row 0 gives row 149, and 2 * 149 + 301 -
    // 600 = -1.
    EXPECT_LE(std::abs(2 * about.x() + about.width() - 2 * area.x() - area.width()), 1) << "centred across";
    EXPECT_LE(std::abs(2 * about.y() + about.height() - 2 * area.y() - area.height()), 1) << "centred down";

    EXPECT_EQ(about.Label2->text(), QString("E-MAIL: "));
    EXPECT_EQ(about.Label3->text(), QString("WEB SITE:"));
    EXPECT_FALSE(about.Label1->text().isEmpty());
    EXPECT_TRUE(about.Label1->font().bold());
    EXPECT_EQ(about.Label1->font().pixelSize(), 19);

    // Labels are as wide as their text at least; the rest is fixed.
    const std::pair<QLabel*, QRect> labels[] = {
        {about.Label1, QRect(8, 8, 289, 24)},   {about.Label2, QRect(8, 32, 41, 13)},
        {about.Label3, QRect(8, 52, 55, 13)},   {about.Label4, QRect(104, 32, 97, 13)},
        {about.Label5, QRect(104, 52, 114, 13)},
    };
    // Position and height are exact, but the width is only a lower bound, since it grows with the
    // font that is in use.
    for (const auto& [label, designed] : labels) {
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_EQ(label->pos(), designed.topLeft());
      EXPECT_EQ(label->height(), designed.height());
      EXPECT_GE(label->width(), designed.width());
      EXPECT_GE(label->width(), label->sizeHint().width()) << "the text is not cut";
    }
    // At its designed width the title ends at column 296, so it may grow by about 50 pixels before
    // it reaches the picture at 348.
    EXPECT_LE(about.Label1->geometry().right(), about.Image3->x()) << "the title stops before the picture";
    EXPECT_LT(about.Label4->geometry().right(), about.Image3->x());
    EXPECT_LT(about.Label5->geometry().right(), about.Image3->x());

    EXPECT_EQ(about.Bevel1->geometry(), QRect(8, 72, 449, 1));
    EXPECT_EQ(about.Image1->geometry(), QRect(8, 80, 97, 97));
    EXPECT_EQ(about.Image2->geometry(), QRect(360, 192, 97, 97));
    EXPECT_EQ(about.Image3->geometry(), QRect(348, 3, 95, 65));
    EXPECT_EQ(about.Memo1->geometry(), QRect(112, 80, 345, 97));
    EXPECT_EQ(about.Memo2->geometry(), QRect(8, 192, 345, 97));
    for (QPlainTextEdit* memo : {about.Memo1, about.Memo2}) {
      SCOPED_TRACE(memo->objectName().toStdString());
      EXPECT_FALSE(memo->toPlainText().trimmed().isEmpty());
      EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
      EXPECT_TRUE(memo->isReadOnly());
      EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      EXPECT_EQ(memo->palette().color(QPalette::Base), MenuColor());
    }
  });
}

TEST_F(AboutWindow, ShowsThePicturesTheTitleOneWithoutItsKeyColour) {
  WhileShown([&](TForm2& about) {
    const std::pair<QLabel*, QSize> pictures[] = {
        {about.Image1, QSize(97, 97)}, {about.Image2, QSize(97, 97)}, {about.Image3, QSize(95, 65)}};
    for (const auto& [image, size] : pictures) {
      SCOPED_TRACE(image->objectName().toStdString());
      // Ends the body on a missing picture, so the pixel reads below never run on an empty image.
      ASSERT_FALSE(image->pixmap().isNull()) << "embedded picture missing";
      EXPECT_EQ(image->pixmap().size(), size);
    }
    const QImage title = about.Image3->pixmap().toImage();
    // The bottom left pixel holds the key colour in this picture, so it must have become fully
    // transparent.
    EXPECT_EQ(title.pixelColor(0, title.height() - 1).alpha(), 0) << "the key colour is not drawn";
    int drawn = 0;
    for (int y = 0; y < title.height(); ++y)
      for (int x = 0; x < title.width(); ++x) drawn += title.pixelColor(x, y).alpha() == 255;
    // Guards against the opposite mistake: a picture made transparent all over would pass the
    // corner check, but has no fully opaque pixel to count.
    EXPECT_GT(drawn, 0) << "something of the title is drawn";
    const QImage logo = about.Image1->pixmap().toImage();
    // The same corner in the first picture, to show that it was not treated as a key colour there.
    EXPECT_EQ(logo.pixelColor(0, logo.height() - 1).alpha(), 255) << "the other pictures are opaque";
  });
}

}  // namespace
}  // namespace kelvorn
