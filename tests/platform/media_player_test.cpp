// The player on SDL's dummy driver (what the calls do) and on its disk
// driver (what is heard: the mixed output lands in a file).

#include "platform/media_player.h"

#include <gtest/gtest.h>

#include <QTest>
#include <csignal>
#include <functional>

#include "kit/music_env.h"
#include "kit/music_fixtures.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::MakeSimpleMidi;
using test::MakeWav;
using test::ScopedEnv;
using test::TestDir;

constexpr int WaitMs = 10000;

TEST(MediaPlayer, CallsWithNoOpenFileFail) {
  MediaPlayer player;
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"Play", [&] { player.Play(); }},       {"Stop", [&] { player.Stop(); }},
      {"Pause", [&] { player.Pause(); }},     {"Rewind", [&] { player.Rewind(); }},
      {"Length", [&] { (void)player.Length(); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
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
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(2500)));
  player.Open();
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
  player.SetFileName(dir.Write("tune.wav", MakeWav(20000)));
  player.Open();
  EXPECT_EQ(player.Position(), 0);
  player.Play();
  EXPECT_EQ(player.Mode(), MediaMode::Playing);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.Position() >= 1000; }, WaitMs));
  player.Stop();
  EXPECT_EQ(player.Mode(), MediaMode::Stopped);
  const int stoppedAt = player.Position();
  player.Play();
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
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("nothing.mid", test::MakeMidi(0, 480, {test::MidiTrack().End()})));
  player.Open();
  EXPECT_EQ(player.Length(), 0);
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
    if (std::string_view(b.name) != "missing.wav") dir.Write(b.name, b.bytes);
    player.SetFileName(path);
    try {
      player.Open();
      ADD_FAILURE() << "opened";
    } catch (const MediaError& e) {
      EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << e.what();
      EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_FALSE(player.IsOpen()) << "the previous file is closed too";
  }
}

// A MIDI file extension is not needed for the check: the content decides.
TEST(MediaPlayer, MidiDataUnderAnotherNameIsCheckedToo) {
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.xyz", MakeSimpleMidi(4).substr(0, 30)));
  EXPECT_THROW(player.Open(), MediaError);
  player.SetFileName(dir.Write("tune2.xyz", MakeSimpleMidi(4)));
  player.Open();
  EXPECT_EQ(player.Length(), 2000);
}

TEST(MediaPlayer, MidiWithoutASoundfontFailsInsteadOfPlayingSilence) {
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
  struct sigaction before {};
  sigaction(SIGTERM, nullptr, &before);
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(500)));
  player.Open();
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  sigaction(SIGINT, nullptr, &after);
  EXPECT_NE(after.sa_handler, SIG_IGN);
}

TEST(MediaPlayer, WithoutAnAudioDeviceOpenFailsWithTheLibrarysText) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  TestDir dir;
  MediaPlayer player;
  player.SetFileName(dir.Write("tune.wav", MakeWav(500)));
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const MediaError& e) {
    EXPECT_NE(std::string(e.what()).find("no_such_driver"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(player.IsOpen());
}

}  // namespace
}  // namespace kelvorn
