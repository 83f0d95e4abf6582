// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if KELVORN_WITH_FLUIDSYNTH
#include <fluidsynth.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QLibrary>

#ifdef Q_OS_WIN
#include <windows.h>
#include <mmsystem.h>
#endif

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

// Voices sounding at once: a background tune never needs the synthesiser's
// default of 256, whose buffers cost two megabytes.
constexpr int SynthVoices = 64;

// ---- The audio libraries, bound on first use

// Every function of SDL, SDL_mixer and FluidSynth that the player calls, by
// its own name. Loading them costs the program's start some ten milliseconds
// and five megabytes (FluidSynth brings a few dozen libraries of its own), so
// it waits for the first tune.
struct AudioLibraries {
#define KELVORN_AUDIO_FUNCTIONS(X)                                                                               \
  X(sdl, SDL_SetHint) X(sdl, SDL_InitSubSystem) X(sdl, SDL_QuitSubSystem) X(sdl, SDL_GetError) X(sdl, SDL_getenv) \
  X(sdl, SDL_RWFromConstMem) X(sdl, SDL_NewAudioStream) X(sdl, SDL_AudioStreamPut) X(sdl, SDL_AudioStreamGet)     \
  X(sdl, SDL_FreeAudioStream) X(sdl, SDL_TLSCleanup)                                                              \
  X(mixer, Mix_OpenAudio) X(mixer, Mix_CloseAudio) X(mixer, Mix_QuerySpec) X(mixer, Mix_SetPostMix)               \
  X(mixer, Mix_HookMusic) X(mixer, Mix_LoadMUS) X(mixer, Mix_FreeMusic) X(mixer, Mix_MusicDuration)               \
  X(mixer, Mix_PlayMusic) X(mixer, Mix_PauseMusic) X(mixer, Mix_ResumeMusic) X(mixer, Mix_HaltMusic)              \
  X(mixer, Mix_PlayingMusic) X(mixer, Mix_GetMusicPosition) X(mixer, Mix_SetSoundFonts) X(mixer, Mix_EachSoundFont) \
  X(mixer, Mix_LoadWAV_RW) X(mixer, Mix_FreeChunk) X(mixer, Mix_PlayChannelTimed) X(mixer, Mix_HaltChannel)     \
  KELVORN_SYNTH_FUNCTIONS(X)
#if KELVORN_WITH_FLUIDSYNTH
#define KELVORN_SYNTH_FUNCTIONS(X)                                                                                \
  X(synth, new_fluid_settings) X(synth, delete_fluid_settings) X(synth, fluid_settings_setnum)                    \
  X(synth, fluid_settings_setint) X(synth, new_fluid_synth) X(synth, delete_fluid_synth)                          \
  X(synth, fluid_synth_sfload) X(synth, fluid_synth_write_s16) X(synth, fluid_synth_system_reset)                 \
  X(synth, new_fluid_player) X(synth, delete_fluid_player) X(synth, fluid_player_add_mem)                         \
  X(synth, fluid_player_play) X(synth, fluid_player_stop)
#else
#define KELVORN_SYNTH_FUNCTIONS(X)
#endif
#define KELVORN_DECLARE(lib, name) decltype(&::name) name = nullptr;
  KELVORN_AUDIO_FUNCTIONS(KELVORN_DECLARE)
#undef KELVORN_DECLARE
};

// The libraries loaded, kept for the rest of the process: QLibrary never
// unloads on its own, and a deque keeps each one where it is.
std::deque<QLibrary>& LoadedLibraries() {
  static std::deque<QLibrary> libraries;
  return libraries;
}

QLibrary* OpenLibrary(std::initializer_list<const char*> names) {
  std::string errors;
  for (const char* name : names) {
    QLibrary& library = LoadedLibraries().emplace_back(QString::fromLatin1(name));
    if (library.load()) return &library;
    errors += std::string(errors.empty() ? "" : "; ") + library.errorString().toStdString();
    LoadedLibraries().pop_back();
  }
  throw MediaDeviceError(QCoreApplication::translate("MediaPlayer", "The audio libraries cannot be loaded: %1").arg(QString::fromStdString(errors)).toStdString());
}

AudioLibraries LoadAudioLibraries() {
  // File names as each system's packages install them.
#ifdef Q_OS_WIN
  QLibrary* sdl = OpenLibrary({"SDL2.dll"});
  QLibrary* mixer = OpenLibrary({"SDL2_mixer.dll"});
#if KELVORN_WITH_FLUIDSYNTH
  QLibrary* synth = OpenLibrary({"libfluidsynth-3.dll", "fluidsynth.dll"});
#endif
#elif defined(Q_OS_MACOS)
  QLibrary* sdl = OpenLibrary({"libSDL2-2.0.0.dylib", "libSDL2.dylib"});
  QLibrary* mixer = OpenLibrary({"libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib"});
  QLibrary* synth = OpenLibrary({"libfluidsynth.3.dylib", "libfluidsynth.dylib"});
#else
  QLibrary* sdl = OpenLibrary({"libSDL2-2.0.so.0", "libSDL2.so"});
  QLibrary* mixer = OpenLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
  QLibrary* synth = OpenLibrary({"libfluidsynth.so.3", "libfluidsynth.so"});
#endif
  AudioLibraries api;
#define KELVORN_BIND(lib, name)                                                                     \
  api.name = reinterpret_cast<decltype(&::name)>(lib->resolve(#name));                             \
  if (!api.name) throw MediaDeviceError(QCoreApplication::translate("MediaPlayer", "The audio libraries cannot be loaded: no %1").arg(QLatin1String(#name)).toStdString());
  KELVORN_AUDIO_FUNCTIONS(KELVORN_BIND)
#undef KELVORN_BIND
  return api;
}
#undef KELVORN_AUDIO_FUNCTIONS
#undef KELVORN_SYNTH_FUNCTIONS

std::atomic<bool> audioLoaded{false};

// The libraries, loaded by the first caller; a failure is kept and thrown to
// every caller after it.
const AudioLibraries& Audio() {
  static std::once_flag once;
  static AudioLibraries api;
  static std::exception_ptr failure;
  std::call_once(once, [] {
    try {
      api = LoadAudioLibraries();
      audioLoaded = true;
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
  return api;
}

// What SDL keeps for a thread of its callers (its error text) is freed only
// by SDL's own threads as they end; a worker of ours frees it itself.
void EndAudioThread() {
  if (audioLoaded) Audio().SDL_TLSCleanup();
}

std::string MixerError() { return Audio().SDL_GetError(); }

#if KELVORN_WITH_FLUIDSYNTH
// The soundfonts to load, in order. SDL_SOUNDFONTS, when set, wins: Debian's
// mixer would ignore it otherwise. Without any soundfont the synthesiser
// plays silence and says nothing, so that is an error here.
std::vector<std::string> ChooseSoundFonts() {
  const AudioLibraries& a = Audio();
  std::error_code ec;
  if (const char* chosen = a.SDL_getenv("SDL_SOUNDFONTS"); chosen && *chosen) {
    a.Mix_SetSoundFonts(chosen);
  } else if (fs::is_regular_file(PreferredSoundFont, ec)) {
    a.Mix_SetSoundFonts(PreferredSoundFont);
  } else {
    a.Mix_SetSoundFonts(nullptr);  // the mixer's own default
  }
  std::vector<std::string> fonts;
  const auto collect = [](const char* path, void* out) -> int {
    std::error_code e;
    if (fs::is_regular_file(path, e)) static_cast<std::vector<std::string>*>(out)->push_back(path);
    return 1;
  };
  a.Mix_EachSoundFont(collect, &fonts);
  if (fonts.empty()) throw MediaError(QCoreApplication::translate("MediaPlayer", "No General MIDI soundfont is installed to play MIDI files").toStdString());
  return fonts;
}
#endif

// Whether the file is to be played as MIDI: by its extension, or by its
// first bytes.
bool IsMidiFile(const fs::path& path) {
  const std::string ext = UpperAscii(PathToUtf8(path.extension()));
  if (ext == ".MID" || ext == ".MIDI" || ext == ".KAR") return true;
  std::ifstream in(path, std::ios::binary);
  std::uint8_t head[4] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  return in && midi::HasMidiSignature(head);
}

// ---- The audio device

// The audio device, started for one open file. It counts the frames mixed
// while its clock runs: the time a tune has really played, which a device
// that falls behind (or SDL's disk driver) does not keep in step with the
// wall clock. A failure to start it is a MediaDeviceError.
// The mixer is opened and closed from the music's worker and from the
// sound effects on the window's thread: one at a time.
std::mutex& DeviceLock() {
  static std::mutex lock;
  return lock;
}

class AudioDevice {
 public:
  AudioDevice() {
    const AudioLibraries& a = Audio();
    const std::lock_guard<std::mutex> hold(DeviceLock());
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the game
    // would no longer end when asked to.
    a.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    a.SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kelvorn Network");
    if (a.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw MediaDeviceError(a.SDL_GetError());
    if (a.Mix_OpenAudio(OutputRate, MIX_DEFAULT_FORMAT, OutputChannels, OutputChunkFrames) != 0) {
      const std::string error = MixerError();
      a.SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw MediaDeviceError(error);
    }
    a.Mix_QuerySpec(&rate_, &format_, &channels_);
    frameBytes_ = std::max(1, channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_)) / 8);
    a.Mix_SetPostMix(&AudioDevice::CountFrames, this);
  }
  ~AudioDevice() {
    const AudioLibraries& a = Audio();
    const std::lock_guard<std::mutex> hold(DeviceLock());
    a.Mix_SetPostMix(nullptr, nullptr);
    a.Mix_CloseAudio();
    a.SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  int Rate() const { return rate_; }
  SDL_AudioFormat Format() const { return format_; }
  int Channels() const { return channels_; }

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
  Uint16 format_ = MIX_DEFAULT_FORMAT;
  int channels_ = OutputChannels;
  int frameBytes_ = 4;
  std::atomic<bool> running_{false};
  std::atomic<std::uint64_t> frames_{0};
};

// ---- MIDI
#if KELVORN_WITH_FLUIDSYNTH

// A synthesiser with the soundfonts loaded and one tune in its sequencer,
// mixed in as the mixer's music. The sequencer moves on only while sound is
// taken from the synthesiser, so a halted tune keeps its place.
class MidiSynth {
 public:
  MidiSynth(const AudioDevice& device, std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    const AudioLibraries& a = Audio();
    const std::vector<std::string> fonts = ChooseSoundFonts();
    settings_ = a.new_fluid_settings();
    if (!settings_) throw MediaError(QCoreApplication::translate("MediaPlayer", "The MIDI synthesiser cannot be started").toStdString());
    a.fluid_settings_setnum(settings_, "synth.sample-rate", device.Rate());
    a.fluid_settings_setint(settings_, "synth.polyphony", SynthVoices);
    // Only the instruments a tune selects get their samples read.
    a.fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = a.new_fluid_synth(settings_);
    if (!synth_) {
      a.delete_fluid_settings(settings_);
      throw MediaError(QCoreApplication::translate("MediaPlayer", "The MIDI synthesiser cannot be started").toStdString());
    }
    bool loaded = false;
    for (const std::string& font : fonts) loaded = a.fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED || loaded;
    if (!loaded) {
      Free();
      throw MediaError(QCoreApplication::translate("MediaPlayer", "The soundfont %1 cannot be loaded").arg(QString::fromStdString(fonts.front())).toStdString());
    }
    if (device.Format() != AUDIO_S16SYS || device.Channels() != 2) {
      convert_ = a.SDL_NewAudioStream(AUDIO_S16SYS, 2, device.Rate(), device.Format(),
                                      static_cast<Uint8>(device.Channels()), device.Rate());
      if (!convert_) {
        const std::string error = a.SDL_GetError();
        Free();
        throw MediaError(error);
      }
    }
    NewSequencer();
  }
  ~MidiSynth() { Free(); }
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Hooked into the mixer: sound is taken from here from now on.
  void Attach() { Audio().Mix_HookMusic(&MidiSynth::Render, this); }
  // The mixer no longer calls here once this returns.
  void Detach() { Audio().Mix_HookMusic(nullptr, nullptr); }
  void SetSounding(bool on) { sounding_ = on; }

  // Back to the start, silent: a fresh sequencer, and no note left hanging.
  void Restart() {
    const AudioLibraries& a = Audio();
    Detach();
    sounding_ = false;
    a.fluid_player_stop(player_);
    a.delete_fluid_player(player_);
    player_ = nullptr;
    a.fluid_synth_system_reset(synth_);
    NewSequencer();
  }

 private:
  void NewSequencer() {
    const AudioLibraries& a = Audio();
    player_ = a.new_fluid_player(synth_);
    if (!player_ || a.fluid_player_add_mem(player_, bytes_.data(), bytes_.size()) != FLUID_OK ||
        a.fluid_player_play(player_) != FLUID_OK) {
      Free();
      throw MediaError(QCoreApplication::translate("MediaPlayer", "The MIDI synthesiser cannot play this tune").toStdString());
    }
  }

  void Free() {
    const AudioLibraries& a = Audio();
    if (player_) {
      a.fluid_player_stop(player_);
      a.delete_fluid_player(player_);
    }
    if (synth_) a.delete_fluid_synth(synth_);
    if (settings_) a.delete_fluid_settings(settings_);
    if (convert_) a.SDL_FreeAudioStream(convert_);
    player_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
    convert_ = nullptr;
  }

  // Runs on SDL's audio thread; the buffer holds silence on entry.
  static void SDLCALL Render(void* self, Uint8* stream, int len) {
    auto* m = static_cast<MidiSynth*>(self);
    if (!m->sounding_) return;
    const AudioLibraries& a = Audio();
    if (!m->convert_) {
      a.fluid_synth_write_s16(m->synth_, len / 4, stream, 0, 2, stream, 1, 2);
      return;
    }
    // Other device formats: rendered as 16-bit stereo, then converted.
    while (true) {
      const int got = a.SDL_AudioStreamGet(m->convert_, stream, len);
      if (got < 0) return;
      stream += got;
      len -= got;
      if (len <= 0) return;
      std::int16_t block[2 * 512];
      a.fluid_synth_write_s16(m->synth_, 512, block, 0, 2, block, 1, 2);
      if (a.SDL_AudioStreamPut(m->convert_, block, sizeof block) != 0) return;
    }
  }

  std::vector<std::uint8_t> bytes_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  SDL_AudioStream* convert_ = nullptr;
  std::atomic<bool> sounding_{false};
};
#else
// Without FluidSynth the mixer plays MIDI itself (Windows' own synthesiser),
// as its music like a wave file; nothing here then.
class MidiSynth {
 public:
  void Detach() {}
  void SetSounding(bool) {}
  void Attach() {}
  void Restart() {}
};
#endif

struct MusicDeleter {
  void operator()(Mix_Music* music) const { Audio().Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

}  // namespace

// An open file: the device it plays on, and the mixer's music object (wave)
// or the synthesiser (MIDI).
struct MediaPlayer::Tune {
  AudioDevice device;
  MusicPtr music;
  std::unique_ptr<MidiSynth> midi;
  int lengthMs = 0;
  // Whether the tune has been told to play since the last rewind.
  bool started = false;
  MediaMode mode = MediaMode::Stopped;

  // Silent at once, and no longer fed to the device.
  void Halt() {
    if (midi) {
      midi->Detach();
    } else {
      Audio().Mix_HaltMusic();
    }
    device.ClockHalts();
  }
  ~Tune() {
    Halt();
    // The synthesiser and the music go before the device they play on.
    midi.reset();
    music.reset();
  }
};

namespace {

std::mutex& ParkedLock() {
  static std::mutex lock;
  return lock;
}

// Done on the caller's thread before any worker starts: the environment is
// not changed while other threads may read it.
void PrepareAudioEnvironment() {
  // FluidSynth loads soundfonts with a team of OpenMP workers, one per core,
  // that then idle for as long as the program runs; one thread does it as
  // fast for a small soundfont. The OpenMP library reads this as it loads.
  if (!qEnvironmentVariableIsSet("OMP_NUM_THREADS")) qputenv("OMP_NUM_THREADS", "1");
}

}  // namespace

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() { Close(); }

void MediaPlayer::Open() {
  Close();
  PrepareAudioEnvironment();
  tune_ = OpenTune(fileName_);
}

void MediaPlayer::BeginOpen(std::function<void()> done) {
  Close();
  PrepareAudioEnvironment();
  opening_ = true;
  worker_ = std::thread([this, fileName = fileName_, done = std::move(done)] {
    try {
      opened_ = OpenTune(fileName);
    } catch (...) {
      openFailure_ = std::current_exception();
    }
    EndAudioThread();
    if (done) done();
  });
}

void MediaPlayer::Settle() const {
  if (!worker_.joinable()) return;
  worker_.join();
  tune_ = std::move(opened_);
}

void MediaPlayer::EndOpen() {
  Settle();
  opening_ = false;
  if (std::exception_ptr failure = std::exchange(openFailure_, nullptr)) std::rethrow_exception(failure);
}

void MediaPlayer::Park(std::unique_ptr<Tune> tune) {
  tune->Halt();
  const std::lock_guard<std::mutex> hold(ParkedLock());
  ParkedTunes().push_back(tune.release());
}

void MediaPlayer::ReleaseParked() {
  std::vector<Tune*> parked;
  {
    const std::lock_guard<std::mutex> hold(ParkedLock());
    parked.swap(ParkedTunes());
  }
  for (Tune* tune : parked) delete tune;
}

// Held from a global, so that a leak checker counts them as reachable.
std::vector<MediaPlayer::Tune*>& MediaPlayer::ParkedTunes() {
  static auto* parked = new std::vector<Tune*>();
  return *parked;
}

std::unique_ptr<MediaPlayer::Tune> MediaPlayer::OpenTune(const fs::path& fileName) {
  // What was left for the program's end goes first: one device at a time.
  ReleaseParked();
  const fs::path path = FindPath(fileName).value_or(fileName);

  // A MIDI file is checked before the synthesiser sees it.
  std::optional<std::vector<std::uint8_t>> midiBytes = IsMidiFile(path) ? ReadFileBytes(path) : std::nullopt;
  std::int64_t midiLengthMs = 0;
  if (midiBytes) {
    try {
      midiLengthMs = midi::ReadMidiFile(*midiBytes).LengthMs;
    } catch (const midi::MidiFileError& e) {
      throw MediaError(QCoreApplication::translate("MediaPlayer", "Cannot play '%1' as MIDI: %2").arg(QString::fromStdString(PathToUtf8(path)), QString::fromUtf8(e.what())).toStdString());
    }
  }

  auto tune = std::make_unique<Tune>();
#if KELVORN_WITH_FLUIDSYNTH
  if (midiBytes) {
    tune->midi = std::make_unique<MidiSynth>(tune->device, std::move(*midiBytes));
    tune->lengthMs = static_cast<int>(std::min(midiLengthMs, MaxLengthMs));
  } else {
#else
  if (midiBytes) {
#ifdef Q_OS_WIN
    // With no synthesiser to play on the tune would be silence, as without a
    // soundfont elsewhere: that is an error here too.
    if (midiOutGetNumDevs() == 0) throw MediaError(QCoreApplication::translate("MediaPlayer", "No MIDI output device is installed to play MIDI files").toStdString());
#endif
    // The mixer's native MIDI knows no length: the file's own is the tune's.
    tune->music.reset(Audio().Mix_LoadMUS(PathToUtf8(path).c_str()));
    if (!tune->music) throw MediaError(MixerError());
    tune->lengthMs = static_cast<int>(std::min(midiLengthMs, MaxLengthMs));
  } else {
#endif
    const AudioLibraries& a = Audio();
    tune->music.reset(a.Mix_LoadMUS(PathToUtf8(path).c_str()));
    if (!tune->music) throw MediaError(MixerError());
    // Formats that cannot tell their length count as none.
    const double seconds = a.Mix_MusicDuration(tune->music.get());
    tune->lengthMs = seconds > 0 ? static_cast<int>(std::min<double>(std::round(seconds * 1000.0), MaxLengthMs)) : 0;
  }
  return tune;
}

void MediaPlayer::Play() {
  RequireOpen();
  if (AtEnd()) Rewind();
  const AudioLibraries& a = Audio();
  if (tune_->midi) {
    tune_->midi->SetSounding(true);
    if (!tune_->started) tune_->midi->Attach();
  } else if (!tune_->started) {
    if (a.Mix_PlayMusic(tune_->music.get(), 0) != 0) throw MediaError(MixerError());
  } else {
    a.Mix_ResumeMusic();
  }
  tune_->started = true;
  tune_->device.ClockRuns();
  tune_->mode = MediaMode::Playing;
}

void MediaPlayer::Stop() {
  RequireOpen();
  if (tune_->started) {
    if (tune_->midi) {
      tune_->midi->SetSounding(false);
    } else {
      Audio().Mix_PauseMusic();
    }
  }
  tune_->device.ClockHalts();
  tune_->mode = MediaMode::Stopped;
}

void MediaPlayer::Pause() {
  RequireOpen();
  switch (Mode()) {
    case MediaMode::Playing:
      Stop();
      tune_->mode = MediaMode::Paused;
      break;
    case MediaMode::Paused:
      Play();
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
  tune_->started = false;
  if (tune_->midi) {
    tune_->midi->Restart();
  } else {
    Audio().Mix_HaltMusic();
  }
}

int MediaPlayer::Length() const {
  RequireOpen();
  return tune_->lengthMs;
}

void MediaPlayer::Close() {
  Settle();
  opening_ = false;
  openFailure_ = nullptr;
  tune_.reset();
}

void MediaPlayer::CloseForExit() {
  Settle();
  opening_ = false;
  openFailure_ = nullptr;
  if (tune_) Park(std::move(tune_));
}

bool MediaPlayer::IsOpen() const {
  Settle();
  return tune_ != nullptr;
}

MediaMode MediaPlayer::Mode() const {
  Settle();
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
    const double seconds = Audio().Mix_GetMusicPosition(tune_->music.get());
    if (seconds >= 0) return static_cast<int>(std::llround(seconds * 1000.0));
  }
  return static_cast<int>(std::min<std::int64_t>(tune_->device.PlayedMs(), tune_->lengthMs));
}

void MediaPlayer::RequireOpen() const {
  Settle();
  if (!tune_) throw MediaError(QCoreApplication::translate("MediaPlayer", NoDeviceOpenText).toStdString());
}

// The synthesiser goes on sounding for a while after a MIDI tune's last
// event (the notes' release), so a MIDI tune's end is told by the time it
// has played on the device.
bool MediaPlayer::AtEnd() const {
  if (!tune_->started) return false;
  if (tune_->midi) return tune_->device.PlayedMs() >= tune_->lengthMs;
  return !Audio().Mix_PlayingMusic();
}

// ---- Sound effects

struct EffectChannels::Device {
  std::vector<Mix_Chunk*> chunks;

  explicit Device(const std::vector<std::vector<std::uint8_t>>& waves) {
    const AudioLibraries& a = Audio();
    {
      const std::lock_guard<std::mutex> hold(DeviceLock());
      a.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      a.SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kelvorn Network");
      if (a.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw MediaDeviceError(a.SDL_GetError());
      // The mixer counts its openers; a second opener must ask for what the
      // first has, or the mixer would close and reopen under the music.
      int rate = OutputRate;
      Uint16 format = MIX_DEFAULT_FORMAT;
      int channels = OutputChannels;
      a.Mix_QuerySpec(&rate, &format, &channels);
      if (a.Mix_OpenAudio(rate, format, channels, OutputChunkFrames) != 0) {
        const std::string error = MixerError();
        a.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw MediaDeviceError(error);
      }
    }
    for (const std::vector<std::uint8_t>& wave : waves) {
      SDL_RWops* in = a.SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
      // A wave that does not load stays silent; the others still play.
      chunks.push_back(in ? a.Mix_LoadWAV_RW(in, 1) : nullptr);
    }
  }
  ~Device() {
    const AudioLibraries& a = Audio();
    a.Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks)
      if (chunk) a.Mix_FreeChunk(chunk);
    const std::lock_guard<std::mutex> hold(DeviceLock());
    a.Mix_CloseAudio();
    a.SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
};

EffectChannels::EffectChannels() = default;
EffectChannels::~EffectChannels() = default;

int EffectChannels::Add(std::vector<std::uint8_t> wave) {
  waves_.push_back(std::move(wave));
  return static_cast<int>(waves_.size()) - 1;
}

bool EffectChannels::Play(int sound) {
  if (failed_ || sound < 0 || sound >= static_cast<int>(waves_.size())) return false;
  if (!device_) {
    try {
      device_ = std::make_unique<Device>(waves_);
    } catch (const MediaError&) {
      // No device, no libraries: silent from now on, and nothing to say.
      failed_ = true;
      return false;
    }
  }
  Mix_Chunk* chunk = device_->chunks[static_cast<std::size_t>(sound)];
  if (!chunk) return false;
  // Any free channel; a sound with none free is skipped.
  return Audio().Mix_PlayChannelTimed(-1, chunk, 0, -1) >= 0;
}

bool EffectChannels::Ready() const { return device_ != nullptr; }

}  // namespace kelvorn
