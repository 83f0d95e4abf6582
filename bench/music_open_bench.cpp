// What opening a MIDI tune costs: FluidSynth starts a synthesiser and loads
// the whole soundfont on every open. Run by hand:
//   build/bench/music_open_bench
// rss_added_MB is the most resident memory one open added (the first open,
// as freed memory is kept for reuse); threads_open counts the process's
// threads while the tune is open.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/media_player.h"
#include "kit/music_fixtures.h"

namespace {

long ProcStatus(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  return 0;
}

std::filesystem::path WriteTune() {
  const auto path = std::filesystem::temp_directory_path() / "kelvorn_bench_tune.mid";
  std::ofstream(path, std::ios::binary) << kelvorn::test::MakeSimpleMidi(16);
  return path;
}

void OpenMidi(benchmark::State& state, const char* soundFont) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_SOUNDFONTS", soundFont, 1);
  const auto tune = WriteTune();
  kelvorn::MediaPlayer player;
  player.SetFileName(tune);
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
  std::filesystem::remove(tune);
}

// The restart of a MIDI tune at each loop loads it again while the soundfont
// is still held, so only the synthesiser is rebuilt.
void RestartMidi(benchmark::State& state, const char* soundFont) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_SOUNDFONTS", soundFont, 1);
  const auto tune = WriteTune();
  kelvorn::MediaPlayer player;
  player.SetFileName(tune);
  player.Open();
  for (auto _ : state) {
    player.Play();
    player.Rewind();
  }
  player.Close();
  std::filesystem::remove(tune);
}

BENCHMARK_CAPTURE(OpenMidi, TimGM6mb, "/usr/share/sounds/sf2/TimGM6mb.sf2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenMidi, FluidR3_GM, "/usr/share/sounds/sf2/FluidR3_GM.sf2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RestartMidi, TimGM6mb, "/usr/share/sounds/sf2/TimGM6mb.sf2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RestartMidi, FluidR3_GM, "/usr/share/sounds/sf2/FluidR3_GM.sf2")->Unit(benchmark::kMillisecond);

// The very first open of the process, as the game's start-up meets it, with
// the soundfont the player picks by itself.
void ReportFirstOpen() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto tune = WriteTune();
  kelvorn::MediaPlayer player;
  player.SetFileName(tune);
  const long rssBefore = ProcStatus("VmRSS");
  const long threadsBefore = ProcStatus("Threads");
  const auto start = std::chrono::steady_clock::now();
  player.Open();
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("first MIDI open: %.1f ms, resident memory +%.1f MB, threads %ld -> %ld\n", ms,
              static_cast<double>(ProcStatus("VmRSS") - rssBefore) / 1024.0, threadsBefore, ProcStatus("Threads"));
  player.Close();
  std::filesystem::remove(tune);
}

}  // namespace

int main(int argc, char** argv) {
  ReportFirstOpen();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
