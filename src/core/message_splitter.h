// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts a received byte stream into the protocol's messages. The wire has no
// terminator, so a message is known by its head and its shape: "RESTORE"
// and the farewell whole, a combination by its counted fields, a win or a
// loss by the ending of its sentence. Anything else is a chat line, which
// runs to the next whole message inside it or to the end of what has
// arrived. A message cut by the network waits for its rest; one that never
// comes is let go by Flush, as the text it is.
//
// Works on the wire's bytes (code page 1252): the heads are plain ASCII.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorn::protocol {

class MessageSplitter {
 public:
  // The longest message; a longer chat text comes out in pieces this long.
  static constexpr std::size_t MaxMessageBytes = 4096;
  // How far a win or a loss may run before its ending: the head, the nick
  // and the sentence. A longer one is a chat text.
  static constexpr std::size_t MaxAnnouncementBytes = 512;

  void Feed(std::string_view bytes);
  // The next whole message, or nothing while what is held may still grow
  // into one.
  std::optional<std::string> Next();
  // What is held, taken as it is (the peer paused in mid-message).
  std::optional<std::string> Flush();
  // Bytes held for the rest of a message.
  std::size_t Held() const { return buffer_.size() - start_; }

 private:
  std::string buffer_;
  std::size_t start_ = 0;
};

// How the text at the start of `text` reads as a known message.
struct KnownMatch {
  enum class Kind { None, Partial, Whole };
  Kind What = Kind::None;
  // For Whole: the message's length in bytes.
  std::size_t Length = 0;
};
KnownMatch MatchKnownMessage(std::string_view text);

}  // namespace kelvorn::protocol
