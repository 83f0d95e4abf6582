// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/midi_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kelvorn::midi {

namespace {

// A quarter note lasts half a second until a tempo event says otherwise.
constexpr std::uint32_t DefaultTempoUs = 500000;
constexpr std::size_t HeaderBodySize = 6;
// A variable-length quantity has at most four bytes (28 bits).
constexpr int MaxVlqBytes = 4;
// A longer tune counts as a day: the length only times the restart, and a
// tempo map of extreme values would otherwise overflow it.
constexpr double MaxLengthMs = 24.0 * 60 * 60 * 1000;

std::int64_t RoundMs(double ms) { return std::llround(std::min(ms, MaxLengthMs)); }

constexpr std::uint8_t MetaStatus = 0xFF;
constexpr std::uint8_t SysExStatus = 0xF0;
constexpr std::uint8_t SysExEscapeStatus = 0xF7;
constexpr std::uint8_t EndOfTrackMeta = 0x2F;
constexpr std::uint8_t SetTempoMeta = 0x51;

struct TempoChange {
  std::uint64_t Tick;
  std::uint32_t TempoUs;
};

// Reads one chunk's bytes front to back; every read past the end is a
// truncation of that chunk.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  std::uint8_t Byte() {
    if (AtEnd()) Fail("is truncated");
    return bytes_[pos_++];
  }
  std::uint8_t PeekByte() const {
    if (AtEnd()) Fail("is truncated");
    return bytes_[pos_];
  }
  std::uint32_t Big(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
    return value;
  }
  std::uint32_t Vlq() {
    std::uint32_t value = 0;
    for (int i = 0; i < MaxVlqBytes; ++i) {
      const std::uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    Fail("holds a number longer than four bytes");
  }
  std::span<const std::uint8_t> Take(std::size_t count) {
    if (count > Remaining()) Fail("is truncated");
    const auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
  }

  [[noreturn]] void Fail(const std::string& why) const { throw MidiFileError(what_ + " " + why); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::string what_;
  std::size_t pos_ = 0;
};

// Number of data bytes that follow a channel message's status byte.
int ChannelDataBytes(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Walks one track's events; returns the tick at which the track ends and
// adds its tempo events to the map.
std::uint64_t ReadTrack(std::span<const std::uint8_t> body, int number, std::vector<TempoChange>& tempos) {
  Reader in(body, "track " + std::to_string(number));
  std::uint64_t tick = 0;
  std::optional<std::uint8_t> runningStatus;
  while (!in.AtEnd()) {
    tick += in.Vlq();
    std::uint8_t status = in.PeekByte();
    if (status < 0x80) {
      if (!runningStatus) in.Fail("starts with data and no status");
      status = *runningStatus;
    } else {
      in.Byte();
    }

    if (status == MetaStatus) {
      const std::uint8_t type = in.Byte();
      const auto data = in.Take(in.Vlq());
      if (type == EndOfTrackMeta) return tick;
      if (type == SetTempoMeta) {
        if (data.size() != 3) in.Fail("holds a tempo event of the wrong size");
        const std::uint32_t us = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
        if (us == 0) in.Fail("holds a tempo of zero");
        tempos.push_back({tick, us});
      }
    } else if (status == SysExStatus || status == SysExEscapeStatus) {
      in.Take(in.Vlq());
    } else if (status >= 0xF0) {
      in.Fail("holds a system message that MIDI files cannot hold");
    } else {
      runningStatus = status;
      for (int i = ChannelDataBytes(status); i > 0; --i) {
        if (in.Byte() >= 0x80) in.Fail("holds a malformed channel message");
      }
    }
  }
  // Some writers omit the end-of-track event; the chunk's end ends it too.
  return tick;
}

std::int64_t LengthMs(std::uint16_t division, std::uint64_t endTick, std::vector<TempoChange> tempos) {
  if (division & 0x8000) {
    // SMPTE time: frames per second (negative, 29 meaning 29.97) times
    // ticks per frame; tempo events do not apply.
    const int frames = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    const double fps = frames == 29 ? 29.97 : frames;
    return RoundMs(static_cast<double>(endTick) * 1000.0 / (fps * ticksPerFrame));
  }
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });
  double us = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = DefaultTempoUs;
  for (const TempoChange& change : tempos) {
    if (change.Tick >= endTick) break;
    us += static_cast<double>(change.Tick - tick) * tempo / division;
    tick = change.Tick;
    tempo = change.TempoUs;
  }
  us += static_cast<double>(endTick - tick) * tempo / division;
  return RoundMs(us / 1000.0);
}

}  // namespace

bool HasMidiSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 'M' && bytes[1] == 'T' && bytes[2] == 'h' && bytes[3] == 'd';
}

MidiFileInfo ReadMidiFile(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) throw MidiFileError("the file is empty");
  if (!HasMidiSignature(bytes)) throw MidiFileError("the file is not a Standard MIDI File");

  Reader file(bytes, "the file");
  file.Take(4);
  const std::uint32_t headerSize = file.Big(4);
  if (headerSize < HeaderBodySize) throw MidiFileError("the MIDI header is too short");
  Reader header(file.Take(headerSize), "the MIDI header");
  MidiFileInfo info;
  info.Format = static_cast<int>(header.Big(2));
  info.TrackCount = static_cast<int>(header.Big(2));
  const auto division = static_cast<std::uint16_t>(header.Big(2));
  if (info.Format > 1) throw MidiFileError("MIDI format " + std::to_string(info.Format) + " is not supported");
  if (info.TrackCount == 0) throw MidiFileError("the file has no tracks");
  if ((division & 0x7FFF) == 0 || ((division & 0x8000) && (division & 0xFF) == 0))
    throw MidiFileError("the MIDI header has no time division");

  std::vector<TempoChange> tempos;
  std::uint64_t endTick = 0;
  int tracksRead = 0;
  while (tracksRead < info.TrackCount) {
    if (file.AtEnd())
      throw MidiFileError("the file is truncated: " + std::to_string(tracksRead) + " of " +
                          std::to_string(info.TrackCount) + " tracks");
    const auto id = file.Take(4);
    const std::uint32_t size = file.Big(4);
    if (size > file.Remaining()) throw MidiFileError("track " + std::to_string(tracksRead + 1) + " is truncated");
    const auto body = file.Take(size);
    // Chunks of other kinds are allowed and skipped.
    if (std::equal(id.begin(), id.end(), "MTrk")) {
      ++tracksRead;
      endTick = std::max(endTick, ReadTrack(body, tracksRead, tempos));
    }
  }
  info.LengthMs = LengthMs(division, endTick, std::move(tempos));
  return info;
}

}  // namespace kelvorn::midi
