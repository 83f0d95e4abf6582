// SPDX-License-Identifier: GPL-3.0-or-later
// The network roles: the set-up's outcome, the host's and the guest's
// notifications, chat, and the farewell.

#include "core/match/match.h"
#include "core/protocol.h"

namespace kelvorn::match {

Effects Match::SetUpConfirmed(SetUpRole role, std::string nick) {
  net_.NetworkMode = true;
  net_.IsHost = role == SetUpRole::Server;
  net_.PlayerNick = std::move(nick);
  return {UpdateNetworkMenus{net_.IsHost}};
}

// ---- Host

Effects Match::HostAccepted(std::string_view remoteAddress) {
  // Also what makes an instance that chose "Server" after an error a host.
  net_.IsHost = true;
  return {AddLine{protocol::NewClientLine(remoteAddress)}, AddLine{std::string(protocol::SelectNewGameLine)}};
}

Effects Match::HostGuestLeft(std::string_view remoteAddress) {
  return {AddLine{protocol::ClientDisconnectedLine(remoteAddress)}};
}

void Match::WinAnnouncedAtHost(std::string sentence, Effects& out) {
  Reveal(out);
  // Reset before the box: acknowledgements keep arriving while it is open.
  out.push_back(SetNewGameEnabled{false});
  net_.RestoreCount = 0;
  std::string text = sentence;
  Wait(out, Pending{After::WinAtHost, generation_, 0, std::move(sentence)}, std::move(text));
}

Effects Match::HostRead(std::string_view text, int openConnections) {
  // Every guest gets the text, its sender included, before the host acts.
  Effects out{SendToPeers{std::string(text)}};
  switch (protocol::ClassifyAtHost(text)) {
    case protocol::HostKind::Acknowledgement:
      // Acknowledgements sent close together may arrive as one text; each
      // one counts, and the count is compared after each.
      for (int k = protocol::CountAcknowledgements(text); k > 0; --k) {
        ++net_.RestoreCount;
        if (net_.RestoreCount == openConnections) out.push_back(SetNewGameEnabled{true});
      }
      break;
    case protocol::HostKind::Win:
      WinAnnouncedAtHost(protocol::MsgTail(text), out);
      break;
    case protocol::HostKind::Loss:
      out.push_back(AddLine{protocol::MsgTail(text)});
      break;
    case protocol::HostKind::Chat:
      out.push_back(AddLine{std::string(text)});
      break;
  }
  return out;
}

// ---- Guest

Effects Match::GuestConnected(std::string_view remoteHost) {
  return {AddLine{protocol::ConnectedLine(remoteHost)}, AddLine{std::string(protocol::WaitingForStartLine)}};
}

void Match::ApplyReceivedCombination(std::string_view text, Effects& out) {
  const std::optional<protocol::Combination> combination = protocol::ParseCombinationMessage(text);
  if (!combination) {
    out.push_back(AddLine{protocol::MalformedCombinationLine(text)});
    return;
  }
  protocol::ApplyCombination(*combination, game_);
  out.push_back(CheckPegs{game_.PegCount});
  out.push_back(CheckColors{game_.ColorCount});
  BeginGame(out, true);
  out.push_back(SetNewGameEnabled{false});
  out.push_back(AddLine{std::string(protocol::NewGameLine)});
}

Effects Match::GuestRead(std::string_view text) {
  Effects out;
  switch (protocol::ClassifyAtGuest(text)) {
    case protocol::GuestKind::Win: {
      std::string sentence = protocol::MsgTail(text);
      Reveal(out);
      std::string shown = sentence;
      Wait(out, Pending{After::WinAtGuest, generation_, 0, std::move(sentence)}, std::move(shown));
      break;
    }
    case protocol::GuestKind::Loss:
      out.push_back(AddLine{protocol::MsgTail(text)});
      break;
    case protocol::GuestKind::Combination:
      ApplyReceivedCombination(text, out);
      break;
    case protocol::GuestKind::Farewell:
      // Alone from now on: it plays as a host without guests.
      net_.IsHost = true;
      out.push_back(UpdateNetworkMenus{net_.IsHost});
      out.push_back(AddLine{std::string(text)});
      break;
    case protocol::GuestKind::RelayedAcknowledgement:
      break;
    case protocol::GuestKind::Chat:
      out.push_back(AddLine{std::string(text)});
      break;
  }
  return out;
}

Effects Match::GuestDisconnected() { return {StopSockets{}}; }

void Match::OpenSetUpAfterError(Effects& out) {
  // The game items come back while the dialog is open; whatever it
  // chooses, the instance is no host until a guest is accepted.
  net_.IsHost = true;
  if (net_.NetworkMode) out.push_back(UpdateNetworkMenus{net_.IsHost});
  const BoxId id = ++lastBox_;
  pending_.emplace(id, Pending{After::ErrorSetUp, generation_, 0, {}});
  out.push_back(ShowSetUp{id});
}

Effects Match::GuestError(std::string_view serverAddress, std::string_view notice) {
  Effects out{AddLine{protocol::ErrorConnectingLine(serverAddress)}};
  if (!notice.empty()) {
    Wait(out, Pending{After::ErrorNotice, generation_, 0, {}}, std::string(notice));
    return out;
  }
  OpenSetUpAfterError(out);
  return out;
}

// ---- Both

Effects Match::ChatTyped(std::string_view typed) {
  if (typed.empty()) return {};
  std::string line = protocol::ChatLine(net_.PlayerNick, typed);
  Effects out{SendToPeers{line}};
  // A guest's own line comes back through the host's relay.
  if (net_.IsHost) out.push_back(AddLine{std::move(line)});
  return out;
}

Effects Match::ShutDown() {
  Effects out;
  if (net_.IsHost) out.push_back(SendToPeers{std::string(protocol::Farewell)});
  out.push_back(StopSockets{});
  return out;
}

}  // namespace kelvorn::match
