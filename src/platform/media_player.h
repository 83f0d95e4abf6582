#pragma once
// The background music player: one wave or MIDI file at a time, played in the
// background through SDL2_mixer, with the operations of a desktop media
// player. Nothing here waits for a tune to end; the caller restarts it.
//
// SDL_mixer has one music stream per process, so one player is open at a
// time. Opening starts the audio device and closing releases it; the driver is
// the one SDL picks (or SDL_AUDIODRIVER names) at that moment.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kelvorn {

// The error of every call that meets a player with no open file.
inline constexpr const char* NoDeviceOpenText = "No MCI device open";

// What lengths and positions are counted in; milliseconds is the only one.
enum class MediaTimeFormat { Milliseconds = 0 };

enum class MediaMode { NotOpen, Stopped, Playing, Paused };

// A file that cannot be opened or played, with the audio library's text.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Play, Stop, Pause, Rewind, Length and Position throw
// MediaError(NoDeviceOpenText) when no file is open.
class MediaPlayer {
 public:
  MediaPlayer();
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  // The file the next Open opens; matched on disk without regard to case.
  const std::filesystem::path& FileName() const { return fileName_; }
  void SetFileName(std::filesystem::path fileName) { fileName_ = std::move(fileName); }
  MediaTimeFormat TimeFormat() const { return timeFormat_; }
  void SetTimeFormat(MediaTimeFormat format) { timeFormat_ = format; }

  // Closes the file opened before, then opens FileName, ready and stopped at
  // its start. Throws MediaError when there is no audio device or the file
  // cannot be played; the player is then closed.
  void Open();
  // Plays from the current position, returning at once; a tune that has
  // ended is rewound first.
  void Play();
  // Silence; the position stays where it is.
  void Stop();
  // Playing: pauses. Paused: resumes. Otherwise nothing.
  void Pause();
  // Back to the start; the next Play starts from the beginning.
  void Rewind();
  // The length of the open file.
  int Length() const;
  // Closes the file and releases the audio device; nothing when closed.
  void Close();

  bool IsOpen() const;
  MediaMode Mode() const;
  // Where the tune stands, in milliseconds from its start.
  int Position() const;

 private:
  struct Tune;
  void RequireOpen() const;
  bool AtEnd() const;

  std::filesystem::path fileName_;
  MediaTimeFormat timeFormat_ = MediaTimeFormat::Milliseconds;
  std::unique_ptr<Tune> tune_;
};

}  // namespace kelvorn
