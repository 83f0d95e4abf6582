// The background music: start, the Sound and Sound Selection commands, the
// restart tick and the music steps of start-up, skins and shut-down.
//
// The Sound item's caption is the music's state: "Sound &OFF" while it is on
// (the item offers to switch it off), "Sound &ON" while it is off. A file that
// cannot be opened leaves no file open, and the music then goes to the state
// of a program without music (item disabled, "Sound &OFF", Timer1 off) until a
// skin or Sound Selection opens a file: so nothing ever calls the player with
// no open file, neither the Sound command, the tick nor shut-down.

#include <QAction>
#include <QTimer>
#include <exception>

#include "core/file_lookup.h"
#include "windows/form1.h"
#include "platform/ui_services.h"
#include "platform/media_player.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

const QString MusicIsOn = QStringLiteral("Sound &OFF");
const QString MusicIsOff = QStringLiteral("Sound &ON");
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

MediaPlayer& TForm1::Player() {
  if (!MediaPlayer1) MediaPlayer1 = std::make_unique<MediaPlayer>();
  return *MediaPlayer1;
}

void TForm1::StartMusic() {
  MediaPlayer& player = Player();
  try {
    player.SetFileName(Look.MusicPath);
    player.SetTimeFormat(MediaTimeFormat::Milliseconds);
    player.Open();
    player.Play();
    Timer1->setInterval(player.Length() + RestartPauseMs);
    // Qt's default coarse timer may fire up to a second early on long
    // intervals, which would eat the pause between two plays.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start();
  } catch (...) {
    player.Close();
    Timer1->stop();
    Sound->setText(MusicIsOn);
    Sound->setEnabled(false);
    throw;
  }
}

void TForm1::SoundClick(QObject*) {
  MediaPlayer& player = Player();
  // Without an open file there is nothing to switch (the item is disabled
  // then, but the skin and music commands perform this one directly).
  if (!player.IsOpen()) return;
  if (Sound->text() != MusicIsOn) {
    Sound->setText(MusicIsOn);
    player.Play();
    return;
  }
  Sound->setText(MusicIsOff);
  // Silent, and back at the start: switching on plays from the beginning.
  player.Pause();
  player.Rewind();
  player.Stop();
}

void TForm1::Timer1Timer() {
  if (Sound->text() != MusicIsOn || !Player().IsOpen()) return;
  // A tune that has ended stands at its end, and Play starts it again.
  Player().Stop();
  Player().Play();
}

void TForm1::SoundSelClick(QObject*) {
  if (FileExists(Look.MusicPath)) SoundClick(nullptr);

  OpenDialogOptions options;
  options.Filters = {QStringLiteral("Wave Files (*.wav)"), QStringLiteral("Midi Files (*.mid)")};
  options.FileName = OpenDialog1FileName;
  options.DefaultSuffix = QStringLiteral("wav");
  // The name typed is handed to the player as it is.
  options.MustExist = false;
  const std::optional<QString> chosen = Ui().GetOpenFileName(this, options);
  if (!chosen) return;
  OpenDialog1FileName = *chosen;

  Timer1->stop();
  Look.MusicPath = Utf8ToPath(chosen->toStdString());
  StartMusic();
  const std::exception_ptr writeFailure = WriteMusicPath(*SettingsFile, Look.MusicPath);
  Sound->setEnabled(true);
  SoundClick(nullptr);
  if (writeFailure) std::rethrow_exception(writeFailure);
}

void TForm1::MusicAtStartup() {
  if (FileExists(Look.MusicPath)) {
    StartMusic();
  } else {
    Sound->setEnabled(false);
  }
}

void TForm1::SkinMusicStep(const fs::path& skinDir) {
  fs::path taken = skinDir / "Audio.wav";
  if (!FileExists(taken)) taken = skinDir / "Audio.mid";
  if (!FileExists(taken)) return;

  Look.MusicPath = taken;
  // Open closes the previous tune; Timer1 takes the new one's rhythm.
  StartMusic();
  Sound->setEnabled(true);
  const std::exception_ptr writeFailure = WriteMusicPath(*SettingsFile, Look.MusicPath);
  SoundClick(nullptr);
  if (writeFailure) std::rethrow_exception(writeFailure);
}

void TForm1::MusicAtShutdown() {
  if (!FileExists(Look.MusicPath)) return;
  MediaPlayer& player = Player();
  if (Sound->text() == MusicIsOn && player.IsOpen()) player.Stop();
  player.Close();
}

}  // namespace kelvorn
