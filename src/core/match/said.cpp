// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/said.h"

#include "core/protocol.h"

namespace kelvorn::match {

namespace {

// Strips a known ending off a peer's sentence and keeps the text before it as the value of the
// given kind; a sentence without the ending, or with nothing before it, stays whole as AsIs.
Said Sentence(std::string_view sentence, std::string_view suffix, Says kind) {
  if (sentence.size() > suffix.size() && sentence.ends_with(suffix))
    return {kind, std::string(sentence.substr(0, sentence.size() - suffix.size()))};
  return AsIs(std::string(sentence));
}

}  // namespace

Said WinSentenceSaid(std::string_view sentence) { return Sentence(sentence, protocol::WinSuffix, Says::PlayerWon); }
Said LossSentenceSaid(std::string_view sentence) { return Sentence(sentence, protocol::LossSuffix, Says::PlayerLost); }

}  // namespace kelvorn::match
