// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/midi_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/music_fixtures.h"

namespace kelvorn::midi {
namespace {

using test::MakeMidi;
using test::MidiTrack;

// The span only borrows the string's bytes. A temporary passed here lives until the end of the
// full expression, which is long enough for a read whose LengthMs is taken in the same statement.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Format 1: a conductor track slows to a whole second a quarter, then speeds
// up to a quarter of a second at tick 960; the notes end at tick 1920.
std::string TwoTempoFile() {
  MidiTrack conductor;
  conductor.Tempo(0, 1000000).Tempo(960, 250000).End();
  MidiTrack notes;
  // The first argument is the delta from the event before, so the second note starts where the
  // first ends: 960 + 960 = 1920 ticks. At 480 ticks a quarter that is two quarters of 1000 ms and
  // two of 250 ms, 2500 ms in all.
  notes.Note(0, 60, 960).Note(0, 64, 960).End();
  return MakeMidi(1, 480, {conductor, notes});
}

struct LengthCase {
  const char* name;
  std::string file;
  std::int64_t lengthMs;
};

TEST(MidiFile, LengthFollowsTheTempoMap) {
  MidiTrack runningStatus;
  // Note on, then the same note off as a note on of velocity 0 without
  // repeating the status byte.
  runningStatus.Raw(0, {0x90, 60, 100}).Raw(480, {60, 0}).Raw(0, {62, 100}).Raw(480, {62, 0}).End();
  MidiTrack metaAndSysEx;
  // Events that make no sound still move time on: the 240 ticks before the F7 event and the note's
  // 240 make one quarter, 500 ms.
  metaAndSysEx.Raw(0, {0xFF, 0x03, 5, 'T', 'i', 't', 'l', 'e'})
      .Raw(0, {0xF0, 3, 0x7E, 0x09, 0xF7})
      .Raw(240, {0xF7, 2, 0x01, 0x02})
      .Note(0, 60, 240)
      .End();
  MidiTrack noTempo;
  noTempo.Note(0, 60, 960).End();
  // The end event's own delta counts: 480 ticks of note and 480 of rest are two quarters, 1000 ms.
  MidiTrack restAtEnd;
  restAtEnd.Note(0, 60, 480).End(480);
  // In the division 0xE728 the high byte is -25 as a signed number, the frames a second, and the
  // low byte 0x28 is 40 ticks a frame.
  MidiTrack smpte;  // 25 frames of 40 ticks: 1000 ticks a second
  smpte.Note(0, 60, 3000).End();
  MidiTrack noEndEvent;
  noEndEvent.Note(0, 60, 480);
  std::string withAlienChunk = MakeMidi(1, 480, {MidiTrack().Tempo(0, 500000).End()});
  // The explicit length 11 is needed because the literal holds zero bytes: 4 of chunk name, 4 of
  // big-endian size, 3 of data.
  withAlienChunk += std::string("XFIR\0\0\0\3abc", 11) + MidiTrack().Note(0, 60, 960).End().Chunk();
  // MakeMidi was given one track, and the second is appended by hand. Byte 11 is the low byte of
  // the header's track count, after 4 bytes of name, 4 of size, 2 of format and the count's high
  // byte.
  withAlienChunk[11] = 2;  // two tracks

  const LengthCase cases[] = {
      {"four quarters at 120 bpm", test::MakeSimpleMidi(4), 2000},
      {"two tempos in a conductor track", TwoTempoFile(), 2500},
      {"running status", MakeMidi(0, 480, {runningStatus}), 1000},
      {"meta and sysex events", MakeMidi(0, 480, {metaAndSysEx}), 500},
      {"no tempo event: 120 bpm", MakeMidi(0, 480, {noTempo}), 1000},
      {"a rest before the end of track", MakeMidi(0, 480, {restAtEnd}), 1000},
      {"SMPTE time", MakeMidi(0, 0xE728, {smpte}), 3000},
      {"a track without its end event", MakeMidi(0, 480, {noEndEvent}), 500},
      {"an unknown chunk between tracks", withAlienChunk, 1000},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadMidiFile(Bytes(c.file)).LengthMs, c.lengthMs);
  }
}

// The tracks run at the same time, so the second track's tempo also governs the first track's
// note: 960 ticks at the default 120 bpm take 1000 ms, the other 960 take 2000 ms.
TEST(MidiFile, TempoEventsOfAnyTrackShapeTheLength) {
  MidiTrack first;
  first.Note(0, 60, 1920).End();
  MidiTrack second;
  second.Tempo(960, 1000000).End();  // half way, a quarter lasts a second
  const std::string file = MakeMidi(1, 480, {first, second});
  EXPECT_EQ(ReadMidiFile(Bytes(file)).LengthMs, 1000 + 2000);
}

// A quarter a second at one tick a quarter: each tick lasts a second.
std::string SecondTicks(std::uint32_t ticks) {
  return MakeMidi(0, 1, {MidiTrack().Tempo(0, 1000000).End(ticks)});
}

TEST(MidiFile, ATuneLongerThanADayCountsAsADay) {
  constexpr std::int64_t Day = 24 * 60 * 60 * 1000;
  // One second below the limit, the limit itself and one second above it: only the last is cut
  // down.
  EXPECT_EQ(ReadMidiFile(Bytes(SecondTicks(86399))).LengthMs, Day - 1000);
  EXPECT_EQ(ReadMidiFile(Bytes(SecondTicks(86400))).LengthMs, Day);
  EXPECT_EQ(ReadMidiFile(Bytes(SecondTicks(86401))).LengthMs, Day);
  // The slowest tempo and the longest delta: 4.5e12 ms in one event.
  const std::string slowest = MakeMidi(0, 1, {MidiTrack().Tempo(0, 0xFFFFFF).End(0x0FFFFFFF)});
  EXPECT_EQ(ReadMidiFile(Bytes(slowest)).LengthMs, Day);
  const std::string smpte = MakeMidi(0, 0xFF01, {MidiTrack().End(0x0FFFFFFF)});  // a tick a second
  EXPECT_EQ(ReadMidiFile(Bytes(smpte)).LengthMs, Day);
}

TEST(MidiFile, ALengthBeyondSixtyFourBitsOfMillisecondsIsADayNotNegative) {
  // 2.2 million of the longest deltas at the slowest tempo: about 1e19 ms,
  // more than a signed 64-bit number holds.
  MidiTrack track;
  // A program change has one data byte, so with running status each further event is just a
  // four-byte delta and that byte, which keeps the file near 11 MB.
  track.Tempo(0, 0xFFFFFF).Raw(0x0FFFFFFF, {0xC0, 0});
  // Counting starts at 1 because the event above is the first. A sum in microseconds would pass 64
  // bits far sooner, after about 2,048 of these events.
  for (int i = 1; i < 2200000; ++i) track.Raw(0x0FFFFFFF, {0});  // running status
  const std::string file = MakeMidi(0, 1, {track.End()});
  EXPECT_EQ(ReadMidiFile(Bytes(file)).LengthMs, 24 * 60 * 60 * 1000);
}

// The reason is a part of the expected error text, so a file refused for some other fault does not
// pass.
struct RejectCase {
  const char* name;
  std::string file;
  const char* reason;
};

TEST(MidiFile, RejectsWhatIsNotAWholeMidiFile) {
  std::string oneOfTwoTracks = TwoTempoFile();
  // Cuts off exactly the last track's chunk, measured by building the same chunk again; the header
  // still promises two tracks.
  oneOfTwoTracks.resize(oneOfTwoTracks.size() - MidiTrack().Note(0, 60, 960).Note(0, 64, 960).End().Chunk().size());
  std::string noTracks = MakeMidi(0, 480, {});
  std::string formatTwo = MakeMidi(2, 480, {MidiTrack().End()});
  std::string noDivision = MakeMidi(0, 0, {MidiTrack().End()});

  const RejectCase cases[] = {
      {"empty", "", "empty"},
      {"text", "These are not the notes you are looking for.", "not a Standard MIDI File"},
      {"a wave file", test::MakeWav(100), "not a Standard MIDI File"},
      {"a cut header", std::string("MThd\0\0\0\6\0\1", 10), "truncated"},
      {"a missing track", oneOfTwoTracks, "1 of 2 tracks"},
      {"no tracks", noTracks, "no tracks"},
      {"format 2", formatTwo, "format 2"},
      {"no time division", noDivision, "time division"},
      {"garbage in a track", MakeMidi(0, 480, {MidiTrack().Raw(0, {0xF3, 0x12}).End()}), "system message"},
      {"data before any status", MakeMidi(0, 480, {MidiTrack().Raw(0, {0x40, 0x40}).End()}), "no status"},
      {"a data byte with its top bit", MakeMidi(0, 480, {MidiTrack().Raw(0, {0x90, 0x3C, 0xC0}).End()}),
       "malformed"},
      {"a five-byte delta", MakeMidi(0, 480, {MidiTrack().Raw(0, {0x90, 60, 100, 0x81, 0x81, 0x81, 0x81, 0x01})}),
       "longer than four bytes"},
      {"a tempo of two bytes", MakeMidi(0, 480, {MidiTrack().Raw(0, {0xFF, 0x51, 2, 1, 2}).End()}), "wrong size"},
      {"a tempo of zero", MakeMidi(0, 480, {MidiTrack().Tempo(0, 0).End()}), "tempo of zero"},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_THROW would not give access to the message, so the exception is caught by hand.
    // Without ADD_FAILURE a file that is read without error would pass unnoticed.
    try {
      ReadMidiFile(Bytes(c.file));
      ADD_FAILURE() << "accepted";
    } catch (const MidiFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(MidiFile, EveryCutOfAValidFileIsRejected) {
  const std::string file = TwoTempoFile();
  // The whole file must be readable first, otherwise the rejections below would prove nothing
  // about the cuts.
  ASSERT_NO_THROW(ReadMidiFile(Bytes(file)));
  // The cut between the two tracks leaves only whole chunks, so there the header's track count
  // alone gives it away.
  for (std::size_t size = 0; size < file.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_THROW(ReadMidiFile(Bytes(file.substr(0, size))), MidiFileError);
  }
}

}  // namespace
}  // namespace kelvorn::midi
