// SPDX-License-Identifier: GPL-3.0-or-later
// The look: the tiled background, the button pictures, the skin menu and
// the skin and Background commands.

#include "windows/look_controller.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <string_view>
#include <system_error>

#include "core/background_tiling.h"
#include "core/file_lookup.h"
#include "core/profile_file.h"
#include "core/skin_folders.h"
#include "platform/bitmap_file.h"
#include "platform/panel_painter.h"
#include "platform/ui_services.h"
#include "windows/qt_text.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

QImage BuiltInPicture(const char* name) {
  // Compiled into the program; a null picture only if the build lost them,
  // and then the buttons are merely invisible.
  return LoadBitmapResource(QStringLiteral(":/bitmaps/%1.bmp").arg(QLatin1String(name)));
}

// A folder name shown as a caption: "&" would otherwise mark an access key
// and vanish from the caption.
QString CaptionFor(const QString& name) {
  QString caption = name;
  return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

fs::path SkinsFolder(const fs::path& appDir) { return appDir / "Skins"; }

// Where a skin item's folder is kept: installed and user's skins may share
// a name, so the caption alone does not say.
constexpr const char* SkinFolderProperty = "kelvornSkinFolder";

}  // namespace

LookController::LookController(ProfileFile& settings) : settings_(settings) {}

// ---- Start-up

void LookController::SetStoredLook(const settings::Look& look) {
  look_ = look;
  // Not this controller's: the texts are the game's, the music the music's.
  look_.WinText.clear();
  look_.LoseText.clear();
  look_.MusicPath.clear();
}

void LookController::CreateButtonPictures() {
  execBitmap_ = BuiltInPicture("Bitmap1");
  menuBitmap_ = BuiltInPicture("Bitmap4");
  execPressedBitmap_ = BuiltInPicture("Bitmap3");
  menuPressedBitmap_ = BuiltInPicture("Bitmap2");
}

void LookController::BuildSkinMenu(QMenu& skins, const fs::path& appDir, const fs::path& userSkins,
                                   const std::function<void(QAction* item)>& bind) {
  if (const auto folder = FindPath(SkinsFolder(appDir))) {
    // As the directory list does when it shows the folder; a folder that
    // cannot be entered still lists its skins.
    std::error_code ignored;
    fs::current_path(*folder, ignored);
  }
  const std::vector<SkinChoice> choices = ListSkins(SkinsFolder(appDir), userSkins);
  const std::optional<std::size_t> checked = CheckedSkin(choices, look_.SkinName, look_.BackPath);

  auto* group = new QActionGroup(&skins);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const SkinChoice& skin = choices[i];
    const QString name = Q(skin.Name);
    QAction* item = skins.addAction(CaptionFor(name));
    item->setData(name);
    item->setProperty(SkinFolderProperty, Q(PathToUtf8(skin.Folder)));
    item->setObjectName(QStringLiteral("Item") + QString::number(skin.Number));
    item->setCheckable(true);
    group->addAction(item);
    item->setChecked(checked == i);
    bind(item);
  }
}

void LookController::LoadButtonPicturesFromFiles() {
  const std::pair<const fs::path&, QImage&> pictures[] = {
      {look_.ExecPath, execBitmap_},
      {look_.MenuPath, menuBitmap_},
      {look_.ExecPressedPath, execPressedBitmap_},
      {look_.MenuPressedPath, menuPressedBitmap_},
  };
  for (const auto& [path, picture] : pictures)
    if (FileExists(path)) picture = LoadBitmapFile(path);
}

std::optional<QSize> LookController::LoadBackgroundAtStartup() {
  if (!FileExists(look_.BackPath)) return std::nullopt;
  backBitmap_ = LoadBitmapFile(look_.BackPath);
  ReadPanels();
  return backBitmap_.size();
}

void LookController::ReadPanels() {
  // The panels belong to the background picture's skin: a picture from
  // anywhere else brings none, and looks exactly as it is.
  panels_ = ReadSkinDescription(look_.BackPath.parent_path());
  pegs_ = ReadPegStyle(look_.BackPath.parent_path());
}

// ---- The skin command

QString LookController::SkinName(const QAction& item) {
  // The folder's name (the caption has "&" doubled for showing).
  return item.data().toString();
}

fs::path LookController::SkinFolder(const QAction& item) {
  return Utf8ToPath(S(item.property(SkinFolderProperty).toString()));
}

void LookController::LoadSkinButtons(const fs::path& skin) {
  // Each file is tested right before its use, and its key written only once
  // it has loaded; a file that fails to load ends the command there.
  struct ButtonPicture {
    const char* file;
    fs::path& path;
    QImage& picture;
    std::string_view key;
  };
  const ButtonPicture buttons[] = {
      {"exec.bmp", look_.ExecPath, execBitmap_, settings::ExecKey},
      {"Kexec.bmp", look_.MenuPath, menuBitmap_, settings::MenuKey},
      {"execX.bmp", look_.ExecPressedPath, execPressedBitmap_, settings::ExecPressedKey},
      {"KexecX.bmp", look_.MenuPressedPath, menuPressedBitmap_, settings::MenuPressedKey},
  };
  for (const ButtonPicture& b : buttons) {
    const fs::path file = skin / b.file;
    if (!FileExists(file)) continue;
    b.path = file;
    b.picture = LoadBitmapFile(file);
    settings_.WriteString(settings::SkinSection, b.key, PathToUtf8(file));
  }
}

std::optional<QSize> LookController::LoadSkinBackground(const fs::path& skin) {
  const fs::path back = skin / "back.bmp";
  if (!FileExists(back)) return std::nullopt;
  look_.BackPath = back;
  backBitmap_ = LoadBitmapFile(back);
  ReadPanels();
  return backBitmap_.size();
}

void LookController::StoreSkinBackground(const QString& skinName) {
  look_.SkinName = S(skinName);
  settings_.WriteString(settings::SkinSection, settings::BackKey, PathToUtf8(look_.BackPath));
  settings_.WriteString(settings::SkinSection, settings::NameKey, look_.SkinName);
}

// ---- The background command

OpenDialogOptions LookController::BackgroundDialog() const {
  OpenDialogOptions options;
  options.Filters = {QCoreApplication::translate("LookController", "Bitmaps (*.bmp)")};
  options.FileName = backgroundFileName_;
  return options;
}

void LookController::ChooseBackground(const QString& fileName) {
  backgroundFileName_ = fileName;
  look_.BackPath = Utf8ToPath(S(fileName));
  backBitmap_ = QImage();
  panels_.reset();
  backBitmap_ = LoadBitmapFile(look_.BackPath);
  ReadPanels();
  settings_.WriteString(settings::SkinSection, settings::BackKey, PathToUtf8(look_.BackPath));
}

// ---- Painting

bool LookController::PaintBackground(QPainter& painter, QSize outer) const {
  // Without its file the background is not drawn, whatever picture is held;
  // an empty picture draws nothing either: the window's own colour shows.
  if (!BackgroundShown()) return false;
  const std::vector<TilePoint> origins =
      TileOrigins(backBitmap_.width(), backBitmap_.height(), outer.width(), outer.height());
  if (origins.empty()) return false;

  // Converted once per paint, not once per tile.
  const QImage::Format fast = backBitmap_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  const QImage tile = backBitmap_.format() == fast ? backBitmap_ : backBitmap_.convertToFormat(fast);
  for (const TilePoint& at : origins) painter.drawImage(QPoint(at.X, at.Y), tile);
  return true;
}

bool LookController::BackgroundShown() const { return FileExists(look_.BackPath) && !backBitmap_.isNull(); }

void LookController::PaintPanels(QPainter& painter, const layout::BoardLayout& board, int pegCount,
                                 int colorCount) const {
  // Only over the background they were made for.
  if (!panels_ || !BackgroundShown()) return;
  PaintBoardPanels(painter, layout::PanelLayout(board, pegCount, colorCount), *panels_);
}

std::optional<QSize> LookController::OwnSize() const {
  if (!BackgroundShown()) return std::nullopt;
  return backBitmap_.size();
}

// ---- Shut-down

void LookController::ReleaseButtonPictures() {
  execBitmap_ = QImage();
  menuBitmap_ = QImage();
  execPressedBitmap_ = QImage();
  menuPressedBitmap_ = QImage();
}

}  // namespace kelvorn
