#pragma once
// The main window. Its handlers are declared here by subsystem; each group is
// defined in its subsystem's folder (form1_*.cpp), as a thin layer between
// the window's controls and the plain rules beneath.

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/app_environment.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "core/rules.h"

class QAction;
class QMenu;
class QTimer;

namespace kelvorn {

class ClientSocket;
class ImageControl;
class MediaPlayer;
class ServerSocket;
class ServerClientConnection;
class SocketConnection;
struct ClientError;
class ShapeControl;
class TForm2;
class TForm3;
class TMessForm;
class TNetForm;
class UiServices;

// The board's shapes; index 0 is unused so that indexes read as rows,
// columns and palette positions (row 1 is the lowest).
struct Board {
  std::array<ShapeControl*, MaxColors + 1> PaletteShapes{};
  std::array<std::array<ShapeControl*, MaxPegs + 1>, RowCount + 1> GuessHoles{};
  std::array<std::array<ShapeControl*, MaxPegs + 1>, RowCount + 1> KeyHoles{};
  std::array<ShapeControl*, MaxPegs + 1> SecretShapes{};
};

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* DesignedCaption = "Kelvorn - Network!! - ver. 1.5";
  static constexpr int DesignedWidth = 478;
  static constexpr int DesignedHeight = 512;

  // Runs FormCreate; the window is not shown yet.
  explicit TForm1(AppEnvironment env, QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- Application shell (src/app/form1.cpp)
  void FormCreate();
  void FormClose();
  // The window's outer size, frame included, as the settings store it.
  int OuterWidth() const;
  int OuterHeight() const;
  void SetOuterWidth(int width);
  void SetOuterHeight(int height);
  UiServices& Ui() const { return *ui_; }
  RandomSource& Random() const { return *random_; }
  const AppEnvironment& Environment() const { return env_; }

  // The popup menu and its items, in menu order.
  QMenu* PopupMenu1 = nullptr;
  QAction* NewGame1 = nullptr;
  QAction* NetworkGame1 = nullptr;
  QAction* N1 = nullptr;
  QMenu* PegsMenu = nullptr;
  QAction* N4Pegs1 = nullptr;
  QAction* N5Pegs1 = nullptr;
  QAction* N6Pegs1 = nullptr;
  QAction* N7Pegs1 = nullptr;
  QAction* N8Pegs1 = nullptr;
  QMenu* ColorMenu = nullptr;
  QAction* N6Color1 = nullptr;
  QAction* N8Color1 = nullptr;
  QAction* N10Color1 = nullptr;
  QAction* N12Color1 = nullptr;
  QAction* Duplicates = nullptr;
  QAction* N3 = nullptr;
  QMenu* Skins = nullptr;
  QAction* Background = nullptr;
  QAction* Sound = nullptr;
  QAction* SoundSel = nullptr;
  QAction* N2 = nullptr;
  QAction* Help = nullptr;
  QAction* About1 = nullptr;

  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

  // Opens the popup menu with its top-left corner at a screen point.
  void ShowPopupMenu(QPoint screenPos);

  // Checks one item of the Pegs or Colors radio group, clearing the others.
  void CheckPegsItem(int pegCount);
  void CheckColorsItem(int colorCount);

  // ---- Settings and look state
  std::filesystem::path AppDir;
  std::unique_ptr<ProfileFile> SettingsFile;
  settings::Look Look;

  // ---- Game (src/game/form1_board.cpp, src/game/form1_play.cpp)
  GameState Game;
  Board board;
  ShapeControl* Shape3 = nullptr;
  ImageControl* ExecButton = nullptr;
  ImageControl* MenuButton = nullptr;
  QImage ExecBitmap;
  QImage ExecPressedBitmap;
  QImage MenuBitmap;
  QImage MenuPressedBitmap;

  // Start-up steps of the board.
  void CreateButtonPictures();
  void CreateShape3AndButtons();
  void PlaceShape3AndButtons();
  void ReleaseButtonPictures();

  void BuildBoard();
  void FormResize(QObject* sender);
  void SBMouseDown(Qt::MouseButton button, Qt::MouseButtons held);
  void SBMouseUp();
  void SB2MouseDown(Qt::MouseButton button, Qt::MouseButtons held);
  void SB2MouseUp();
  void Esegui2Click();
  // Where Esegui2Click opens the popup menu, on the screen.
  QPoint MenuPopupPoint() const;
  // Counts the boards built: a scoring whose box is open when a new game
  // begins learns from it that its row is gone.
  std::uint64_t BoardGeneration = 0;

  void ColoreStartDrag(ShapeControl& source);
  void IndovinaDragOver(ShapeControl& target);
  void EseguiClick(QObject* sender);
  void NewGame1Click(QObject* sender);
  void N4Pegs1Click(QObject* sender);
  void N5Pegs1Click(QObject* sender);
  void N6Pegs1Click(QObject* sender);
  void N7Pegs1Click(QObject* sender);
  void N8Pegs1Click(QObject* sender);
  void N6Color1Click(QObject* sender);
  void N8Color1Click(QObject* sender);
  void N10Color1Click(QObject* sender);
  void N12Color1Click(QObject* sender);
  void DuplicatesClick(QObject* sender);
  void GenerateSecret();
  void RevealSecret();
  void UpdateDuplicatesItem();

  // ---- Skins and background (src/look/form1_look.cpp)
  QImage BackBitmap;
  // The name the background dialog starts with: the last one chosen.
  QString BackgroundFileName;
  void BuildSkinMenu();
  void LoadButtonPicturesFromFiles();
  // Loads the background at start-up; the window-size defaults follow it.
  void LoadBackgroundAtStartup(int& defaultWidth, int& defaultHeight);
  void SkinItemClick(QAction* sender);
  void BackgroundClick(QObject* sender);
  void FormPaint(QObject* sender);

  // ---- Music (src/look/form1_music.cpp)
  std::unique_ptr<MediaPlayer> MediaPlayer1;
  // The music file dialog starts with the name chosen last.
  QString OpenDialog1FileName = QStringLiteral("*.wav");
  // MediaPlayer1, created on first use.
  MediaPlayer& Player();
  void StartMusic();
  void SoundClick(QObject* sender);
  void Timer1Timer();
  void SoundSelClick(QObject* sender);
  void MusicAtStartup();
  void SkinMusicStep(const std::filesystem::path& skinDir);
  void MusicAtShutdown();

  // ---- Network (src/net/form1_net.cpp)
  bool NetworkMode = false;
  bool IsHost = false;
  QString PlayerNick;
  QString ServerAddress;
  QString LocalAddress;
  int RestoreCount = 0;
  int PromoTicks = 0;
  ServerSocket* ServerSocket1 = nullptr;
  ClientSocket* ClientSocket1 = nullptr;
  TMessForm* MessForm = nullptr;

  void CreateSockets();
  void SendToPeers(const QString& text);
  // Appends a line to the messages window's log (when there is one).
  void AddMessageLine(const QString& line);
  void NetworkGame1Click(QObject* sender);
  void UpdateNetworkMenus();
  void NetworkAtShutdown();
  void Timer2Timer();
  void ServerSocket1Accept(SocketConnection& socket);
  void ServerSocket1ClientConnect(SocketConnection& socket);
  void ServerSocket1ClientDisconnect(SocketConnection& socket);
  void ServerSocket1ClientRead(SocketConnection& socket);
  void ClientSocket1Connect(SocketConnection& socket);
  void ClientSocket1Disconnect(SocketConnection& socket);
  void ClientSocket1Read(SocketConnection& socket);
  void ClientSocket1Error(const ClientError& error);
  // A win announced at the host: its box, the wait for acknowledgements.
  void HostWinAnnounced(const QString& sentence);

  // ---- Help and About (src/help/form1_help.cpp)
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  void HelpClick(QObject* sender);
  void About1Click(QObject* sender);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  void ApplyPendingOuterSize();
  void CenterOnScreen();

  AppEnvironment env_;
  std::unique_ptr<UiServices> ownUi_;
  std::unique_ptr<RandomSource> ownRandom_;
  UiServices* ui_ = nullptr;
  RandomSource* random_ = nullptr;
  // Set once every board object exists: size changes reported before that
  // (while the native window is created) must not run the layout.
  bool layoutReady_ = false;
  bool closed_ = false;
  bool centred_ = false;
  // The frame assumed when the outer size was last applied; once the real
  // frame is known the outer size is applied again.
  QMargins appliedFrame_;
};

}  // namespace kelvorn
