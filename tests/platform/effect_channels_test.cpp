// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects on the mixer's channels: heard beside the music, and silent
// without a device.

#include <gtest/gtest.h>

#include <QTest>

#include "kit/music_env.h"
#include "kit/music_fixtures.h"
#include "kit/test_dir.h"
#include "platform/media_player.h"

namespace kelvorn {
namespace {

using test::ScopedEnv;
using test::TestDir;

// Plays short generated waves through EffectChannels, which takes each as bytes and hands back a
// number to play it by. The first test captures the mixed sound in a file and looks for the effect
// in what was written after it started; the others pick an audio driver through the environment
// and check only the answers.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(EffectChannels, AreHeardBesideTheMusicWhichPlaysOn) {
  TestDir dir;
  test::DiskAudio output(dir.Path() / "output.raw");
  // A silent tune, so that whatever is heard is the effect.
  MediaPlayer music;
  music.SetFileName(dir.Write("tune.wav", test::MakeWav(4000, 22050, 0)));
  music.Open();
  music.Play();
  // Music must already be flowing, so that the silent stretch checked next is real output.
  ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() > 32'000; }, 10000));
  EXPECT_TRUE(test::IsSilent(output.From(0)));

  EffectChannels effects;
  const int tock = effects.Add(Bytes(test::MakeWav(400, 22050, 12000)));
  // Taken before Play, so that the effect falls wholly after this mark.
  const std::uintmax_t before = output.Size();
  ASSERT_TRUE(effects.Play(tock));
  EXPECT_TRUE(effects.Ready());
  ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() > before + 96'000; }, 10000));
  EXPECT_FALSE(test::IsSilent(output.From(before))) << "the effect is heard";
  EXPECT_EQ(music.Mode(), MediaMode::Playing) << "the music plays on";
  music.Close();
  EXPECT_TRUE(effects.Play(tock)) << "and the effects outlive the music";
}

TEST(EffectChannels, WithoutADeviceEveryPlayIsSilentAndNothingIsThrown) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  EffectChannels effects;
  const int tock = effects.Add(Bytes(test::MakeWav(100, 22050, 12000)));
  EXPECT_FALSE(effects.Play(tock));
  EXPECT_TRUE(effects.Unavailable());
  // A second try after the failure must give the same quiet refusal.
  EXPECT_FALSE(effects.Play(tock));
  EXPECT_FALSE(effects.Ready());
}

TEST(EffectChannels, AWaveThatDoesNotLoadStaysSilentAndTheOthersPlay) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  EffectChannels effects;
  // Add still hands out a number for bytes that are no wave; the failure shows only in Play.
  const int broken = effects.Add(Bytes("RIFF....not a wave"));
  const int tock = effects.Add(Bytes(test::MakeWav(100, 22050, 12000)));
  EXPECT_FALSE(effects.Play(broken));
  EXPECT_TRUE(effects.Play(tock));
  EXPECT_FALSE(effects.Play(7)) << "no such sound";
}

}  // namespace
}  // namespace kelvorn
