// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background music player: one wave or MIDI file at a time, played in the
// background, with the operations of a desktop media player. Nothing here
// waits for a tune to end; the caller restarts it.
//
// Wave files play through SDL2_mixer; MIDI files through a FluidSynth
// synthesiser of the player's own, mixed in as the mixer's music. Both
// libraries are bound on the first Open, not at the program's start: a
// program that plays no music never loads them.
//
// SDL_mixer has one music stream per process, so one player is open at a
// time. Opening starts the audio device and closing releases it; the driver is
// the one SDL picks (or SDL_AUDIODRIVER names) at that moment.

#include <QtGlobal>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace kelvorn {

// The error of every call that meets a player with no open file.
inline constexpr const char* NoDeviceOpenText = QT_TRANSLATE_NOOP("MediaPlayer", "No MCI device open");

// What lengths and positions are counted in; milliseconds is the only one.
enum class MediaTimeFormat { Milliseconds = 0 };

enum class MediaMode { NotOpen, Stopped, Playing, Paused };

// A file that cannot be opened or played, with the audio library's text.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No file can be played at all: the audio device cannot be opened (no sound
// server, no such driver) or the audio libraries cannot be loaded.
class MediaDeviceError : public MediaError {
 public:
  using MediaError::MediaError;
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
  // its start. Throws MediaDeviceError when there is no audio device and
  // MediaError when the file cannot be played; the player is then closed.
  void Open();
  // Open on a worker thread: returns at once, and `done` runs on that thread
  // once the file is open or has failed. EndOpen then takes the outcome.
  // Until then the player counts as closed, and any other call waits for the
  // worker first.
  void BeginOpen(std::function<void()> done);
  // Waits for the open that BeginOpen started, and throws what Open would
  // have thrown. Nothing when no open is under way.
  void EndOpen();
  // Whether BeginOpen's open has not been taken by EndOpen yet.
  bool Opening() const { return opening_; }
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
  // Close for a program about to end: the sound stops at once, while the
  // synthesiser and the device, which take a tenth of a second and more to
  // release, are left to the end of the process (or to the next Open of any
  // player, which releases them first).
  void CloseForExit();

  bool IsOpen() const;
  MediaMode Mode() const;
  // Where the tune stands, in milliseconds from its start.
  int Position() const;

 private:
  struct Tune;
  void RequireOpen() const;
  bool AtEnd() const;
  // Joins a worker still opening; its failure waits for EndOpen.
  void Settle() const;
  static std::unique_ptr<Tune> OpenTune(const std::filesystem::path& fileName);
  // Tunes closed for the program's end: released by the next open, or never.
  static void Park(std::unique_ptr<Tune> tune);
  static void ReleaseParked();
  static std::vector<Tune*>& ParkedTunes();

  std::filesystem::path fileName_;
  MediaTimeFormat timeFormat_ = MediaTimeFormat::Milliseconds;
  // Mutable so that the const queries can wait for the worker.
  mutable std::unique_ptr<Tune> tune_;
  mutable std::thread worker_;
  mutable std::unique_ptr<Tune> opened_;
  mutable std::exception_ptr openFailure_;
  bool opening_ = false;
};

// Short sounds played at once on the mixer's channels, beside the music
// stream (which plays on): a wave file's bytes each. The audio libraries
// and the device are taken at the first Play; without them every Play is
// silent and says nothing.
class EffectChannels {
 public:
  EffectChannels();
  ~EffectChannels();
  EffectChannels(const EffectChannels&) = delete;
  EffectChannels& operator=(const EffectChannels&) = delete;

  // A wave file's bytes; returns the number that plays it. Before the
  // first Play only.
  int Add(std::vector<std::uint8_t> wave);
  // True when the sound has started on a channel.
  bool Play(int sound);
  // The device is open for the sounds.
  bool Ready() const;
  // The device could not be opened: every Play is silent.
  bool Unavailable() const { return failed_; }

 private:
  struct Device;
  std::vector<std::vector<std::uint8_t>> waves_;
  std::unique_ptr<Device> device_;
  bool failed_ = false;
};

}  // namespace kelvorn
