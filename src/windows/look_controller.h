// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the main window: the background picture and its tiling, the
// four button pictures (built in, or from the files the settings and the
// skins name), the skin menu and what the skin and background commands
// load and store.

#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/board_panels.h"
#include "core/settings.h"
#include "core/skin_description.h"

class QAction;
class QMenu;
class QPainter;

namespace kelvorn {

class ProfileFile;
struct OpenDialogOptions;

class LookController {
 public:
  // The settings file is written as the commands load their files.
  explicit LookController(ProfileFile& settings);
  LookController(const LookController&) = delete;
  LookController& operator=(const LookController&) = delete;

  // ---- Start-up, in its order
  // The picture paths and the skin name as read from the settings.
  void SetStoredLook(const settings::Look& look);
  void CreateButtonPictures();
  bool HasButtonPictures() const { return !execBitmap_.isNull(); }
  // One radio item per skin folder: those of the program's "Skins", then
  // those of the user's own skins folder; `bind` connects an item to the
  // skin command.
  void BuildSkinMenu(QMenu& skins, const std::filesystem::path& appDir, const std::filesystem::path& userSkins,
                     const std::function<void(QAction* item)>& bind);
  void LoadButtonPicturesFromFiles();
  // The background from its stored file; its size is the window's default
  // size then.
  std::optional<QSize> LoadBackgroundAtStartup();

  // ---- The skin command
  // The skin folder an item of the skin menu stands for.
  static std::filesystem::path SkinFolder(const QAction& item);
  static QString SkinName(const QAction& item);
  // The skin's button pictures that exist, each stored once it has loaded.
  void LoadSkinButtons(const std::filesystem::path& skin);
  // The skin's background, when it has one: loaded, its size returned; it
  // is stored by StoreSkinBackground once the window has taken that size.
  std::optional<QSize> LoadSkinBackground(const std::filesystem::path& skin);
  void StoreSkinBackground(const QString& skinName);

  // ---- The background command
  OpenDialogOptions BackgroundDialog() const;
  void ChooseBackground(const QString& fileName);

  // ---- Painting: the background tiled from the client's top-left corner
  // over the window's outer size. False when there is none to draw (the
  // window's own colour is to show); the tiles cover the window otherwise.
  bool PaintBackground(QPainter& painter, QSize outer) const;
  // Over the background, the panels its skin asks for ("Skin.ini" beside
  // the background picture), for the board's layout at this client size
  // and game size; nothing for a skin without that file.
  void PaintPanels(QPainter& painter, const layout::BoardLayout& board, int pegCount, int colorCount) const;
  const std::optional<PanelStyle>& Panels() const { return panels_; }
  // The pegs' style of the background picture's skin (flat without one).
  PegStyle Pegs() const { return pegs_; }
  // The window's own size for this look: the background picture's size,
  // as the skin command sets it; nullopt without a background.
  std::optional<QSize> OwnSize() const;

  // ---- Shut-down: the buttons keep the copies they show.
  void ReleaseButtonPictures();

  const QImage& ExecBitmap() const { return execBitmap_; }
  const QImage& ExecPressedBitmap() const { return execPressedBitmap_; }
  const QImage& MenuBitmap() const { return menuBitmap_; }
  const QImage& MenuPressedBitmap() const { return menuPressedBitmap_; }
  const QImage& BackBitmap() const { return backBitmap_; }
  const std::filesystem::path& BackPath() const { return look_.BackPath; }
  const std::filesystem::path& ExecPath() const { return look_.ExecPath; }
  const std::filesystem::path& ExecPressedPath() const { return look_.ExecPressedPath; }
  const std::filesystem::path& MenuPath() const { return look_.MenuPath; }
  const std::filesystem::path& MenuPressedPath() const { return look_.MenuPressedPath; }
  // As stored (upper-cased at start-up), or as last chosen.
  const std::string& SkinName() const { return look_.SkinName; }

 private:
  void ReadPanels();
  // The background is drawn: its file is there and its picture loaded.
  bool BackgroundShown() const;

  ProfileFile& settings_;
  // The paths and skin name; its texts and music belong to others.
  settings::Look look_;
  QImage execBitmap_;
  QImage execPressedBitmap_;
  QImage menuBitmap_;
  QImage menuPressedBitmap_;
  QImage backBitmap_;
  // The panels of the background's skin, read whenever a background loads.
  std::optional<PanelStyle> panels_;
  PegStyle pegs_ = PegStyle::Flat;
  // The name the background dialog starts with: the last one chosen.
  QString backgroundFileName_;
};

}  // namespace kelvorn
