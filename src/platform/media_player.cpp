#include "platform/media_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/file_lookup.h"
#include "core/midi_file.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;
constexpr int OutputChunkFrames = 2048;
// Lengths stay far from int's end, so that callers may add to them.
constexpr std::int64_t MaxLengthMs = std::numeric_limits<int>::max() / 2;

// The General MIDI soundfont that the install script brings. Debian's mixer
// otherwise takes the system's "default-GM" soundfont, which is the largest
// one installed (FluidR3 adds some 140 MB of memory and five times the load
// time to every open); the small one is plenty for a background tune.
constexpr const char* PreferredSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string MixerError() { return Mix_GetError(); }

// SDL_SOUNDFONTS, when set, wins: Debian's mixer would ignore it otherwise.
// Without any soundfont the synthesiser plays silence and says nothing, so
// that is an error here.
void ChooseSoundFont() {
  std::error_code ec;
  if (const char* chosen = SDL_getenv("SDL_SOUNDFONTS"); chosen && *chosen) {
    Mix_SetSoundFonts(chosen);
  } else if (fs::is_regular_file(PreferredSoundFont, ec)) {
    Mix_SetSoundFonts(PreferredSoundFont);
  } else {
    Mix_SetSoundFonts(nullptr);  // the mixer's own default
  }
  const auto exists = [](const char* path, void*) -> int {
    std::error_code e;
    return fs::is_regular_file(path, e) ? 1 : 0;
  };
  if (!Mix_EachSoundFont(exists, nullptr)) throw MediaError("No General MIDI soundfont is installed to play MIDI files");
}

// Whether the mixer would take the file for MIDI: by its extension, or by
// its first bytes.
bool IsMidiFile(const fs::path& path) {
  const std::string ext = UpperAscii(PathToUtf8(path.extension()));
  if (ext == ".MID" || ext == ".MIDI" || ext == ".KAR") return true;
  std::ifstream in(path, std::ios::binary);
  std::uint8_t head[4] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  return in && midi::HasMidiSignature(head);
}


// The audio device, started for one open file. It counts the frames mixed
// while its clock runs: the time a tune has really played, which a device
// that falls behind (or SDL's disk driver) does not keep in step with the
// wall clock.
class AudioDevice {
 public:
  AudioDevice() {
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the game
    // would no longer end when asked to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kelvorn Network");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw MediaError(SDL_GetError());
    if (Mix_OpenAudio(OutputRate, MIX_DEFAULT_FORMAT, OutputChannels, OutputChunkFrames) != 0) {
      const std::string error = MixerError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw MediaError(error);
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate_, &format, &channels);
    frameBytes_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    Mix_SetPostMix(&AudioDevice::CountFrames, this);
  }
  ~AudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void ClockRuns() { running_ = true; }
  void ClockHalts() { running_ = false; }
  void ClockToZero() { frames_ = 0; }
  std::int64_t PlayedMs() const { return static_cast<std::int64_t>(frames_.load() * 1000 / static_cast<std::uint64_t>(rate_)); }

 private:
  // Runs on SDL's audio thread after each buffer is mixed.
  static void SDLCALL CountFrames(void* self, Uint8*, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    if (device->running_) device->frames_ += static_cast<std::uint64_t>(bytes / device->frameBytes_);
  }

  int rate_ = OutputRate;
  int frameBytes_ = 4;
  std::atomic<bool> running_{false};
  std::atomic<std::uint64_t> frames_{0};
};

struct MusicDeleter {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

MusicPtr LoadMidi(const std::vector<std::uint8_t>& bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) throw MediaError(SDL_GetError());
  MusicPtr music(Mix_LoadMUSType_RW(source, MUS_MID, SDL_TRUE));
  if (!music) throw MediaError(MixerError());
  return music;
}

}  // namespace

// An open file: the device it plays on and the mixer's music object.
struct MediaPlayer::Tune {
  AudioDevice device;
  MusicPtr music;
  // MIDI tunes cannot be rewound in this mixer: they restart by loading
  // their bytes again.
  bool midi = false;
  std::vector<std::uint8_t> midiBytes;
  int lengthMs = 0;
  // Whether the mixer has been told to play since the last rewind.
  bool started = false;
  MediaMode mode = MediaMode::Stopped;
};

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() { Close(); }

void MediaPlayer::Open() {
  Close();
  const fs::path path = FindPath(fileName_).value_or(fileName_);

  // A MIDI file is checked before the synthesiser sees it.
  std::optional<std::vector<std::uint8_t>> midiBytes = IsMidiFile(path) ? ReadFileBytes(path) : std::nullopt;
  std::int64_t midiLengthMs = 0;
  if (midiBytes) {
    try {
      midiLengthMs = midi::ReadMidiFile(*midiBytes).LengthMs;
    } catch (const midi::MidiFileError& e) {
      throw MediaError("Cannot play '" + PathToUtf8(path) + "' as MIDI: " + e.what());
    }
  }

  auto tune = std::make_unique<Tune>();
  if (midiBytes) {
    ChooseSoundFont();
    tune->music = LoadMidi(*midiBytes);
    tune->midi = true;
    tune->midiBytes = std::move(*midiBytes);
    tune->lengthMs = static_cast<int>(std::min(midiLengthMs, MaxLengthMs));
  } else {
    tune->music.reset(Mix_LoadMUS(PathToUtf8(path).c_str()));
    if (!tune->music) throw MediaError(MixerError());
    // Formats that cannot tell their length count as none.
    const double seconds = Mix_MusicDuration(tune->music.get());
    tune->lengthMs = seconds > 0 ? static_cast<int>(std::min<double>(std::round(seconds * 1000.0), MaxLengthMs)) : 0;
  }
  tune_ = std::move(tune);
}

void MediaPlayer::Play() {
  RequireOpen();
  if (AtEnd()) Rewind();
  if (!tune_->started) {
    if (Mix_PlayMusic(tune_->music.get(), 0) != 0) throw MediaError(MixerError());
    tune_->started = true;
  } else {
    Mix_ResumeMusic();
  }
  tune_->device.ClockRuns();
  tune_->mode = MediaMode::Playing;
}

void MediaPlayer::Stop() {
  RequireOpen();
  if (tune_->started) Mix_PauseMusic();
  tune_->device.ClockHalts();
  tune_->mode = MediaMode::Stopped;
}

void MediaPlayer::Pause() {
  RequireOpen();
  switch (Mode()) {
    case MediaMode::Playing:
      Mix_PauseMusic();
      tune_->device.ClockHalts();
      tune_->mode = MediaMode::Paused;
      break;
    case MediaMode::Paused:
      Mix_ResumeMusic();
      tune_->device.ClockRuns();
      tune_->mode = MediaMode::Playing;
      break;
    default:
      break;
  }
}

void MediaPlayer::Rewind() {
  RequireOpen();
  tune_->mode = MediaMode::Stopped;
  tune_->device.ClockHalts();
  tune_->device.ClockToZero();
  if (!tune_->started) return;
  Mix_HaltMusic();
  tune_->started = false;
  if (tune_->midi) {
    // Loaded before the old one goes, so that the synthesiser finds the
    // soundfont still in its cache.
    MusicPtr fresh = LoadMidi(tune_->midiBytes);
    tune_->music = std::move(fresh);
  }
}

int MediaPlayer::Length() const {
  RequireOpen();
  return tune_->lengthMs;
}

void MediaPlayer::Close() {
  if (!tune_) return;
  Mix_HaltMusic();
  tune_.reset();
}

bool MediaPlayer::IsOpen() const { return tune_ != nullptr; }

MediaMode MediaPlayer::Mode() const {
  if (!tune_) return MediaMode::NotOpen;
  if (tune_->mode == MediaMode::Playing && AtEnd()) return MediaMode::Stopped;
  return tune_->mode;
}

int MediaPlayer::Position() const {
  RequireOpen();
  if (!tune_->started) return 0;
  if (AtEnd()) return tune_->lengthMs;
  // The decoder's own position where it has one (wave files); the time
  // played otherwise (MIDI).
  if (!tune_->midi) {
    const double seconds = Mix_GetMusicPosition(tune_->music.get());
    if (seconds >= 0) return static_cast<int>(std::llround(seconds * 1000.0));
  }
  return static_cast<int>(std::min<std::int64_t>(tune_->device.PlayedMs(), tune_->lengthMs));
}

void MediaPlayer::RequireOpen() const {
  if (!tune_) throw MediaError(NoDeviceOpenText);
}

// The synthesiser reports a MIDI tune as playing for two seconds and more
// after its last event, so a MIDI tune's end is told by the time it has
// played on the device.
bool MediaPlayer::AtEnd() const {
  if (!tune_->started) return false;
  return !Mix_PlayingMusic() || (tune_->midi && tune_->device.PlayedMs() >= tune_->lengthMs);
}

}  // namespace kelvorn
