// SPDX-License-Identifier: GPL-3.0-or-later
// The network roles: the set-up's outcome, the host's and the guest's
// notifications, chat, and the farewell. The host holds the roles: what
// only a host may send is never taken from a guest, and what a guest sends
// is relayed only once it is known to be what it claims to be.

#include "core/match/match.h"
#include "core/player_text.h"
#include "core/protocol.h"

namespace kelvorn::match {

namespace {

// A text from a peer, made safe to show: no control character can break it
// into lines.
std::string Shown(std::string_view text) { return protocol::CleanChatText(text); }

}  // namespace

Effects Match::SetUpConfirmed(SetUpRole role, std::string nick) {
  net_.NetworkMode = true;
  net_.IsHost = role == SetUpRole::Server;
  net_.PlayerNick = std::move(nick);
  // A guest's listener is stopped: its guests are gone with it.
  if (!net_.IsHost) ForgetGuests();
  return {UpdateNetworkMenus{net_.IsHost}};
}

void Match::ForgetGuests() {
  guests_.clear();
  players_.clear();
  expected_.clear();
  acked_.clear();
  awaitingAcks_ = false;
  round_ = Round::NotStarted;
}

// ---- Host

Effects Match::HostAccepted(PeerId guest, std::string_view remoteAddress) {
  // Also what makes an instance that chose "Server" after an error a host.
  net_.IsHost = true;
  guests_.insert(guest);
  return {AddLine{{Says::NewClient, std::string(remoteAddress)}}, AddLine{{Says::SelectNewGame, {}}}};
}

void Match::MaybeEnableNewGame(Effects& out) {
  if (!awaitingAcks_ || acked_.size() < expected_.size()) return;
  awaitingAcks_ = false;
  out.push_back(SetNewGameEnabled{true});
}

Effects Match::HostGuestLeft(PeerId guest, std::string_view remoteAddress) {
  Effects out{AddLine{{Says::ClientDisconnected, std::string(remoteAddress)}}};
  guests_.erase(guest);
  players_.erase(guest);
  // Counted out: the others' acknowledgements are enough.
  expected_.erase(guest);
  acked_.erase(guest);
  // Not while the win's own box is open: it enables New Game as it closes.
  bool winBoxOpen = false;
  for (const auto& [id, p] : pending_) winBoxOpen = winBoxOpen || p.What == After::WinAtHost;
  if (!winBoxOpen) MaybeEnableNewGame(out);
  return out;
}

Effects Match::HostGuestTooSlow(PeerId guest, std::string_view remoteAddress) {
  Effects out = HostGuestLeft(guest, remoteAddress);
  // Said instead of the plain disconnection.
  out.front() = AddLine{{Says::GuestTooSlow, std::string(remoteAddress)}};
  return out;
}

Effects Match::HostRefused(std::string_view remoteAddress) {
  return {AddLine{{Says::GuestRefused, std::string(remoteAddress)}}};
}

void Match::WinAnnouncedAtHost(std::string sentence, Effects& out) {
  round_ = Round::Won;
  Reveal(out);
  // Reset before the box: acknowledgements keep arriving while it is open.
  out.push_back(SetNewGameEnabled{false});
  net_.RestoreCount = 0;
  awaitingAcks_ = true;
  expected_ = guests_;
  acked_.clear();
  const Said said = WinSentenceSaid(sentence);
  Wait(out, Pending{After::WinAtHost, generation_, 0, said}, said);
}

Effects Match::HostRead(PeerId guest, std::string_view text) {
  Effects out;
  const protocol::HostKind kind = protocol::ClassifyAtHost(text);
  switch (kind) {
    case protocol::HostKind::Acknowledgement:
      // Once per guest that saw the win; the guests ignore it, so it is not
      // relayed.
      if (awaitingAcks_ && expected_.contains(guest) && acked_.insert(guest).second) {
        net_.RestoreCount = static_cast<int>(acked_.size());
        MaybeEnableNewGame(out);
      }
      break;
    case protocol::HostKind::Win: {
      const std::string sentence = Shown(protocol::MsgTail(text));
      if (round_ != Round::InProgress || !players_.contains(guest)) {
        // Before any game, after the game's win, or from a guest that came
        // after the game began (it never had the combination): a line,
        // once each.
        if (refusedWins_.size() < MaxQueuedBoxes * 8 && refusedWins_.insert(sentence).second)
          out.push_back(AddLine{WinSentenceSaid(sentence), LineStyle::Peer});
        break;
      }
      out.push_back(SendToPeers{std::string(protocol::WinHead) + "|" + sentence});
      WinAnnouncedAtHost(sentence, out);
      break;
    }
    case protocol::HostKind::Loss: {
      const std::string sentence = Shown(protocol::MsgTail(text));
      out.push_back(SendToPeers{std::string(protocol::LossHead) + "|" + sentence});
      out.push_back(AddLine{LossSentenceSaid(sentence), LineStyle::Peer});
      break;
    }
    case protocol::HostKind::Combination:
    case protocol::HostKind::Farewell:
      // Only a host sends these; from a guest they are neither taken nor
      // relayed. The farewell's text is also a chat line of the nick
      // "WARNING", shown here only.
      if (kind == protocol::HostKind::Farewell)
        out.push_back(AddLine{AsIs(std::string(text)), LineStyle::Peer});
      break;
    case protocol::HostKind::Chat: {
      // Relayed so that every guest, of today's or older, reads it as chat.
      const std::string line = protocol::SafeChatForGuests(Shown(text));
      out.push_back(SendToPeers{line});
      out.push_back(AddLine{AsIs(line), LineStyle::Peer});
      break;
    }
  }
  return out;
}

// ---- Guest

Effects Match::GuestConnected(std::string_view remoteHost) {
  return {AddLine{{Says::Connected, std::string(remoteHost)}}, AddLine{{Says::WaitingForStart, {}}}};
}

void Match::ApplyReceivedCombination(std::string_view text, Effects& out) {
  const std::optional<protocol::Combination> combination = protocol::ParseCombinationMessage(text);
  if (!combination) {
    out.push_back(AddLine{{Says::MalformedCombination, protocol::MalformedQuote(Shown(text))}});
    return;
  }
  protocol::ApplyCombination(*combination, game_);
  out.push_back(CheckPegs{game_.PegCount});
  out.push_back(CheckColors{game_.ColorCount});
  BeginGame(out, true);
  out.push_back(SetNewGameEnabled{false});
  out.push_back(AddLine{{Says::NewGameStarted, {}}});
}

Effects Match::GuestRead(std::string_view text) {
  Effects out;
  switch (protocol::ClassifyAtGuest(text)) {
    case protocol::GuestKind::Win: {
      std::string sentence = Shown(protocol::MsgTail(text));
      // A game is announced once: a repeat is a line, acknowledged by none.
      if (announcedGeneration_ == generation_) {
        out.push_back(AddLine{WinSentenceSaid(sentence), LineStyle::Peer});
        break;
      }
      announcedGeneration_ = generation_;
      Reveal(out);
      const Said said = WinSentenceSaid(sentence);
      Wait(out, Pending{After::WinAtGuest, generation_, 0, said}, said);
      break;
    }
    case protocol::GuestKind::Loss:
      out.push_back(AddLine{LossSentenceSaid(Shown(protocol::MsgTail(text))), LineStyle::Peer});
      break;
    case protocol::GuestKind::Combination:
      ApplyReceivedCombination(text, out);
      break;
    case protocol::GuestKind::Farewell:
      // Alone from now on: it plays as a host without guests.
      net_.IsHost = true;
      out.push_back(UpdateNetworkMenus{net_.IsHost});
      out.push_back(AddLine{{Says::ServerDisconnected, {}}});
      break;
    case protocol::GuestKind::RelayedAcknowledgement:
      break;
    case protocol::GuestKind::Chat:
      // A host's refusal is the program's own sentence, worded here.
      if (text == protocol::GameFullNotice)
        out.push_back(AddLine{{Says::GameFull, {}}, LineStyle::Peer});
      else
        out.push_back(AddLine{AsIs(Shown(text)), LineStyle::Peer});
      break;
  }
  return out;
}

Effects Match::GuestDisconnected() {
  ForgetGuests();
  return {StopSockets{}};
}

void Match::OpenSetUpAfterError(Effects& out) {
  // The game items come back while the dialog is open; whatever it
  // chooses, the instance is no host until a guest is accepted.
  net_.IsHost = true;
  if (net_.NetworkMode) out.push_back(UpdateNetworkMenus{net_.IsHost});
  Queued setUp{Pending{After::ErrorSetUp, generation_, 0, {}}, {}, true};
  if (pending_.empty() && queue_.empty())
    Show(out, std::move(setUp));
  else
    queue_.push_back(std::move(setUp));
}

Effects Match::GuestError(std::string_view serverAddress, std::string_view notice) {
  Effects out{AddLine{{Says::ErrorConnecting, std::string(serverAddress)}}};
  if (!notice.empty()) {
    Wait(out, Pending{After::ErrorNotice, generation_, 0, {}}, AsIs(std::string(notice)));
    return out;
  }
  OpenSetUpAfterError(out);
  return out;
}

// ---- Both

Effects Match::ChatTyped(std::string_view typed) {
  if (typed.empty()) return {};
  std::string line = protocol::ChatLine(net_.PlayerNick, protocol::CleanChatText(typed));
  Effects out{SendToPeers{line}};
  // A guest's own line comes back through the host's relay.
  if (net_.IsHost) out.push_back(AddLine{AsIs(std::move(line)), LineStyle::Peer});
  return out;
}

Effects Match::ShutDown() {
  Effects out;
  if (net_.IsHost) out.push_back(SendToPeers{std::string(protocol::Farewell)});
  out.push_back(StopSockets{});
  return out;
}

}  // namespace kelvorn::match
