// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/music_fixtures.h"

#include <cmath>
#include <numbers>

namespace kelvorn::test {

namespace {
// Low byte first, as RIFF fields are stored: 0x1234 is appended as 34 12. Bits above the sixteenth
// are dropped.
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, unsigned v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
// High byte first, the order MIDI files use. Only the low `bytes` bytes are kept: 500000 is
// 0x07A120, so three bytes give 07 A1 20.
void PutBig(std::string& s, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

std::string MakeWav(int lengthMs, int sampleRate, int amplitude) {
  // The product is taken in 64 bits so that a long tone at a high rate does not overflow int. A
  // part of a frame is cut off.
  const int frames = static_cast<int>(static_cast<long long>(sampleRate) * lengthMs / 1000);
  std::string data;
  for (int i = 0; i < frames; ++i) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * 440.0 * i / sampleRate);
    // The mask leaves the low half of the two's complement form, so -1 is stored as FF FF.
    Put16(data, static_cast<unsigned>(static_cast<int>(std::lround(v))) & 0xFFFF);
  }
  std::string wav = "RIFF";
  // This size leaves out the eight bytes up to and including itself: 4 for "WAVE", 24 for the
  // format chunk and 8 for the data chunk's header make 36.
  Put32(wav, static_cast<unsigned>(36 + data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, static_cast<unsigned>(sampleRate));
  Put32(wav, static_cast<unsigned>(sampleRate * 2));
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, static_cast<unsigned>(data.size()));
  return wav + data;
}

// Seven bits a byte, high group first, with the top bit set on each byte but the last: 480 becomes
// 83 60. Zero still gives one byte, 00.
void MidiTrack::Delta(std::uint32_t ticks) {
  std::string vlq(1, static_cast<char>(ticks & 0x7F));
  while (ticks >>= 7) vlq.insert(vlq.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
  events_ += vlq;
}

MidiTrack& MidiTrack::Tempo(std::uint32_t delta, std::uint32_t us) {
  Delta(delta);
  events_ += "\xFF\x51\x03";
  PutBig(events_, us, 3);
  return *this;
}

MidiTrack& MidiTrack::Note(std::uint32_t delta, std::uint8_t key, std::uint32_t duration) {
  Delta(delta);
  events_ += '\x90';
  events_ += static_cast<char>(key);
  events_ += '\x64';
  // The release is timed from the note's start, so the next event's delta counts from its end.
  // Notes added with delta 0 therefore follow one another without a gap.
  Delta(duration);
  events_ += '\x80';
  events_ += static_cast<char>(key);
  events_ += '\x40';
  return *this;
}

MidiTrack& MidiTrack::Raw(std::uint32_t delta, const std::vector<std::uint8_t>& bytes) {
  Delta(delta);
  events_.append(bytes.begin(), bytes.end());
  return *this;
}

MidiTrack& MidiTrack::End(std::uint32_t delta) {
  Delta(delta);
  // The length is given because the event ends in a zero byte, which a plain C string would lose.
  events_ += std::string("\xFF\x2F\x00", 3);
  return *this;
}

std::string MidiTrack::Chunk() const {
  std::string chunk = "MTrk";
  // The length is that of the events added so far; an end event is there only if End was called.
  PutBig(chunk, static_cast<std::uint32_t>(events_.size()), 4);
  return chunk + events_;
}

std::string MakeMidi(int format, int division, const std::vector<MidiTrack>& tracks) {
  std::string file = "MThd";
  PutBig(file, 6, 4);
  PutBig(file, static_cast<std::uint32_t>(format), 2);
  PutBig(file, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBig(file, static_cast<std::uint32_t>(division), 2);
  for (const MidiTrack& t : tracks) file += t.Chunk();
  return file;
}

std::string MakeSimpleMidi(int quarters) {
  MidiTrack track;
  track.Tempo(0, 500000);
  // Keys run from 60 to 67 and start over, so the ninth note is 60 again.
  for (int i = 0; i < quarters; ++i) track.Note(0, static_cast<std::uint8_t>(60 + (i % 8)), 480);
  track.End();
  return MakeMidi(0, 480, {track});
}

}  // namespace kelvorn::test
