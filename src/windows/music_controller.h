#pragma once
// The background music: one file played over and over, switched off and on
// by the Sound command, restarted by Timer1, and replaced by a skin's tune
// or by Sound Selection. Its state is kept here and nowhere else; the Sound
// item shows it (told on every change):
//   NoMusic  no file open: the item disabled, reading "Sound &OFF"
//   On       playing, or ended and waiting for the next tick: "Sound &OFF"
//   Off      open, stopped at its start: "Sound &ON"
// A file that cannot be opened leaves no file open and goes to NoMusic, so
// nothing ever calls the player with no open file.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

class QTimer;

namespace kelvorn {

class MediaPlayer;
class ProfileFile;
struct OpenDialogOptions;

enum class MusicState { NoMusic, On, Off };

class MusicController {
 public:
  // Timer1 is the window's; the settings file stores the music file.
  MusicController(QTimer& timer1, ProfileFile& settings);
  ~MusicController();
  MusicController(const MusicController&) = delete;
  MusicController& operator=(const MusicController&) = delete;

  MusicState State() const { return state_; }
  // Called with the new state on every change.
  void SetOnStateChange(std::function<void(MusicState)> onChange);
  const std::filesystem::path& MusicPath() const { return musicPath_; }
  // MediaPlayer1, created on first use.
  MediaPlayer& Player();

  // ---- Start-up: the stored file, played when it exists.
  void SetStoredMusic(std::filesystem::path musicPath);
  void AtStartup();

  // The Sound command: on to off (silent and back at the start), off to on.
  void Switch();
  // Timer1's tick: restarts a tune that has ended, lets a playing one go on.
  void Tick();

  // ---- Sound Selection
  bool HasMusicFile() const;
  OpenDialogOptions SelectionDialog() const;
  // The chosen file started, stored and switched once: the state it had
  // before the dialog's own switch comes back.
  void Select(const QString& chosen);

  // The skin command's music step: the skin's "Audio.wav", else its
  // "Audio.mid", started, stored and switched once.
  void SkinStep(const std::filesystem::path& skinDir);

  // Shut-down: stopped when on, then closed.
  void AtShutdown();

 private:
  void StartMusic();
  void SetState(MusicState state);
  // Opened by a skin or Sound Selection: no music becomes music on.
  void Enable();

  QTimer& timer1_;
  ProfileFile& settings_;
  std::unique_ptr<MediaPlayer> player_;
  std::filesystem::path musicPath_;
  // As designed: the Sound item enabled, reading "Sound &OFF".
  MusicState state_ = MusicState::On;
  std::function<void(MusicState)> onChange_;
  // The music file dialog starts with the name chosen last.
  QString dialogFileName_ = QStringLiteral("*.wav");
};

}  // namespace kelvorn
