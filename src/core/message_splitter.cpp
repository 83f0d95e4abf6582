// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/message_splitter.h"

#include <array>

#include "core/protocol.h"

namespace kelvorn::protocol {

namespace {

using Kind = KnownMatch::Kind;

constexpr KnownMatch None{};
constexpr KnownMatch Partial{Kind::Partial, 0};
KnownMatch Whole(std::size_t length) { return {Kind::Whole, length}; }

// A text that must stand whole: "RESTORE", the farewell.
KnownMatch Exact(std::string_view text, std::string_view message) {
  if (text.size() < message.size()) return message.starts_with(text) ? Partial : None;
  return text.starts_with(message) ? Whole(message.size()) : None;
}

// "WIN|" or "LOSE|", then the sentence up to its first ending.
KnownMatch Announcement(std::string_view text, std::string_view head, std::string_view ending) {
  const std::size_t headLength = head.size() + 1;
  const std::string opening = std::string(head) + "|";
  if (text.size() < headLength) return std::string_view(opening).starts_with(text) ? Partial : None;
  if (!text.starts_with(opening)) return None;
  const std::string_view window = text.substr(0, MessageSplitter::MaxAnnouncementBytes);
  const auto at = window.find(ending, headLength);
  if (at != std::string_view::npos) return Whole(at + ending.size());
  // The ending may still come, unless the text has run past the bound.
  return text.size() < MessageSplitter::MaxAnnouncementBytes ? Partial : None;
}

// "COMB|" pegs "," colours ("," index){pegs} ",": plain decimal fields of
// at most three digits, pegs 4 to 8. The values are checked by the parser;
// the shape alone says where the message ends.
KnownMatch CombinationShape(std::string_view text) {
  constexpr std::string_view opening = "COMB|";
  if (text.size() < opening.size()) return opening.starts_with(text) ? Partial : None;
  if (!text.starts_with(opening)) return None;
  std::size_t at = opening.size();
  int fields = 0;
  int needed = 2;  // the counts; the indexes once the peg count is read
  while (fields < needed) {
    std::size_t digits = 0;
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at] - '0');
      ++at;
      if (++digits > 3) return None;
    }
    if (at == text.size()) return Partial;
    if (digits == 0 || text[at] != ',') return None;
    ++at;
    if (fields == 0) {
      if (value < MinPegs || value > MaxPegs) return None;
      needed = 2 + value;
    }
    ++fields;
  }
  return Whole(at);
}

}  // namespace

KnownMatch MatchKnownMessage(std::string_view text) {
  if (text.empty()) return Partial;
  switch (text.front()) {
    case 'R': return Exact(text, Acknowledgement);
    case 'W': {
      const KnownMatch farewell = Exact(text, Farewell);
      if (farewell.What != Kind::None) return farewell;
      return Announcement(text, WinHead, WinSuffix);
    }
    case 'L': return Announcement(text, LossHead, LossSuffix);
    case 'C': return CombinationShape(text);
    default: return None;
  }
}

void MessageSplitter::Feed(std::string_view bytes) {
  // What was taken is dropped before the buffer grows.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<std::string> MessageSplitter::Next() {
  const std::string_view rest = std::string_view(buffer_).substr(start_);
  if (rest.empty()) return std::nullopt;
  const KnownMatch known = MatchKnownMessage(rest);
  std::size_t length = 0;
  if (known.What == Kind::Whole) {
    length = known.Length;
  } else if (known.What == Kind::Partial) {
    return std::nullopt;
  } else {
    // A chat text: up to the first whole message inside it, else all that
    // has arrived, in pieces of at most MaxMessageBytes.
    length = std::min(rest.size(), MaxMessageBytes);
    for (std::size_t at = 1; at < length; ++at) {
      const char c = rest[at];
      if (c != 'R' && c != 'W' && c != 'L' && c != 'C') continue;
      if (MatchKnownMessage(rest.substr(at)).What == Kind::Whole) {
        length = at;
        break;
      }
    }
  }
  std::string message(rest.substr(0, length));
  start_ += length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return message;
}

std::optional<std::string> MessageSplitter::Flush() {
  if (Held() == 0) return std::nullopt;
  std::string message = buffer_.substr(start_);
  buffer_.clear();
  start_ = 0;
  return message;
}

}  // namespace kelvorn::protocol
