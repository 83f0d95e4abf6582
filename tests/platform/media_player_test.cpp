// SPDX-License-Identifier: GPL-3.0-or-later
// The player on SDL's dummy driver (what the calls do) and on its disk
// driver (what is heard: the mixed output lands in a file).

#include "platform/media_player.h"

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <functional>

#include "kit/music_env.h"
#include "kit/midi_output.h"
#include "kit/music_fixtures.h"
#include "kit/posix_only.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::MakeSimpleMidi;
using test::MakeWav;
using test::ScopedEnv;
using test::TestDir;

namespace fs = std::filesystem;

// Drives a real MediaPlayer through opening, playing, pausing, stopping and closing, with wave and
// MIDI files written into a temporary directory. Since playback and worker opening run on their
// own time, the tests wait in QTest::qWaitFor, which keeps the event loop running, for at most
// this many milliseconds. The tests of what is heard read the bytes that SDL's disk driver has
// written, and skip those that were already on their way when the state changed.
constexpr int WaitMs = 10000;

// Windows plays MIDI with the system's own synthesiser, outside SDL's mix.
#ifdef _WIN32
#define KELVORN_SYNTH_ONLY() GTEST_SKIP() << "MIDI through FluidSynth: the Windows build plays it with the system's synthesiser"
#else
// A harmless expression, so that the macro followed by its semicolon is still one valid statement
// where nothing is skipped.
#define KELVORN_SYNTH_ONLY() static_cast<void>(0)
#endif

TEST(MediaPlayer, CallsWithNoOpenFileFail) {
  MediaPlayer player;
  // A table lets one loop put the same demand on each call. Length returns a value, so its result
  // is cast to void.
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"Play", [&] { player.Play(); }},       {"Stop", [&] { player.Stop(); }},
      {"Pause", [&] { player.Pause(); }},     {"Rewind", [&] { player.Rewind(); }},
      {"Length", [&] { (void)player.Length(); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    // Caught by hand rather than with EXPECT_THROW, because the message is compared too.
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const MediaError& e) {
      EXPECT_STREQ(e.what(), "No MCI device open");
    }
  }
  EXPECT_NO_THROW(player.Close()) << "closing a closed player does nothing";
  EXPECT_EQ(player.Mode(), MediaMode::NotOpen);
}

TEST(MediaPlayer, LengthOfWaveAndMidiInMilliseconds) {
  KELVORN_NEEDS_MIDI_OUTPUT();
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(2500)));
  player.Open();
  // MakeWav takes its length in milliseconds, so the player must report exactly the number passed
  // in.
  EXPECT_EQ(player.Length(), 2500);
  // Six quarters at 120 beats a minute; the name's case differs on disk.
  dir.Write("Tune.MID", MakeSimpleMidi(6));
  player.SetFileName(dir.Path() / "tune.mid");
  player.Open();
  EXPECT_EQ(player.Length(), 3000);
  EXPECT_EQ(player.Mode(), MediaMode::Stopped) << "opened, ready at its start";
}

TEST(MediaPlayer, StopKeepsThePositionAndRewindGoesBackToTheStart) {
  TestDir dir;
  MediaPlayer player;
  // At 20 seconds the tune outlasts the 10-second wait below, so it cannot reach its end by itself
  // and report Stopped before Stop is called.
  player.SetFileName(dir.Write("tune.wav", MakeWav(20000)));
  player.Open();
  EXPECT_EQ(player.Position(), 0);
  player.Play();
  EXPECT_EQ(player.Mode(), MediaMode::Playing);
  // At least a second must have played, so that the last check can tell a start from the top from
  // one at the old position.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.Position() >= 1000; }, WaitMs));
  player.Stop();
  EXPECT_EQ(player.Mode(), MediaMode::Stopped);
  const int stoppedAt = player.Position();
  player.Play();
  // Not an equality, since the tune may already have moved on between Play and this reading.
  EXPECT_GE(player.Position(), stoppedAt) << "goes on from where it stood";
  player.Rewind();
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Mode(), MediaMode::Stopped);
  player.Play();
  EXPECT_LT(player.Position(), stoppedAt);
}

TEST(MediaPlayer, PauseTogglesBetweenPlayingAndPaused) {
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(20000)));
  player.Open();
  // On an open but stopped tune Pause is a no-op, whereas with no file open it throws.
  player.Pause();
  EXPECT_EQ(player.Mode(), MediaMode::Stopped) << "not playing: nothing";
  player.Play();
  player.Pause();
  EXPECT_EQ(player.Mode(), MediaMode::Paused);
  player.Pause();
  EXPECT_EQ(player.Mode(), MediaMode::Playing);
}

// Both formats: a tune that has ended stands at its end, and Play starts it
// again from the beginning (a MIDI tune by loading it again).
TEST(MediaPlayer, PlayAtTheEndRestartsTheTune) {
  KELVORN_NEEDS_MIDI_OUTPUT();
  TestDir dir;
  const std::pair<const char*, std::string> tunes[] = {
      {"short.wav", MakeWav(1000)},
      {"short.mid", MakeSimpleMidi(2)},
  };
  MediaPlayer player;
  for (const auto& [name, bytes] : tunes) {
    SCOPED_TRACE(name);
    player.SetFileName(dir.Write(name, bytes));
    player.Open();
    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Mode() == MediaMode::Stopped; }, WaitMs)) << "ends by itself";
    // The end is a position of its own: a finished tune reports its full length and does not fall
    // back to 0.
    EXPECT_EQ(player.Position(), player.Length());
    player.Stop();
    EXPECT_EQ(player.Position(), player.Length()) << "Stop at the end leaves it there";
    player.Play();
    EXPECT_EQ(player.Mode(), MediaMode::Playing);
    EXPECT_LT(player.Position(), player.Length());
  }
}

// The synthesiser spins on a MIDI tune that ends where it starts when it is
// asked to loop it; played once, as here, it simply ends.
TEST(MediaPlayer, AMidiTuneOfNoLengthEndsAtOnce) {
  KELVORN_NEEDS_MIDI_OUTPUT();
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("nothing.mid", test::MakeMidi(0, 480, {test::MidiTrack().End()})));
  player.Open();
  EXPECT_EQ(player.Length(), 0);
  // Playing it several times also covers Play on a tune that already stands at its end.
  for (int round = 0; round < 3; ++round) {
    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Mode() == MediaMode::Stopped; }, WaitMs));
  }
}

TEST(MediaPlayer, OpenClosesThePreviousFileAndAFailureLeavesNoneOpen) {
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("good.wav", MakeWav(20000)));
  player.Open();
  // The good tune is playing when the first bad file is opened, so that round shows that a failed
  // Open also closes what was running.
  player.Play();

  struct Bad {
    const char* name;
    std::string bytes;
    const char* error;
  };
  const Bad bad[] = {
      {"missing.wav", "", "Couldn't open"},
      {"damaged.wav", "RIFF\x10\0\0\0WAVEjunkjunk", ""},
      {"truncated.mid", MakeSimpleMidi(4).substr(0, 40), "truncated"},
      {"garbage.mid", "garbage, not a tune at all", "not a Standard MIDI File"},
      {"empty.mid", "", "empty"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    const auto path = dir.Path() / b.name;
    // The missing file is never written, so Open meets a path with nothing behind it.
    if (std::string_view(b.name) != "missing.wav") dir.Write(b.name, b.bytes);
    player.SetFileName(path);
    try {
      player.Open();
      ADD_FAILURE() << "opened";
    } catch (const MediaError& e) {
      // A part of the message is enough, so the text around it may vary.
      EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << e.what();
      EXPECT_FALSE(std::string(e.what()).empty());
      // The cast gives null for a plain MediaError. Callers can tell a bad file from a missing
      // device by the exception's type alone.
      EXPECT_EQ(dynamic_cast<const MediaDeviceError*>(&e), nullptr) << "the file's fault, not the device's";
    }
    EXPECT_FALSE(player.IsOpen()) << "the previous file is closed too";
  }
}

// A MIDI file extension is not needed for the check: the content decides.
TEST(MediaPlayer, MidiDataUnderAnotherNameIsCheckedToo) {
  KELVORN_NEEDS_MIDI_OUTPUT();
  TestDir dir;
  MediaPlayer player;
  // Thirty bytes go past the 14-byte header chunk of a MIDI file, so the data is still recognised
  // as MIDI but its track is cut short.
  player.SetFileName(dir.Write("tune.xyz", MakeSimpleMidi(4).substr(0, 30)));
  EXPECT_THROW(player.Open(), MediaError);
  player.SetFileName(dir.Write("tune2.xyz", MakeSimpleMidi(4)));
  player.Open();
  // Four quarters of 500 ms each.
  EXPECT_EQ(player.Length(), 2000);
}

TEST(MediaPlayer, MidiWithoutASoundfontFailsInsteadOfPlayingSilence) {
  KELVORN_SYNTH_ONLY();
  // Set before the player exists, so that Open already sees the path without a soundfont.
  ScopedEnv soundFonts("SDL_SOUNDFONTS", "/nonexistent/none.sf2");
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.mid", MakeSimpleMidi(4)));
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const MediaError& e) {
    EXPECT_NE(std::string(e.what()).find("soundfont"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(player.IsOpen());
}

TEST(MediaPlayer, LeavesTerminationSignalsToTheProgram) {
  // The skip acts only at run time, so the body also needs the #ifndef: struct sigaction does not
  // exist on Windows and would not compile there.
  KELVORN_POSIX_ONLY("sigaction and SIGTERM's handler");
#ifndef _WIN32
  struct sigaction before {};
  // With a null new action sigaction changes nothing and only reads the current handler.
  sigaction(SIGTERM, nullptr, &before);
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(500)));
  player.Open();
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  // SIGINT is only checked for not being ignored, as its handler was not read beforehand.
  sigaction(SIGINT, nullptr, &after);
  EXPECT_NE(after.sa_handler, SIG_IGN);
#endif
}

TEST(MediaPlayer, WithoutAnAudioDeviceOpenFailsWithTheLibrarysText) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  TestDir dir;
  MediaPlayer player;
  for (const auto& [name, bytes] : {std::pair{"tune.wav", MakeWav(500)}, std::pair{"tune.mid", MakeSimpleMidi(2)}}) {
    SCOPED_TRACE(name);
    player.SetFileName(dir.Write(name, bytes));
    try {
      // Only MediaDeviceError is caught below. A plain MediaError would escape the handler and
      // fail the test, so the type is checked as well as the text.
      player.Open();
      ADD_FAILURE() << "opened";
    } catch (const MediaDeviceError& e) {
      EXPECT_NE(std::string(e.what()).find("no_such_driver"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(player.IsOpen());
  }
}

// ---- Opening on a worker thread

TEST(MediaPlayer, OpensOnAWorkerAndEndOpenTakesTheOutcome) {
  KELVORN_NEEDS_MIDI_OUTPUT();
  TestDir dir;
  MediaPlayer player;
  for (const auto& [name, bytes] : {std::pair{"tune.wav", MakeWav(3000)}, std::pair{"tune.mid", MakeSimpleMidi(6)}}) {
    SCOPED_TRACE(name);
    player.SetFileName(dir.Write(name, bytes));
    // Atomic because the worker's report may set it while this thread is polling it.
    std::atomic<bool> done{false};
    player.BeginOpen([&] { done = true; });
    EXPECT_TRUE(player.Opening());
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, WaitMs)) << "the worker reports its end";
    // The worker's end alone does not finish the opening. The outcome stays pending until EndOpen
    // is called, so the caller chooses when to take it.
    EXPECT_TRUE(player.Opening()) << "until EndOpen takes it";
    player.EndOpen();
    EXPECT_FALSE(player.Opening());
    // Both tunes last 3000 ms: the wave by its argument, the MIDI tune as six quarters of 500 ms.
    EXPECT_EQ(player.Length(), 3000);
    player.Play();
    EXPECT_EQ(player.Mode(), MediaMode::Playing);
  }

  // A failure reaches EndOpen, with the player closed.
  player.SetFileName(dir.Write("garbage.mid", "garbage, not a tune at all"));
  // No callback is needed when the caller does not want to be told. The following calls wait for
  // the worker themselves.
  player.BeginOpen(nullptr);
  EXPECT_FALSE(player.IsOpen()) << "waits for the worker, then has nothing open";
  EXPECT_THROW(player.EndOpen(), MediaError);
  // The first EndOpen has used up the error, so a second call finds nothing pending and returns
  // quietly.
  EXPECT_NO_THROW(player.EndOpen()) << "taken once";

  // Calls made before EndOpen wait for the worker and see the file open.
  player.SetFileName(dir.Path() / "tune.wav");
  player.BeginOpen(nullptr);
  EXPECT_EQ(player.Length(), 3000);
  // Length waited for the worker but did not take the outcome, so EndOpen is still due.
  EXPECT_TRUE(player.Opening());
  EXPECT_NO_THROW(player.EndOpen());

  // Closing while opening drops the outcome.
  player.SetFileName(dir.Path() / "garbage.mid");
  player.BeginOpen(nullptr);
  player.Close();
  EXPECT_FALSE(player.Opening());
  // The garbage file would have made EndOpen throw, so its silence shows that Close discarded the
  // failure.
  EXPECT_NO_THROW(player.EndOpen());
}

TEST(MediaPlayer, TheDeviceFailureOfAWorkerIsTheDevicesToo) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(500)));
  player.BeginOpen(nullptr);
  // The exception's type has to survive the way from the worker to the caller, just as when Open
  // is called directly.
  EXPECT_THROW(player.EndOpen(), MediaDeviceError);
}

// ---- What is heard

// About a tenth of a second of SDL's output buffers: audio mixed before a
// change may still be on its way to the device.
constexpr std::uintmax_t InFlightBytes = 4 * 2048 * 4;
// How much output to collect beyond the margin before judging it. A first wait thus ends at 32768
// + 16384 = 49152 bytes.
constexpr std::uintmax_t ListenBytes = 16384;

TEST(MediaPlayer, MidiIsHeardSilentWhenStoppedAndStartsAgainFromTheTop) {
  KELVORN_SYNTH_ONLY();
  TestDir dir;
  // Declared before the player, so it is in place when the device is opened and destroyed only
  // after the player is gone.
  test::DiskAudio output(dir.Path() / "output.raw");
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.mid", MakeSimpleMidi(40)));
  player.Open();
  player.Play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() >= InFlightBytes + ListenBytes; }, WaitMs));
  EXPECT_FALSE(test::IsSilent(output.From(0)));
  // Gives stoppedAt a value of at least 1000 ms, which the comparison after the restart needs.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.Position() >= 1000; }, WaitMs));

  player.Stop();
  const int stoppedAt = player.Position();
  // Bytes from here on were mixed after Stop. With a file of 100000 bytes at this moment,
  // listening starts at 132768, and what lies before may still hold sound.
  const std::uintmax_t stopped = output.Size() + InFlightBytes;
  ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() >= stopped + ListenBytes; }, WaitMs));
  EXPECT_TRUE(test::IsSilent(output.From(stopped)));
  EXPECT_EQ(player.Position(), stoppedAt) << "stopped where it stood";

  player.Rewind();
  player.Play();
  EXPECT_LT(player.Position(), stoppedAt);
  // The same margin is added again, so that the silence left over from the stop is not taken for
  // the restarted tune.
  const std::uintmax_t restarted = output.Size() + InFlightBytes;
  ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() >= restarted + ListenBytes; }, WaitMs));
  EXPECT_FALSE(test::IsSilent(output.From(restarted))) << "heard again from the start";
}

// No pool of idle synthesiser threads (one per core) stays behind a MIDI
// tune: the process keeps its few threads of its own, SDL's audio thread
// and at most one more of the driver's, whatever tunes ran before.
TEST(MediaPlayer, AMidiTuneLeavesNoIdleWorkers) {
  KELVORN_POSIX_ONLY("the process's threads counted in /proc");
  const auto threads = [] {
    // Linux keeps one entry per thread in this directory. With the error code passed in, a
    // directory that cannot be opened does not throw.
    std::error_code ec;
    return std::distance(fs::directory_iterator("/proc/self/task", ec), fs::directory_iterator());
  };
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.mid", MakeSimpleMidi(4)));
  player.Open();
  player.Play();
  // An upper limit, not an exact count, because the driver and the libraries may run a few threads
  // of their own.
  EXPECT_LE(threads(), 8);
}

TEST(MediaPlayer, CloseForExitIsSilentAtOnceAndTheNextOpenStartsAfresh) {
  KELVORN_NEEDS_MIDI_OUTPUT();
  TestDir dir;
  const fs::path tune = dir.Write("tune.mid", MakeSimpleMidi(40));
  {
    // Lives only in this block, so the first player and its output are gone before the second disk
    // file is set up.
    test::DiskAudio output(dir.Path() / "output.raw");
    MediaPlayer player;
    player.SetFileName(tune);
    player.Open();
    player.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() >= InFlightBytes + ListenBytes; }, WaitMs));
    player.CloseForExit();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.Mode(), MediaMode::NotOpen);
    // The file must go on growing after the close. That is why the test waits for more bytes and
    // then checks that they are silent.
    const std::uintmax_t closed = output.Size() + InFlightBytes;
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() >= closed + ListenBytes; }, WaitMs))
        << "the device is left running";
    EXPECT_TRUE(test::IsSilent(output.From(closed))) << "but silent";
  }
  // The next open, on another driver, releases what was left first.
  test::DiskAudio other(dir.Path() / "other.raw");
  MediaPlayer next;
  next.SetFileName(tune);
  next.Open();
  next.Play();
  // Sound in the second file shows that the device was really opened anew, since the one left
  // running was writing to the first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.Size() >= InFlightBytes + ListenBytes; }, WaitMs));
  EXPECT_FALSE(test::IsSilent(other.From(0)));
}

#ifdef _WIN32
TEST(MediaPlayer, WithoutAMidiOutputDeviceAMidiTuneFailsInsteadOfPlayingSilence) {
  // The failure can only be seen on a system with no MIDI output at all, so any device found means
  // skipping.
  if (midiOutGetNumDevs() != 0) GTEST_SKIP() << "this system has a MIDI output device";
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.mid", MakeSimpleMidi(4)));
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const MediaError& e) {
    EXPECT_NE(std::string(e.what()).find("MIDI output device"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(player.IsOpen());
  // The same player is used again, which shows that the MIDI failure leaves it able to open other
  // files.
  player.SetFileName(dir.Write("tune.wav", MakeWav(500)));
  player.Open();
  EXPECT_TRUE(player.IsOpen()) << "wave files still play";
}
#endif

}  // namespace
}  // namespace kelvorn
