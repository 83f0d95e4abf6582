// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background music: one file played over and over, switched off and on
// by the Sound command, restarted by Timer1, and replaced by a skin's tune
// or by Sound Selection. Its state is kept here and nowhere else; the Sound
// item shows it (told on every change):
//   NoMusic  no file open: the item disabled, reading "Sound &OFF"
//   On       playing, or ended and waiting for the next tick: "Sound &OFF"
//   Off      open, stopped at its start: "Sound &ON"
// A file that cannot be opened leaves no file open and goes to NoMusic, so
// nothing ever calls the player with no open file. An audio device that
// cannot be opened (no sound server) is reported once a run; later tunes
// that meet it again end silently in NoMusic, the reason kept for the Sound
// item's tooltip.

#include <QString>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QObject;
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

  // Why no tune can play here (the audio device's own text), while that holds.
  const std::optional<QString>& DeviceFailure() const { return deviceFailure_; }

  // ---- Start-up: the stored file, played when it exists.
  void SetStoredMusic(std::filesystem::path musicPath);
  // Opening a tune takes tens of milliseconds (the audio libraries, the
  // device, a MIDI synthesiser and its soundfont), so at start-up it waits
  // for BeginStartupOpen, which the window calls once its first frame is
  // up, and is then done on a worker. `settled` runs on this thread with what
  // failed (or null) once the music plays or has failed: from the event loop,
  // or from the first music command that comes before (which opens it there
  // and then if it has not begun); at once when there is no music file.
  using Settled = std::function<void(std::exception_ptr failure)>;
  void AtStartup(Settled settled);
  void BeginStartupOpen();
  // Whether the start-up's open has not settled yet.
  bool StartingUp() const { return startingUp_; }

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

  // Shut-down: stopped when on, then closed (the device left to the
  // process's end, which comes next).
  void AtShutdown();

 private:
  // Plays the file from its start; false when the audio device failed again
  // (already reported: the step ends silently).
  bool StartMusic();
  void PlayOpened();
  // After a failed open: no music; the failure to report, or null for a
  // device failure reported before.
  std::exception_ptr Failed(std::exception_ptr failure);
  void FinishStartup();
  void SetState(MusicState state);
  // Opened by a skin or Sound Selection: no music becomes music on.
  void Enable();

  QTimer& timer1_;
  ProfileFile& settings_;
  // Brings the start-up's open back to this thread; goes after the player,
  // whose worker calls it.
  std::unique_ptr<QObject> wake_;
  std::unique_ptr<MediaPlayer> player_;
  bool startingUp_ = false;
  bool startupOpenBegun_ = false;
  Settled settled_;
  std::optional<QString> deviceFailure_;
  bool deviceFailureTold_ = false;
  std::filesystem::path musicPath_;
  // As designed: the Sound item enabled, reading "Sound &OFF".
  MusicState state_ = MusicState::On;
  std::function<void(MusicState)> onChange_;
  // The music file dialog starts with the name chosen last.
  QString dialogFileName_ = QStringLiteral("*.wav");
};

}  // namespace kelvorn
