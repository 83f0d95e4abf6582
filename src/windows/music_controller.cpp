// SPDX-License-Identifier: GPL-3.0-or-later
// The background music: start, the Sound command, the restart tick and the
// music steps of start-up, Sound Selection, skins and shut-down.

#include "windows/music_controller.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <exception>

#include "core/file_lookup.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "platform/media_player.h"
#include "platform/ui_services.h"
#include "windows/qt_text.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

// The silence between the end of a tune and its restart.
constexpr int RestartPauseMs = 1000;

// Stores the music file in the settings. A write that fails is handed back
// to be shown once the command has finished, so that a settings file that
// cannot be written does not leave the Sound item contradicting the music.
std::exception_ptr WriteMusicPath(ProfileFile& file, const fs::path& musicPath) {
  try {
    file.WriteString(settings::SkinSection, settings::MusicKey, PathToUtf8(musicPath));
  } catch (const ProfileWriteError&) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

MusicController::MusicController(QTimer& timer1, ProfileFile& settings)
    : timer1_(timer1), settings_(settings), wake_(std::make_unique<QObject>()) {}

MusicController::~MusicController() {
  // The worker may still be opening: it ends before what it calls goes.
  player_.reset();
}

void MusicController::SetOnStateChange(std::function<void(MusicState)> onChange) {
  onChange_ = std::move(onChange);
  if (onChange_) onChange_(state_);
}

void MusicController::SetState(MusicState state) {
  state_ = state;
  if (onChange_) onChange_(state_);
}

MediaPlayer& MusicController::Player() {
  if (!player_) player_ = std::make_unique<MediaPlayer>();
  return *player_;
}

void MusicController::SetStoredMusic(fs::path musicPath) { musicPath_ = std::move(musicPath); }

bool MusicController::HasMusicFile() const { return FileExists(musicPath_); }

// Plays the file from its start; the state is left as it is (a skin's tune
// starts even while the music is off, and the Sound command follows).
bool MusicController::StartMusic() {
  MediaPlayer& player = Player();
  try {
    player.SetFileName(musicPath_);
    player.SetTimeFormat(MediaTimeFormat::Milliseconds);
    player.Open();
    PlayOpened();
    return true;
  } catch (...) {
    if (const std::exception_ptr failure = Failed(std::current_exception())) std::rethrow_exception(failure);
    return false;
  }
}

void MusicController::PlayOpened() {
  MediaPlayer& player = Player();
  player.Play();
  timer1_.setInterval(player.Length() + RestartPauseMs);
  // Qt's default coarse timer may fire up to a second early on long
  // intervals, which would eat the pause between two plays.
  timer1_.setTimerType(Qt::PreciseTimer);
  timer1_.start();
  deviceFailure_.reset();
}

std::exception_ptr MusicController::Failed(std::exception_ptr failure) {
  Player().Close();
  timer1_.stop();
  bool toldBefore = false;
  try {
    std::rethrow_exception(failure);
  } catch (const MediaDeviceError& e) {
    deviceFailure_ = QString::fromUtf8(e.what());
    toldBefore = std::exchange(deviceFailureTold_, true);
  } catch (...) {
  }
  SetState(MusicState::NoMusic);
  return toldBefore ? nullptr : failure;
}

void MusicController::Enable() {
  if (state_ == MusicState::NoMusic) SetState(MusicState::On);
}

void MusicController::AtStartup(Settled settled) {
  if (!HasMusicFile()) {
    SetState(MusicState::NoMusic);
    if (settled) settled(nullptr);
    return;
  }
  MediaPlayer& player = Player();
  player.SetFileName(musicPath_);
  player.SetTimeFormat(MediaTimeFormat::Milliseconds);
  startingUp_ = true;
  settled_ = std::move(settled);
}

void MusicController::BeginStartupOpen() {
  if (!startingUp_ || startupOpenBegun_) return;
  startupOpenBegun_ = true;
  QObject* wake = wake_.get();
  Player().BeginOpen(
      [this, wake] { QMetaObject::invokeMethod(wake, [this] { FinishStartup(); }, Qt::QueuedConnection); });
}

void MusicController::FinishStartup() {
  if (!startingUp_) return;
  startingUp_ = false;
  std::exception_ptr failure;
  try {
    if (startupOpenBegun_) {
      Player().EndOpen();
    } else {
      Player().Open();
    }
    PlayOpened();
  } catch (...) {
    failure = Failed(std::current_exception());
  }
  if (const Settled settled = std::exchange(settled_, nullptr)) settled(failure);
}

void MusicController::Switch() {
  FinishStartup();
  // Without an open file there is nothing to switch (the item is disabled
  // then, but the skin and music commands switch directly).
  if (state_ == MusicState::NoMusic || !Player().IsOpen()) return;
  MediaPlayer& player = Player();
  if (state_ == MusicState::Off) {
    SetState(MusicState::On);
    player.Play();
    return;
  }
  SetState(MusicState::Off);
  // Silent, and back at the start: switching on plays from the beginning.
  player.Pause();
  player.Rewind();
  player.Stop();
}

void MusicController::Tick() {
  FinishStartup();
  if (state_ != MusicState::On || !Player().IsOpen()) return;
  // A tune that has ended stands at its end, and Play starts it again.
  Player().Stop();
  Player().Play();
}

OpenDialogOptions MusicController::SelectionDialog() const {
  OpenDialogOptions options;
  options.Filters = {QCoreApplication::translate("MusicController", "Wave Files (*.wav)"),
                     QCoreApplication::translate("MusicController", "Midi Files (*.mid)")};
  options.FileName = dialogFileName_;
  options.DefaultSuffix = QStringLiteral("wav");
  // The name typed is handed to the player as it is.
  options.MustExist = false;
  return options;
}

void MusicController::Select(const QString& chosen) {
  FinishStartup();
  dialogFileName_ = chosen;
  timer1_.stop();
  musicPath_ = Utf8ToPath(S(chosen));
  if (!StartMusic()) return;
  const std::exception_ptr writeFailure = WriteMusicPath(settings_, musicPath_);
  Enable();
  Switch();
  if (writeFailure) std::rethrow_exception(writeFailure);
}

void MusicController::SkinStep(const fs::path& skinDir) {
  FinishStartup();
  fs::path taken = skinDir / "Audio.wav";
  if (!FileExists(taken)) taken = skinDir / "Audio.mid";
  if (!FileExists(taken)) return;

  musicPath_ = taken;
  // Open closes the previous tune; Timer1 takes the new one's rhythm.
  if (!StartMusic()) return;
  Enable();
  const std::exception_ptr writeFailure = WriteMusicPath(settings_, musicPath_);
  Switch();
  if (writeFailure) std::rethrow_exception(writeFailure);
}

void MusicController::AtShutdown() {
  FinishStartup();
  if (!HasMusicFile()) return;
  MediaPlayer& player = Player();
  if (state_ == MusicState::On && player.IsOpen()) player.Stop();
  // The program ends next: its end releases the synthesiser and the device,
  // which would hold the end up by a tenth of a second and more.
  player.CloseForExit();
}

}  // namespace kelvorn
