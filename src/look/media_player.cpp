#include "look/media_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/file_lookup.h"
#include "look/midi_file.h"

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
// one installed (FluidR3 takes over 140 MB of memory and most of a second to
// load on every open); the small one is plenty for a background tune.
constexpr const char* PreferredSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string MixerError() { return Mix_GetError(); }

// SDL_SOUNDFONTS, when set, wins: Debian's mixer would ignore it otherwise.
void ChooseSoundFont() {
  if (const char* chosen = SDL_getenv("SDL_SOUNDFONTS"); chosen && *chosen) {
    Mix_SetSoundFonts(chosen);
    return;
  }
  std::error_code ec;
  if (fs::is_regular_file(PreferredSoundFont, ec)) Mix_SetSoundFonts(PreferredSoundFont);
}

bool HasMidiExtension(const fs::path& path) {
  const std::string ext = UpperAscii(PathToUtf8(path.extension()));
  return ext == ".MID" || ext == ".MIDI" || ext == ".KAR";
}

// The whole file, or nullopt when it cannot be read (the mixer then reports
// the failure in its own words).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The audio device, started for one open file.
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
  }
  ~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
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

  // The synthesiser goes on for seconds after a MIDI tune's last event (it
  // lets the notes ring out), so a MIDI tune's end is told by the time it
  // has played: the time before the last pause, and since when it plays.
  std::chrono::milliseconds playedBefore{0};
  std::optional<std::chrono::steady_clock::time_point> playingSince;

  void ClockRuns() {
    if (!playingSince) playingSince = std::chrono::steady_clock::now();
  }
  void ClockHalts() {
    if (!playingSince) return;
    playedBefore += std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *playingSince);
    playingSince.reset();
  }
  std::int64_t PlayedMs() const {
    auto played = playedBefore;
    if (playingSince)
      played += std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *playingSince);
    return played.count();
  }
};

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() { Close(); }

void MediaPlayer::Open() {
  Close();
  const fs::path path = FindPath(fileName_).value_or(fileName_);

  // A MIDI file is checked before the synthesiser sees it.
  std::optional<midi::MidiFileInfo> midiInfo;
  std::vector<std::uint8_t> midiBytes;
  if (auto bytes = ReadWholeFile(path); bytes && (midi::HasMidiSignature(*bytes) || HasMidiExtension(path))) {
    try {
      midiInfo = midi::ReadMidiFile(*bytes);
    } catch (const midi::MidiFileError& e) {
      throw MediaError("Cannot play '" + PathToUtf8(path) + "' as MIDI: " + e.what());
    }
    midiBytes = std::move(*bytes);
  }

  auto tune = std::make_unique<Tune>();
  if (midiInfo) {
    ChooseSoundFont();
    tune->music = LoadMidi(midiBytes);
    tune->midi = true;
    tune->midiBytes = std::move(midiBytes);
    tune->lengthMs = static_cast<int>(std::min(midiInfo->LengthMs, MaxLengthMs));
  } else {
    tune->music.reset(Mix_LoadMUS(PathToUtf8(path).c_str()));
    if (!tune->music) throw MediaError(MixerError());
    const double seconds = Mix_MusicDuration(tune->music.get());
    tune->lengthMs = seconds > 0 ? static_cast<int>(std::min<double>(std::llround(seconds * 1000.0), MaxLengthMs)) : 0;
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
  tune_->ClockRuns();
  tune_->mode = MediaMode::Playing;
}

void MediaPlayer::Stop() {
  RequireOpen();
  if (tune_->started) Mix_PauseMusic();
  tune_->ClockHalts();
  tune_->mode = MediaMode::Stopped;
}

void MediaPlayer::Pause() {
  RequireOpen();
  switch (Mode()) {
    case MediaMode::Playing:
      Mix_PauseMusic();
      tune_->ClockHalts();
      tune_->mode = MediaMode::Paused;
      break;
    case MediaMode::Paused:
      Mix_ResumeMusic();
      tune_->ClockRuns();
      tune_->mode = MediaMode::Playing;
      break;
    default:
      break;
  }
}

void MediaPlayer::Rewind() {
  RequireOpen();
  tune_->mode = MediaMode::Stopped;
  tune_->playedBefore = std::chrono::milliseconds{0};
  tune_->playingSince.reset();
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
  return static_cast<int>(std::min<std::int64_t>(tune_->PlayedMs(), tune_->lengthMs));
}

void MediaPlayer::RequireOpen() const {
  if (!tune_) throw MediaError(NoDeviceOpenText);
}

bool MediaPlayer::AtEnd() const {
  if (!tune_->started) return false;
  return !Mix_PlayingMusic() || (tune_->midi && tune_->PlayedMs() >= tune_->lengthMs);
}

}  // namespace kelvorn
