// SPDX-License-Identifier: GPL-3.0-or-later
// What opening a MIDI tune costs: FluidSynth starts a synthesiser and loads
// the whole soundfont on every open. Run by hand:
//   build/bench/music_open_bench
// rss_added_MB is the most resident memory one open added (the first open,
// as freed memory is kept for reuse); threads_open counts the process's
// threads while the tune is open.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/media_player.h"

namespace {

long ProcStatus(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  return 0;
}

// A tune of its own: 16 quarter notes at 120 beats a minute, one track.
std::string SixteenQuarters() {
  std::string events = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7);  // tempo 500000 us
  for (int i = 0; i < 16; ++i) {
    const char key = static_cast<char>(60 + i % 8);
    // On at once, off 480 ticks (0x83 0x60) later.
    events += std::string("\x00\x90", 2) + key + '\x64';
    events += std::string("\x83\x60\x80", 3) + key + '\x40';
  }
  events += std::string("\x00\xFF\x2F\x00", 4);
  auto big = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  return "MThd" + big(6, 4) + big(0, 2) + big(1, 2) + big(480, 2) + "MTrk" +
         big(static_cast<std::uint32_t>(events.size()), 4) + events;
}

// The tune a benchmark opens: "own" is written here and removed after; any
// other name is the shipped skin of that name.
class Tune {
 public:
  explicit Tune(const std::string& name) {
    if (name != "own") {
      path_ = std::filesystem::path(KELVORN_SKINS_DIR) / name / "Audio.mid";
      return;
    }
    path_ = std::filesystem::temp_directory_path() / "kelvorn_bench_tune.mid";
    std::ofstream(path_, std::ios::binary) << SixteenQuarters();
    own_ = true;
  }
  ~Tune() {
    if (own_) std::filesystem::remove(path_);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool own_ = false;
};

void OpenMidi(benchmark::State& state, const char* soundFont, const char* tuneName) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_SOUNDFONTS", soundFont, 1);
  const Tune tune(tuneName);
  kelvorn::MediaPlayer player;
  player.SetFileName(tune.Path());
  long addedKb = 0;
  long threads = 0;
  for (auto _ : state) {
    const long before = ProcStatus("VmRSS");
    player.Open();
    state.PauseTiming();
    addedKb = std::max(addedKb, ProcStatus("VmRSS") - before);
    threads = ProcStatus("Threads");
    player.Close();
    state.ResumeTiming();
  }
  state.counters["rss_added_MB"] = static_cast<double>(addedKb) / 1024.0;
  state.counters["threads_open"] = static_cast<double>(threads);
}

// The restart of a MIDI tune at each loop loads it again while the soundfont
// is still held, so only the synthesiser is rebuilt.
void RestartMidi(benchmark::State& state, const char* soundFont) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_SOUNDFONTS", soundFont, 1);
  const Tune tune("own");
  kelvorn::MediaPlayer player;
  player.SetFileName(tune.Path());
  player.Open();
  for (auto _ : state) {
    player.Play();
    player.Rewind();
  }
  player.Close();
}

BENCHMARK_CAPTURE(OpenMidi, TimGM6mb, "/usr/share/sounds/sf2/TimGM6mb.sf2", "own")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenMidi, FluidR3_GM, "/usr/share/sounds/sf2/FluidR3_GM.sf2", "own")->Unit(benchmark::kMillisecond);
// The tunes the game ships, as a skin change opens them.
BENCHMARK_CAPTURE(OpenMidi, TimGM6mb_base, "/usr/share/sounds/sf2/TimGM6mb.sf2", "base")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenMidi, TimGM6mb_Neon, "/usr/share/sounds/sf2/TimGM6mb.sf2", "Neon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RestartMidi, TimGM6mb, "/usr/share/sounds/sf2/TimGM6mb.sf2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RestartMidi, FluidR3_GM, "/usr/share/sounds/sf2/FluidR3_GM.sf2")->Unit(benchmark::kMillisecond);

// The very first open of the process, as the game's start-up meets it, with
// the soundfont the player picks by itself.
void ReportFirstOpen() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const Tune tune("own");
  kelvorn::MediaPlayer player;
  player.SetFileName(tune.Path());
  const long rssBefore = ProcStatus("VmRSS");
  const long threadsBefore = ProcStatus("Threads");
  const auto start = std::chrono::steady_clock::now();
  player.Open();
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("first MIDI open: %.1f ms, resident memory +%.1f MB, threads %ld -> %ld\n", ms,
              static_cast<double>(ProcStatus("VmRSS") - rssBefore) / 1024.0, threadsBefore, ProcStatus("Threads"));
  player.Close();
}

}  // namespace

int main(int argc, char** argv) {
  ReportFirstOpen();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
