// SPDX-License-Identifier: GPL-3.0-or-later
// The background music on the main window: its three states, the commands
// and steps that move between them, files that cannot be opened, and what
// comes out of the audio device.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <optional>

#include "platform/application.h"
#include "core/file_lookup.h"
#include "windows/form1.h"
#include "core/profile_file.h"
#include "platform/media_player.h"
#include "kit/music_env.h"
#include "kit/music_fixtures.h"
#include "kit/window_under_test.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;
using test::DiskAudio;
using test::ErrorBoxRecorder;
using test::FakeUi;
using test::MakeSimpleMidi;
using test::MakeWav;
using test::ScopedEnv;
using test::TestDir;
using test::WindowUnderTest;

// An upper bound, not a delay: QTest::qWaitFor keeps the event loop running and returns true as
// soon as its condition holds. After ten seconds it gives up and returns false, which the
// assertion around the call then reports.
constexpr int WaitMs = 10000;
// Three times WaitMs, so a tune of this length does not run out during a single wait. A test that
// uses it can take a stopped player to mean that a command stopped it.
constexpr int LongTuneMs = 30000;

// The controller's own state (the helper below takes its name).
using Kept = MusicState;

// The music's state as the user meets it, read from the Sound item, the
// player and Timer1 together; anything else is reported as it stands.
std::string MusicState(TForm1& form) {
  // The ampersand that marks the menu shortcut is part of text(), so the captions below are
  // compared with it in place. The caption names what the command would do next: while the music
  // is on it reads "Sound &OFF".
  const bool enabled = test::Item(form, "Sound")->isEnabled();
  const QString caption = test::Item(form, "Sound")->text();
  MediaPlayer& player = form.Music().Player();
  const bool ticking = test::Timer(form, "Timer1")->isActive();
  // Kept was bound to the type before this function took over the name. Inside this namespace a
  // plain MusicState now means the function, so the alias has to stay above it.
  const Kept state = form.Music().State();
  // The conditions have to hold together. A disabled item with Timer1 still running, for example,
  // matches none of the three states and falls through to the report at the end.
  if (state == Kept::NoMusic && !enabled && caption == "Sound &OFF" && !player.IsOpen() && !ticking)
    return "no music";
  if (state == Kept::On && enabled && caption == "Sound &OFF" && player.Mode() == MediaMode::Playing && ticking)
    return "on";
  // Timer1 goes on ticking while the music is off, so the player's mode and position tell off from
  // on. A tune that has run out by itself while the sound is on is Stopped with Kept::On, which is
  // neither "on" nor "off"; a test waiting for that moment reads the player's Mode() instead.
  if (state == Kept::Off && enabled && caption == "Sound &ON" && player.Mode() == MediaMode::Stopped &&
      ticking && player.Position() == 0)
    return "off";
  // The text leaves out the controller's state, the player's mode and its position. If the item,
  // player and timer it lists all look right, one of those three is what failed to match.
  return "inconsistent: item " + std::string(enabled ? "enabled " : "disabled ") + caption.toStdString() +
         ", player " + (player.IsOpen() ? "open" : "closed") + ", Timer1 " + (ticking ? "on" : "off");
}

std::string StoredMusic(const TestDir& dir) {
  // "(none)" is the default handed back when the key is missing, so a test can tell that nothing
  // was stored from a stored path.
  return ProfileFile(dir.SettingsPath()).ReadString("SKIN", "MIDI", "(none)");
}

// A program folder, and its main window once started.
class MusicTest : public ::testing::Test {
 protected:
  // One music stream per process: the window before goes first.
  TForm1& Start() { return window.Start(); }
  // Has to run before the window is started, because start-up is when the base skin's folder is
  // searched. The returned path carries the spelling used here, which may differ in case from the
  // one the program builds.
  fs::path BaseTune(const std::string& bytes, const char* name = "Audio.wav") {
    return dir.Write(fs::path("Skins") / "base" / name, bytes);
  }
  // Runs a command as the event loop would: what it throws lands in the
  // error box.
  void Command(const std::function<void()>& command) { RunGuarded(command); }

  // Has to stay the first member: dir and ui below are references into it, and members are
  // initialised in the order they are declared.
  WindowUnderTest window;
  TestDir& dir = window.dir;
  FakeUi& ui = window.ui;
  ErrorBoxRecorder errorBox;
};

// ---- Start-up and the Sound command

TEST_F(MusicTest, StartUpPlaysTheMusicFileWhenOneExists) {
  const fs::path tune = BaseTune(MakeWav(2500));
  TForm1& f = Start();
  EXPECT_EQ(MusicState(f), "on");
  // The player's file name may differ in case from the file on disk, so it is looked up first and
  // then compared by fs::equivalent, which asks whether two paths lead to the same file, however
  // they are spelt. FindPath can come back empty, hence the assertion before it is dereferenced.
  const auto found = FindPath(f.Music().Player().FileName());
  ASSERT_TRUE(found);
  EXPECT_TRUE(fs::equivalent(*found, tune)) << "the base skin's tune, found without regard to case";
  EXPECT_EQ(test::Timer(f, "Timer1")->interval(), 2500 + 1000) << "the tune's length and a second of silence";
  EXPECT_EQ(test::Timer(f, "Timer1")->timerType(), Qt::PreciseTimer) << "a coarse timer may come up to a second early";
  EXPECT_TRUE(errorBox.messages.isEmpty());
}

TEST_F(MusicTest, StartUpFallsBackToTheBaseSkinsMidiFile) {
  // The settings name a tune that is not written to the folder, so start-up has to go on to the
  // base skin. The file there is named audio.MID to bring a difference in case into the search as
  // well.
  dir.Write("Kelvorn.ini", "[SKIN]\r\nMIDI=" + (dir.Path() / "gone.wav").string() + "\r\n");
  BaseTune(MakeSimpleMidi(4), "audio.MID");
  TForm1& f = Start();
  EXPECT_EQ(MusicState(f), "on");
  // MakeSimpleMidi(4) lasts 2000 ms and MakeSimpleMidi(8) 4000 ms, half a second for each unit of
  // the argument. The other MIDI intervals expected in these tests follow from that.
  EXPECT_EQ(test::Timer(f, "Timer1")->interval(), 2000 + 1000);
}

TEST_F(MusicTest, StartUpWithoutAMusicFileHasNoMusic) {
  dir.MakeDir("Skins/base");
  TForm1& f = Start();
  EXPECT_EQ(MusicState(f), "no music");
  // Closed before the boxes are counted, so that an error raised by the shut-down would show here
  // too.
  f.close();
  EXPECT_TRUE(errorBox.messages.isEmpty());
}

TEST_F(MusicTest, SoundSwitchesOffAndOnAgainFromTheBeginning) {
  BaseTune(MakeWav(LongTuneMs));
  TForm1& f = Start();
  // Lets the tune get at least a second in. Without this wait the check for a position below 1000
  // further down would pass for a resumed tune as well as for a restarted one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Music().Player().Position() >= 1000; }, WaitMs));

  test::Item(f, "Sound")->trigger();
  EXPECT_EQ(MusicState(f), "off");
  test::Item(f, "Sound")->trigger();
  EXPECT_EQ(MusicState(f), "on");
  EXPECT_LT(f.Music().Player().Position(), 1000) << "from the start, not from where it was switched off";
  EXPECT_EQ(test::Timer(f, "Timer1")->interval(), LongTuneMs + 1000);
}

TEST_F(MusicTest, TickWhileOffDoesNothing) {
  BaseTune(MakeWav(LongTuneMs));
  TForm1& f = Start();
  test::Item(f, "Sound")->trigger();
  // Calls the timer's handler directly; with this tune the timer itself would take 31 seconds to
  // get there.
  f.Timer1Timer();
  EXPECT_EQ(MusicState(f), "off") << "the tune does not start by itself";
}

TEST_F(MusicTest, TickRestartsATuneThatHasEndedAndLetsAPlayingOneGoOn) {
  BaseTune(MakeWav(1000));
  TForm1& f = Start();
  // The tune lasts 1000 ms and Timer1 fires after 2000 ms, which leaves about a second in which
  // the player is stopped and the timer has not yet restarted it. The wait has to catch that gap.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Music().Player().Mode() == MediaMode::Stopped; }, WaitMs));
  f.Timer1Timer();
  EXPECT_EQ(f.Music().Player().Mode(), MediaMode::Playing) << "started again";
  EXPECT_LT(f.Music().Player().Position(), 1000);

  BaseTune(MakeWav(LongTuneMs));
  // Start replaces the fixture's window, so f must not be used from here on.
  TForm1& g = Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.Music().Player().Position() >= 200; }, WaitMs));
  const int before = g.Music().Player().Position();
  g.Timer1Timer();
  EXPECT_EQ(MusicState(g), "on");
  EXPECT_GE(g.Music().Player().Position(), before);
}

// ---- Skins

TEST_F(MusicTest, ASkinWithMusicTwiceInARowWhileOn) {
  BaseTune(MakeWav(LongTuneMs));
  const fs::path wood = dir.Write("Skins/Wood/Audio.wav", MakeWav(3000));
  dir.Write("Skins/Rock/audio.mid", MakeSimpleMidi(8));
  TForm1& f = Start();
  ASSERT_EQ(MusicState(f), "on");

  // A skin step with music loads the new tune and flips the sound: from on it ends off, and the
  // second step below, from off, ends on.
  f.Music().SkinStep(dir.Path() / "Skins" / "Wood");
  EXPECT_EQ(MusicState(f), "off");
  EXPECT_EQ(f.Music().Player().FileName(), wood);
  // The interval follows the new tune at once, although the sound is off.
  EXPECT_EQ(test::Timer(f, "Timer1")->interval(), 3000 + 1000);
  EXPECT_EQ(StoredMusic(dir), wood.string());

  f.Music().SkinStep(dir.Path() / "Skins" / "Rock");
  EXPECT_EQ(MusicState(f), "on");
  // Built by hand rather than taken from dir.Write, because the file on disk is audio.mid while
  // the controller keeps the path as Audio.mid. Comparing with the written path would fail on the
  // case alone.
  const fs::path rock = dir.Path() / "Skins" / "Rock" / "Audio.mid";
  EXPECT_EQ(f.Music().MusicPath(), rock) << "the path as built; the player finds its case on disk";
  EXPECT_EQ(test::Timer(f, "Timer1")->interval(), 4000 + 1000);
  EXPECT_EQ(StoredMusic(dir), rock.string());
}

TEST_F(MusicTest, ASkinPrefersItsWaveFileAndASkinWithoutMusicChangesNothing) {
  dir.Write("Skins/Both/Audio.wav", MakeWav(1500));
  dir.Write("Skins/Both/Audio.mid", MakeSimpleMidi(4));
  dir.MakeDir("Skins/Silent");
  TForm1& f = Start();
  ASSERT_EQ(MusicState(f), "no music");

  f.Music().SkinStep(dir.Path() / "Skins" / "Silent");
  EXPECT_EQ(MusicState(f), "no music");
  EXPECT_EQ(StoredMusic(dir), "(none)");

  f.Music().SkinStep(dir.Path() / "Skins" / "Both");
  EXPECT_EQ(MusicState(f), "off") << "from no music, the new tune is loaded and off";
  EXPECT_EQ(f.Music().Player().FileName().filename(), "Audio.wav");
  // The length shows which file was loaded: the wave file lasts 1500 ms, the MIDI file beside it
  // 2000 ms.
  EXPECT_EQ(f.Music().Player().Length(), 1500);
}

// ---- Sound Selection

struct SelectionCase {
  // before and after hold the words MusicState returns. A false choose stands for a cancelled
  // dialog, and newFile says whether the controller's path, the player's file and the stored
  // setting move to the chosen tune.
  const char* before;
  bool choose;
  const char* after;
  bool newFile;
};

TEST_F(MusicTest, SoundSelectionFromEachState) {
  // A cancelled dialog still flips on and off, while a chosen file keeps the state it was opened
  // in. From no music, cancelling changes nothing and a chosen file ends off.
  const SelectionCase cases[] = {
      {"on", false, "off", false},       {"on", true, "on", true},
      {"off", false, "on", false},       {"off", true, "off", true},
      {"no music", false, "no music", false}, {"no music", true, "off", true},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.before) + (c.choose ? ", file chosen" : ", cancelled"));
    // Each case gets a window and folder of its own, so a path stored by one case cannot reach the
    // next. It goes out of scope before the next is made, which keeps to one music stream at a
    // time.
    WindowUnderTest w;
    const TestDir& folder = w.dir;
    FakeUi& fake = w.ui;
    // The string_view makes this a comparison of text; two const char* would be compared as
    // addresses.
    if (std::string_view(c.before) != "no music")
      folder.Write("Skins/base/Audio.wav", MakeWav(LongTuneMs));
    const fs::path chosen = folder.Write("Music/new.mid", MakeSimpleMidi(2));
    TForm1& f = w.Start();
    if (std::string_view(c.before) == "off") test::Item(f, "Sound")->trigger();
    ASSERT_EQ(MusicState(f), c.before);
    const fs::path oldFile = f.Music().MusicPath();
    // An empty optional is the fake dialog's answer for cancelled. The explicit std::optional
    // gives both branches a common type.
    fake.openFileAnswers.push_back(c.choose ? std::optional(QString::fromStdString(chosen.string())) : std::nullopt);

    test::Item(f, "SoundSel")->trigger();
    EXPECT_EQ(MusicState(f), c.after);
    EXPECT_EQ(f.Music().MusicPath(), c.newFile ? chosen : oldFile);
    // After a cancel this is "(none)" even when a base tune was loaded, because start-up does not
    // write the path it found to the settings.
    EXPECT_EQ(StoredMusic(folder), c.newFile ? chosen.string() : "(none)");
    if (c.newFile) {
      EXPECT_EQ(f.Music().Player().FileName(), chosen);
    }
  }
}

TEST_F(MusicTest, SoundSelectionDialogOffersWaveThenMidiAndKeepsTheLastName) {
  const fs::path chosen = dir.Write("Music/new.wav", MakeWav(500));
  TForm1& f = Start();
  // One answer for each of the two triggers below, in order. The second is a cancel, since that
  // dialog is opened just to see which name it starts with.
  ui.openFileAnswers = {QString::fromStdString(chosen.string()), std::nullopt};
  test::Item(f, "SoundSel")->trigger();
  test::Item(f, "SoundSel")->trigger();

  ASSERT_EQ(ui.openDialogs.size(), 2);
  const OpenDialogOptions& first = ui.openDialogs[0];
  EXPECT_EQ(first.Filters, QStringList({"Wave Files (*.wav)", "Midi Files (*.mid)"}));
  EXPECT_EQ(first.FileName, "*.wav");
  EXPECT_EQ(first.DefaultSuffix, "wav");
  EXPECT_FALSE(first.MustExist) << "the name typed need not exist";
  EXPECT_EQ(ui.openDialogs[1].FileName, QString::fromStdString(chosen.string()));
}

TEST_F(MusicTest, SoundSelectionThatCannotStoreTheFileStillSwitchesConsistently) {
  BaseTune(MakeWav(LongTuneMs));
  const fs::path chosen = dir.Write("Music/new.wav", MakeWav(500));
  TForm1& f = Start();
  // A folder where the settings file should be: every write fails.
  fs::create_directory(dir.SettingsPath());
  ui.openFileAnswers = {QString::fromStdString(chosen.string())};

  Command([&] { test::Item(f, "SoundSel")->trigger(); });
  // The failed write comes out after the new tune is loaded and playing, so the item, player and
  // timer agree even though the setting was not saved.
  EXPECT_EQ(MusicState(f), "on") << "the command finished before the failure was shown";
  EXPECT_EQ(f.Music().Player().FileName(), chosen);
  ASSERT_EQ(errorBox.messages.size(), 1);
  EXPECT_TRUE(errorBox.messages[0].startsWith("Unable to write to")) << errorBox.messages[0].toStdString();
}

// ---- Files that cannot be opened

TEST_F(MusicTest, AMusicFileThatCannotBeOpenedAtStartUp) {
  BaseTune("MThd but not really a tune", "Audio.mid");
  TForm1& f = Start();
  ASSERT_EQ(errorBox.messages.size(), 1);
  EXPECT_TRUE(errorBox.messages[0].contains("Audio.mid")) << errorBox.messages[0].toStdString();
  EXPECT_EQ(MusicState(f), "no music");
  EXPECT_EQ(f.Play().Game().CurrentRow, 1) << "the game goes on";

  // QAction ignores trigger() on an item that has been disabled, so this checks the way a user
  // would come. The next test calls SoundClick directly to reach the handler itself.
  test::Item(f, "Sound")->trigger();
  f.Timer1Timer();
  f.close();
  EXPECT_EQ(errorBox.messages.size(), 1) << "nothing meets a player with no open file, shut-down neither";
  EXPECT_TRUE(dir.Exists("Kelvorn.ini")) << "shut-down ran";
}

TEST_F(MusicTest, ASkinsMusicThatCannotBeOpened) {
  const fs::path base = BaseTune(MakeWav(LongTuneMs));
  // The first 50 bytes of a good tune: the file begins correctly and ends too early, which is a
  // different failure from a file that is not a tune at all.
  const fs::path broken = dir.Write("Skins/Broken/Audio.mid", MakeSimpleMidi(4).substr(0, 50));
  dir.Write("Skins/Fine/Audio.wav", MakeWav(2000));
  TForm1& f = Start();
  ASSERT_EQ(MusicState(f), "on");

  Command([&] { f.Music().SkinStep(dir.Path() / "Skins" / "Broken"); });
  ASSERT_EQ(errorBox.messages.size(), 1);
  EXPECT_TRUE(errorBox.messages[0].contains("truncated")) << errorBox.messages[0].toStdString();
  // The controller keeps the path it tried, but the setting is left alone and the previous tune is
  // not taken up again. The path is therefore set before the open and stored after it has
  // succeeded.
  EXPECT_EQ(f.Music().MusicPath(), broken);
  EXPECT_EQ(StoredMusic(dir), "(none)");
  EXPECT_EQ(MusicState(f), "no music");

  Command([&] { f.Timer1Timer(); });
  Command([&] { f.SoundClick(nullptr); });
  EXPECT_EQ(errorBox.messages.size(), 1) << "no error box on the tick nor on the Sound command";
  EXPECT_EQ(MusicState(f), "no music");

  f.Music().SkinStep(dir.Path() / "Skins" / "Fine");
  EXPECT_EQ(MusicState(f), "off") << "a skin with music leaves no music as from start-up";
  f.close();
  EXPECT_EQ(errorBox.messages.size(), 1);
}

TEST_F(MusicTest, ASoundSelectionThatCannotBeOpened) {
  BaseTune(MakeWav(LongTuneMs));
  TForm1& f = Start();
  // Names a file that was not created. The dialog accepts such a name because MustExist is false,
  // so the failure first shows when the player opens it.
  const fs::path typed = dir.Path() / "no such tune.wav";
  ui.openFileAnswers = {QString::fromStdString(typed.string())};

  Command([&] { test::Item(f, "SoundSel")->trigger(); });
  ASSERT_EQ(errorBox.messages.size(), 1);
  EXPECT_TRUE(errorBox.messages[0].contains("no such tune.wav")) << errorBox.messages[0].toStdString();
  EXPECT_EQ(f.Music().MusicPath(), typed);
  EXPECT_EQ(StoredMusic(dir), "(none)");
  EXPECT_EQ(MusicState(f), "no music");
  EXPECT_EQ(f.Music().SelectionDialog().FileName, QString::fromStdString(typed.string()));

  f.close();
  EXPECT_EQ(errorBox.messages.size(), 1);
}

TEST_F(MusicTest, WithoutAnAudioDeviceTheGameGoesOn) {
  // SDL picks its audio driver by this variable, and a name it does not know makes opening the
  // device fail. It has to be set before Start, as the music is opened there.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  BaseTune(MakeWav(2000));
  TForm1& f = Start();
  ASSERT_EQ(errorBox.messages.size(), 1);
  EXPECT_EQ(MusicState(f), "no music");
  EXPECT_EQ(f.Play().Game().CurrentRow, 1);
  f.close();
  EXPECT_EQ(errorBox.messages.size(), 1);
}

// The box once a run, and the Sound item disabled with the reason: a skin
// change or a Sound Selection that meets the missing device again says
// nothing more. Once the device is there, a tune plays again.
TEST_F(MusicTest, AMissingAudioDeviceIsReportedOnceAndTheSoundItemSaysWhy) {
  BaseTune(MakeWav(2000));
  dir.Write("Skins/Wood/Audio.wav", MakeWav(3000));
  // Held in an optional so that the variable can be put back in the middle of the test, which is
  // how the device becomes available again.
  std::optional<ScopedEnv> driver;
  driver.emplace("SDL_AUDIODRIVER", "no_such_driver");
  TForm1& f = Start();
  ASSERT_EQ(errorBox.messages.size(), 1);
  const QString reason = errorBox.messages[0];
  EXPECT_TRUE(reason.contains("no_such_driver")) << reason.toStdString();
  EXPECT_EQ(MusicState(f), "no music");
  EXPECT_EQ(test::Item(f, "Sound")->toolTip(), reason);
  EXPECT_TRUE(test::SubMenu(f, "PopupMenu1")->toolTipsVisible()) << "the menu shows it";

  Command([&] { f.Music().SkinStep(dir.Path() / "Skins" / "Wood"); });
  // The tune offered is a good one, so the missing device is the one thing that can stop both this
  // command and the skin step before it.
  ui.openFileAnswers = {QString::fromStdString((dir.Path() / "Skins" / "Wood" / "Audio.wav").string())};
  Command([&] { test::Item(f, "SoundSel")->trigger(); });
  EXPECT_EQ(errorBox.messages.size(), 1) << "said once a run";
  EXPECT_EQ(MusicState(f), "no music");
  EXPECT_EQ(test::Item(f, "Sound")->toolTip(), reason);
  EXPECT_EQ(StoredMusic(dir), "(none)") << "a step that could not open its tune stores nothing";

  driver.reset();
  f.Music().SkinStep(dir.Path() / "Skins" / "Wood");
  EXPECT_EQ(MusicState(f), "off") << "a skin with music leaves no music as from start-up";
  EXPECT_FALSE(test::Item(f, "Sound")->toolTip().contains("no_such_driver")) << "the reason has gone";
  EXPECT_EQ(errorBox.messages.size(), 1);
}

// A file that cannot be played is the file's fault: each one is reported.
TEST_F(MusicTest, EveryDamagedFileIsReportedEvenAfterTheFirst) {
  BaseTune("MThd but not really a tune", "Audio.mid");
  dir.Write("Skins/Broken/Audio.mid", MakeSimpleMidi(4).substr(0, 50));
  TForm1& f = Start();
  ASSERT_EQ(errorBox.messages.size(), 1);
  EXPECT_EQ(test::Item(f, "Sound")->toolTip(), "Sound OFF") << "no device fault to explain: Qt's own, the caption";
  Command([&] { f.Music().SkinStep(dir.Path() / "Skins" / "Broken"); });
  EXPECT_EQ(errorBox.messages.size(), 2);
}

// ---- Start-up does not wait for the music

// The window is made while the tune opens on a worker; the boxes of the
// start-up come once the open has ended, in their order, the music's last.
TEST_F(MusicTest, StartUpOpensTheMusicOffTheWindowsThreadAndItsBoxesFollowTheOpen) {
  dir.Write("Skins/base/back.bmp", "not a bitmap at all");
  BaseTune("MThd but not really a tune", "Audio.mid");
  // Begin returns while the tune is still being opened; Start, used by most tests here, returns
  // with the start-up finished.
  TForm1& f = window.Begin();
  EXPECT_TRUE(f.Music().StartingUp()) << "the window was made without waiting for the music";
  EXPECT_TRUE(errorBox.messages.isEmpty()) << "no box before the music's open has ended";
  // An enabled item with no open player fits none of the states in MusicState, so the state is
  // read after the wait and not here.
  EXPECT_TRUE(test::Item(f, "Sound")->isEnabled()) << "the Sound item as designed until then";

  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Music().StartingUp(); }, WaitMs));
  ASSERT_EQ(errorBox.messages.size(), 2);
  EXPECT_TRUE(errorBox.messages[0].contains("back.bmp")) << errorBox.messages[0].toStdString();
  EXPECT_TRUE(errorBox.messages[1].contains("Audio.mid")) << errorBox.messages[1].toStdString();
  EXPECT_EQ(MusicState(f), "no music");
}

TEST_F(MusicTest, StartUpWithAGoodTunePlaysItOnceTheOpenHasEnded) {
  BaseTune(MakeSimpleMidi(8), "Audio.mid");
  TForm1& f = window.Begin();
  ASSERT_TRUE(f.Music().StartingUp());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Music().StartingUp(); }, WaitMs));
  EXPECT_EQ(MusicState(f), "on");
  EXPECT_EQ(test::Timer(f, "Timer1")->interval(), 4000 + 1000);
  EXPECT_TRUE(errorBox.messages.isEmpty());
}

// A shown window puts its first frame up, then opens the tune; one whose
// frame never comes (it paints nothing) gets its music all the same.
TEST_F(MusicTest, AShownWindowOpensTheMusicOnceItsFirstFrameIsUp) {
  BaseTune(MakeSimpleMidi(8), "Audio.mid");
  for (const bool paints : {true, false}) {
    SCOPED_TRACE(paints ? "painted" : "never painted");
    TForm1& f = window.Begin();
    struct PaintCounter : QObject {
      // Inside this struct paints is the counter and hides the loop's bool of the same name.
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on, so the window still paints while it is being
        // counted.
        return false;
      }
    } counter;
    f.installEventFilter(&counter);
    // With updates disabled Qt sends the window no paint events, which makes the case where the
    // first frame does not come.
    f.setUpdatesEnabled(paints);
    f.show();
    std::optional<int> paintsWhenOpening;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          // Records the paint count at the first poll that sees the open under way. A short open
          // can begin and end between two polls, so a finished start-up counts as well.
          if (!paintsWhenOpening && (f.Music().Player().Opening() || !f.Music().StartingUp()))
            paintsWhenOpening = counter.paints;
          return !f.Music().StartingUp();
        },
        WaitMs));
    if (paints) {
      // With nothing recorded the value is 0 and the check fails. The unpainted case has no such
      // check, as there the music has to open without a frame.
      EXPECT_GE(paintsWhenOpening.value_or(0), 1) << "the first frame came first";
    }
    EXPECT_EQ(MusicState(f), "on");
    // The window belongs to the fixture and outlives this pass of the loop, whereas counter does
    // not.
    f.removeEventFilter(&counter);
  }
}

// A music command given before the open has ended finishes the start-up
// first, then acts on the music it left.
TEST_F(MusicTest, ACommandBeforeTheOpenHasEndedActsOnTheStartedMusic) {
  BaseTune(MakeWav(LongTuneMs));
  TForm1& f = window.Begin();
  ASSERT_TRUE(f.Music().StartingUp());
  // No event loop has run since Begin, so the command itself has to complete the start-up. That
  // leaves the music on, and the command then switches it off; "off" below shows that both steps
  // took place in that order.
  test::Item(f, "Sound")->trigger();
  EXPECT_FALSE(f.Music().StartingUp());
  EXPECT_EQ(MusicState(f), "off");
  test::Item(f, "Sound")->trigger();
  EXPECT_EQ(MusicState(f), "on");
}

// Closing the window before the open has ended still shuts the music down.
TEST_F(MusicTest, ClosingBeforeTheOpenHasEndedLeavesNothingPlaying) {
  BaseTune(MakeSimpleMidi(8), "Audio.mid");
  TForm1& f = window.Begin();
  f.close();
  EXPECT_FALSE(f.Music().StartingUp());
  EXPECT_FALSE(f.Music().Player().IsOpen());
  EXPECT_TRUE(dir.Exists("Kelvorn.ini")) << "shut-down ran";
}

// ---- What is heard

// About a tenth of a second of SDL's output buffers: audio mixed before a
// switch may still be on its way to the device.
constexpr std::uintmax_t InFlightBytes = 4 * 2048 * 4;
// At 44100 * 4 bytes a second this is about 93 ms of output, the least that must be written before
// silence is judged.
constexpr std::uintmax_t ListenBytes = 16384;
// A loaded machine may start the synthesiser's first note late: a tune counts
// as heard when it sounds within about a second of output.
constexpr std::uintmax_t HeardWithinBytes = 44100 * 4;

// Whether the output sounds from a byte offset on, within HeardWithinBytes.
bool HeardFrom(const test::DiskAudio& output, std::uintmax_t offset) {
  // Looks at the whole output from the offset on, so a single sound after it is enough, however
  // much silence comes first.
  const auto sounds = [&] { return !test::IsSilent(output.From(offset)); };
  // The wait ends at the first sound or once the output has grown HeardWithinBytes past the
  // offset; from offset 0 that is 176400 bytes. Since the second case also ends it with true,
  // sounds() is asked once more to decide.
  return QTest::qWaitFor([&] { return sounds() || output.Size() >= offset + HeardWithinBytes; }, WaitMs) &&
         sounds();
}

TEST_F(MusicTest, WaveAndMidiAreHeardAndSilentWhenSwitchedOff) {
  const std::pair<const char*, std::string> tunes[] = {
      {"Audio.wav", MakeWav(LongTuneMs)},
      {"Audio.mid", MakeSimpleMidi(60)},
  };
  for (const auto& [name, bytes] : tunes) {
    SCOPED_TRACE(name);
    WindowUnderTest w;
    w.dir.Write(fs::path("Skins") / "base" / name, bytes);
    // Set up before the window starts, so that offset 0 is the beginning of what the tune puts
    // out.
    DiskAudio output(w.dir.Path() / "output.raw");
    TForm1& f = w.Start();
    ASSERT_EQ(MusicState(f), "on");

    EXPECT_TRUE(HeardFrom(output, 0)) << "the tune is heard";

    test::Item(f, "Sound")->trigger();
    // With 200000 bytes written at the switch, the stretch judged begins at 232768 and the wait
    // below lasts until 249152. Without the allowance, the tail of the tune still on its way would
    // count as sound after switching off.
    const std::uintmax_t switchedOff = output.Size() + InFlightBytes;
    // The output goes on growing while the music is off. Without this wait the silence check could
    // pass on a stretch that has not been written yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.Size() >= switchedOff + ListenBytes; }, WaitMs));
    EXPECT_TRUE(test::IsSilent(output.From(switchedOff))) << "silence after switching off";

    test::Item(f, "Sound")->trigger();
    const std::uintmax_t switchedOn = output.Size() + InFlightBytes;
    EXPECT_TRUE(HeardFrom(output, switchedOn)) << "heard again after switching on";
    // output is declared after w and so is destroyed before it; closing here shuts the music down
    // while the recording is still in place.
    f.close();
  }
}

}  // namespace
}  // namespace kelvorn
