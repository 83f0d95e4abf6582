// The look: the tiled background, the skin menu and the Background command.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <string_view>
#include <system_error>

#include "core/file_lookup.h"
#include "windows/form1.h"
#include "platform/ui_services.h"
#include "platform/image_control.h"
#include "core/background_tiling.h"
#include "platform/bitmap_file.h"
#include "core/skin_folders.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

// A folder name shown as a caption: "&" would otherwise mark an access key
// and vanish from the caption.
QString CaptionFor(const QString& name) {
  QString caption = name;
  return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

fs::path SkinsFolder(const fs::path& appDir) { return appDir / "Skins"; }

// The skin folder's name that an item of the Skins sub-menu stands for (its
// caption, before "&" was doubled for showing).
QString SkinOfItem(const QAction* item) { return item->data().toString(); }

}  // namespace

// ---- Start-up

void TForm1::BuildSkinMenu() {
  const auto folder = FindPath(SkinsFolder(AppDir));
  if (!folder) return;
  // As the directory list does when it shows the folder; a folder that
  // cannot be entered still lists its skins.
  std::error_code ignored;
  fs::current_path(*folder, ignored);

  auto* group = new QActionGroup(this);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const SkinFolder& skin : ListSkinFolders(*folder)) {
    const QString name = QString::fromUtf8(skin.Name);
    QAction* item = Skins->addAction(CaptionFor(name));
    item->setData(name);
    item->setObjectName(QStringLiteral("Item") + QString::number(skin.Number));
    item->setCheckable(true);
    group->addAction(item);
    item->setChecked(UpperAscii(skin.Name) == Look.SkinName);
    // The command does the checking: Qt's own toggle is undone first.
    connect(item, &QAction::triggered, item, [this, item](bool checked) {
      {
        const QSignalBlocker block(item);
        item->setChecked(!checked);
      }
      SkinItemClick(item);
    });
  }
}

void TForm1::LoadButtonPicturesFromFiles() {
  const std::pair<const fs::path&, QImage&> pictures[] = {
      {Look.ExecPath, ExecBitmap},
      {Look.MenuPath, MenuBitmap},
      {Look.ExecPressedPath, ExecPressedBitmap},
      {Look.MenuPressedPath, MenuPressedBitmap},
  };
  for (const auto& [path, picture] : pictures)
    if (FileExists(path)) picture = LoadBitmapFile(path);
}

void TForm1::LoadBackgroundAtStartup(int& defaultWidth, int& defaultHeight) {
  if (!FileExists(Look.BackPath)) return;
  BackBitmap = LoadBitmapFile(Look.BackPath);
  defaultWidth = BackBitmap.width();
  defaultHeight = BackBitmap.height();
}

// ---- The skin command

void TForm1::SkinItemClick(QAction* sender) {
  const QString name = SkinOfItem(sender);
  const fs::path skin = SkinsFolder(AppDir) / Utf8ToPath(name.toStdString());

  // A radio item: checking it clears the other skins' check marks.
  for (QAction* item : Skins->actions()) item->setChecked(item == sender);

  // Each file is tested right before its use, and its key written only once
  // it has loaded; a file that fails to load ends the command there.
  struct ButtonPicture {
    const char* file;
    fs::path& path;
    QImage& picture;
    std::string_view key;
  };
  const ButtonPicture buttons[] = {
      {"exec.bmp", Look.ExecPath, ExecBitmap, settings::ExecKey},
      {"Kexec.bmp", Look.MenuPath, MenuBitmap, settings::MenuKey},
      {"execX.bmp", Look.ExecPressedPath, ExecPressedBitmap, settings::ExecPressedKey},
      {"KexecX.bmp", Look.MenuPressedPath, MenuPressedBitmap, settings::MenuPressedKey},
  };
  for (const ButtonPicture& b : buttons) {
    const fs::path file = skin / b.file;
    if (!FileExists(file)) continue;
    b.path = file;
    b.picture = LoadBitmapFile(file);
    SettingsFile->WriteString(settings::SkinSection, b.key, PathToUtf8(file));
  }

  const fs::path back = skin / "back.bmp";
  if (FileExists(back)) {
    Look.BackPath = back;
    BackBitmap = LoadBitmapFile(back);
    SetOuterWidth(BackBitmap.width());
    SetOuterHeight(BackBitmap.height());
    Look.SkinName = name.toStdString();
    SettingsFile->WriteString(settings::SkinSection, settings::BackKey, PathToUtf8(Look.BackPath));
    SettingsFile->WriteString(settings::SkinSection, settings::NameKey, Look.SkinName);
  }

  if (ExecButton) ExecButton->SetPicture(ExecBitmap);
  if (MenuButton) MenuButton->SetPicture(MenuBitmap);
  repaint();
  SkinMusicStep(skin);
}

// ---- The background command

void TForm1::BackgroundClick(QObject*) {
  OpenDialogOptions options;
  options.Filters = {QStringLiteral("Bitmaps (*.bmp)")};
  options.FileName = BackgroundFileName;
  const std::optional<QString> chosen = Ui().GetOpenFileName(this, options);
  if (!chosen) {
    repaint();
    return;
  }
  BackgroundFileName = *chosen;
  Look.BackPath = Utf8ToPath(chosen->toStdString());
  BackBitmap = QImage();
  BackBitmap = LoadBitmapFile(Look.BackPath);
  SettingsFile->WriteString(settings::SkinSection, settings::BackKey, PathToUtf8(Look.BackPath));
  repaint();
}

// ---- Painting

void TForm1::FormPaint(QObject*) {
  // Without its file the background is not drawn, whatever picture is held;
  // an empty picture draws nothing either: the window's own colour shows.
  if (!FileExists(Look.BackPath) || BackBitmap.isNull()) return;
  const std::vector<TilePoint> origins =
      TileOrigins(BackBitmap.width(), BackBitmap.height(), OuterWidth(), OuterHeight());
  if (origins.empty()) return;

  // Converted once per paint, not once per tile.
  const QImage::Format fast = BackBitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  const QImage tile = BackBitmap.format() == fast ? BackBitmap : BackBitmap.convertToFormat(fast);
  QPainter painter(this);
  for (const TilePoint& at : origins) painter.drawImage(QPoint(at.X, at.Y), tile);
}

}  // namespace kelvorn
