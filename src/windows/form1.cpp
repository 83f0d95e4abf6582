// The main window's shell: its design, popup menu, start-up and shut-down.

#include "windows/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/application.h"
#include "core/file_lookup.h"
#include "core/maker.h"
#include "platform/platform_fonts.h"
#include "platform/ui_services.h"
#include "platform/media_player.h"

namespace kelvorn {

namespace {

// Menu items do not check themselves when chosen: their handlers do, as the
// game's commands decide. This undoes Qt's own toggle before the handler.
template <typename Handler>
void OnClick(QAction* item, Handler handler) {
  QObject::connect(item, &QAction::triggered, item, [item, handler](bool checked) {
    // Not with signals blocked: the item's radio group must see it too.
    if (item->isCheckable()) item->setChecked(!checked);
    handler(item);
  });
}

QAction* AddItem(QMenu* menu, const QString& caption) { return menu->addAction(caption); }

QAction* AddRadio(QMenu* menu, QActionGroup* group, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setCheckable(true);
  group->addAction(item);
  return item;
}

}  // namespace

TForm1::TForm1(AppEnvironment env, QWidget* parent) : QWidget(parent), env_(std::move(env)) {
  if (env_.Ui) {
    ui_ = env_.Ui;
  } else {
    ownUi_ = std::make_unique<UiServices>();
    ui_ = ownUi_.get();
  }
  if (env_.Random) {
    random_ = env_.Random;
  } else {
    ownRandom_ = std::make_unique<ClockRandom>();
    random_ = ownRandom_.get();
  }

  setWindowTitle(QString::fromUtf8(DesignedCaption));
  QFont designFont(FirstPresentFamily(SansSerifFamilies()));
  designFont.setPointSize(8);
  setFont(designFont);
  // Right presses and releases reach the window itself: the popup menu opens
  // on the release, over the board's objects too.
  setContextMenuPolicy(Qt::PreventContextMenu);
  resize(DesignedWidth, DesignedHeight);

  CreateMenu();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1000);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  CreateSockets();

  FormCreate();
  CenterOnScreen();
}

TForm1::~TForm1() = default;

void TForm1::CreateMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

  NewGame1 = AddItem(PopupMenu1, QStringLiteral("&New Game"));
  NetworkGame1 = AddItem(PopupMenu1, QStringLiteral("Network &Game"));
  N1 = PopupMenu1->addSeparator();

  PegsMenu = PopupMenu1->addMenu(QStringLiteral("&Pegs"));
  auto* pegs = new QActionGroup(this);
  pegs->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  N4Pegs1 = AddRadio(PegsMenu, pegs, QStringLiteral("&4 Pegs"));
  N5Pegs1 = AddRadio(PegsMenu, pegs, QStringLiteral("&5 Pegs"));
  N6Pegs1 = AddRadio(PegsMenu, pegs, QStringLiteral("&6 Pegs"));
  N7Pegs1 = AddRadio(PegsMenu, pegs, QStringLiteral("&7 Pegs"));
  N8Pegs1 = AddRadio(PegsMenu, pegs, QStringLiteral("&8 Pegs"));
  N4Pegs1->setChecked(true);

  ColorMenu = PopupMenu1->addMenu(QStringLiteral("&Colors"));
  auto* colors = new QActionGroup(this);
  colors->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  N6Color1 = AddRadio(ColorMenu, colors, QStringLiteral("&6 Colors"));
  N8Color1 = AddRadio(ColorMenu, colors, QStringLiteral("&8 Colors"));
  N10Color1 = AddRadio(ColorMenu, colors, QStringLiteral("&10 Colors"));
  N12Color1 = AddRadio(ColorMenu, colors, QStringLiteral("1&2 Colors"));
  N6Color1->setChecked(true);

  Duplicates = AddItem(PopupMenu1, QStringLiteral("WITH &Duplicates"));
  Duplicates->setCheckable(true);
  Duplicates->setChecked(true);
  N3 = PopupMenu1->addSeparator();

  Skins = PopupMenu1->addMenu(QStringLiteral("S&kins"));
  Skins->menuAction()->setEnabled(false);
  Background = AddItem(PopupMenu1, QStringLiteral("&Background..."));
  Sound = AddItem(PopupMenu1, QStringLiteral("Sound &OFF"));
  SoundSel = AddItem(PopupMenu1, QStringLiteral("&Sound Selection..."));
  N2 = PopupMenu1->addSeparator();
  Help = AddItem(PopupMenu1, QStringLiteral("&Help"));
  About1 = AddItem(PopupMenu1, QStringLiteral("&About..."));

  const std::pair<QAction*, const char*> names[] = {
      {NewGame1, "NewGame1"},   {NetworkGame1, "NetworkGame1"}, {N1, "N1"},
      {N4Pegs1, "N4Pegs1"},     {N5Pegs1, "N5Pegs1"},           {N6Pegs1, "N6Pegs1"},
      {N7Pegs1, "N7Pegs1"},     {N8Pegs1, "N8Pegs1"},           {N6Color1, "N6Color1"},
      {N8Color1, "N8Color1"},   {N10Color1, "N10Color1"},       {N12Color1, "N12Color1"},
      {Duplicates, "Duplicates"}, {N3, "N3"},                   {Background, "Background"},
      {Sound, "Sound"},         {SoundSel, "SoundSel"},         {N2, "N2"},
      {Help, "Help"},           {About1, "About1"},
  };
  for (const auto& [item, name] : names) item->setObjectName(QString::fromLatin1(name));
  PegsMenu->setObjectName(QStringLiteral("PegsMenu"));
  PegsMenu->menuAction()->setObjectName(QStringLiteral("PegsMenu"));
  ColorMenu->setObjectName(QStringLiteral("ColorMenu"));
  ColorMenu->menuAction()->setObjectName(QStringLiteral("ColorMenu"));
  Skins->setObjectName(QStringLiteral("Skins"));
  Skins->menuAction()->setObjectName(QStringLiteral("Skins"));

  OnClick(NewGame1, [this](QAction* s) { NewGame1Click(s); });
  OnClick(NetworkGame1, [this](QAction* s) { NetworkGame1Click(s); });
  OnClick(N4Pegs1, [this](QAction* s) { N4Pegs1Click(s); });
  OnClick(N5Pegs1, [this](QAction* s) { N5Pegs1Click(s); });
  OnClick(N6Pegs1, [this](QAction* s) { N6Pegs1Click(s); });
  OnClick(N7Pegs1, [this](QAction* s) { N7Pegs1Click(s); });
  OnClick(N8Pegs1, [this](QAction* s) { N8Pegs1Click(s); });
  OnClick(N6Color1, [this](QAction* s) { N6Color1Click(s); });
  OnClick(N8Color1, [this](QAction* s) { N8Color1Click(s); });
  OnClick(N10Color1, [this](QAction* s) { N10Color1Click(s); });
  OnClick(N12Color1, [this](QAction* s) { N12Color1Click(s); });
  OnClick(Duplicates, [this](QAction* s) { DuplicatesClick(s); });
  OnClick(Background, [this](QAction* s) { BackgroundClick(s); });
  OnClick(Sound, [this](QAction* s) { SoundClick(s); });
  OnClick(SoundSel, [this](QAction* s) { SoundSelClick(s); });
  OnClick(Help, [this](QAction* s) { HelpClick(s); });
  OnClick(About1, [this](QAction* s) { About1Click(s); });
}

void TForm1::CheckPegsItem(int pegCount) {
  QAction* items[] = {N4Pegs1, N5Pegs1, N6Pegs1, N7Pegs1, N8Pegs1};
  for (int i = 0; i < 5; ++i) items[i]->setChecked(i + 4 == pegCount);
}

void TForm1::CheckColorsItem(int colorCount) {
  QAction* items[] = {N6Color1, N8Color1, N10Color1, N12Color1};
  for (int i = 0; i < 4; ++i) items[i]->setChecked(6 + 2 * i == colorCount);
}

void TForm1::ShowPopupMenu(QPoint screenPos) { PopupMenu1->exec(screenPos); }

// ---- Start-up

void TForm1::FormCreate() {
  QStringList failures;
  int defaultWidth = settings::DefaultWidth;
  int defaultHeight = settings::DefaultHeight;

  // First stage: a failing step skips the rest of the stage, and is shown
  // once the second stage has run.
  try {
    AppDir = env_.AppDir.empty() ? ProgramDir() : env_.AppDir;
    if (DirectoryExists(AppDir / "Skins")) {
      Skins->menuAction()->setEnabled(true);
    } else {
      ui_->ShowInformation(this, QStringLiteral("Se vuoi gli Skins collegati al sito:\r ") +
                                     QString::fromUtf8(maker::WebAddress));
    }
    SettingsFile = std::make_unique<ProfileFile>(settings::SettingsPath(AppDir));
    BackBitmap = QImage();
    Look = settings::ReadLook(*SettingsFile, AppDir);
    CreateButtonPictures();
    if (Skins->menuAction()->isEnabled()) BuildSkinMenu();
    LoadButtonPicturesFromFiles();
    LoadBackgroundAtStartup(defaultWidth, defaultHeight);
  } catch (const std::exception& e) {
    failures << ErrorMessage(e);
  }

  // Second stage: always runs in full.
  if (!SettingsFile) SettingsFile = std::make_unique<ProfileFile>(settings::SettingsPath(AppDir));
  if (ExecBitmap.isNull()) CreateButtonPictures();
  try {
    const settings::GameSize size = settings::ReadGameSize(*SettingsFile);
    Game.PegCount = size.PegCount;
    Game.ColorCount = size.ColorCount;
  } catch (const ProfileWriteError& e) {
    // The reset could not be stored; play with the reset values anyway.
    Game.PegCount = settings::DefaultPegCount;
    Game.ColorCount = settings::DefaultColorCount;
    failures << ErrorMessage(e);
  }
  CheckPegsItem(Game.PegCount);
  CheckColorsItem(Game.ColorCount);
  CreateShape3AndButtons();
  BuildBoard();
  layoutReady_ = true;
  SetOuterWidth(settings::ReadDimension(*SettingsFile, settings::WidthKey, defaultWidth));
  SetOuterHeight(settings::ReadDimension(*SettingsFile, settings::HeightKey, defaultHeight));
  PlaceShape3AndButtons();
  if (board.PaletteShapes[1]) ColoreStartDrag(*board.PaletteShapes[1]);
  GenerateSecret();
  try {
    MusicAtStartup();
  } catch (const std::exception& e) {
    failures << ErrorMessage(e);
  }

  for (const QString& failure : failures) KelvornApplication::ShowErrorBox(failure);
}

// ---- Shut-down

void TForm1::FormClose() {
  try {
    if (SettingsFile) settings::WriteShutdown(*SettingsFile, Game.PegCount, Game.ColorCount, OuterWidth(), OuterHeight());
  } catch (const std::exception& e) {
    // Shown once; the window still closes.
    KelvornApplication::ShowErrorBox(ErrorMessage(e));
  }
  SettingsFile.reset();
  RunGuarded([this] { MusicAtShutdown(); });
  RunGuarded([this] { ReleaseButtonPictures(); });
  RunGuarded([this] { NetworkAtShutdown(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    FormClose();
  }
  event->accept();
}

// ---- Window events

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (layoutReady_) FormResize(this);
}

void TForm1::paintEvent(QPaintEvent*) { FormPaint(this); }

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    ShowPopupMenu(event->globalPosition().toPoint());
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (windowHandle()) windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The frame is known only once the window system has decorated the window;
  // the outer size asked for is then applied again, so that the size read
  // back at close equals the size applied.
  if (watched == windowHandle() && (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
                                    event->type() == QEvent::Resize))
    ApplyPendingOuterSize();
  return QWidget::eventFilter(watched, event);
}

// ---- Outer size

namespace {
QMargins FrameOf(const QWidget* w) {
  if (!w->isVisible() || !w->windowHandle()) return {};
  return w->windowHandle()->frameMargins();
}
}  // namespace

int TForm1::OuterWidth() const {
  const QMargins m = FrameOf(this);
  return width() + m.left() + m.right();
}

int TForm1::OuterHeight() const {
  const QMargins m = FrameOf(this);
  return height() + m.top() + m.bottom();
}

void TForm1::SetOuterWidth(int width) {
  const QMargins m = FrameOf(this);
  appliedFrame_ = m;
  resize(std::max(1, width - m.left() - m.right()), height());
}

void TForm1::SetOuterHeight(int height) {
  const QMargins m = FrameOf(this);
  appliedFrame_ = m;
  resize(width(), std::max(1, height - m.top() - m.bottom()));
}

void TForm1::ApplyPendingOuterSize() {
  const QMargins m = FrameOf(this);
  if (m == appliedFrame_) return;
  // The outer size meant so far is the client plus the frame assumed then.
  const int outerW = width() + appliedFrame_.left() + appliedFrame_.right();
  const int outerH = height() + appliedFrame_.top() + appliedFrame_.bottom();
  appliedFrame_ = m;
  resize(std::max(1, outerW - m.left() - m.right()), std::max(1, outerH - m.top() - m.bottom()));
  if (!centred_) CenterOnScreen();
}

void TForm1::CenterOnScreen() {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const int w = OuterWidth();
  const int h = OuterHeight();
  move(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2);
  centred_ = isVisible() && FrameOf(this) != QMargins();
}

}  // namespace kelvorn
