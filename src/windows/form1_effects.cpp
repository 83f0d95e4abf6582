// SPDX-License-Identifier: GPL-3.0-or-later
// The main window carries out what the match decides: each effect with its
// own controls, the board's through the play controller, sends and lines
// through the network session.

#include <QAction>
#include <QMenu>
#include <QScopeGuard>

#include "platform/ui_services.h"
#include "windows/form1.h"
#include "windows/net_session.h"
#include "windows/qt_text.h"

namespace kelvorn {

namespace {
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

void TForm1::Carry(const match::Effects& effects) {
  match::Match& m = play_->Match();
  // Whatever the effects did to the row, the frames follow.
  const auto follow = qScopeGuard([this] { ShowCurrentRow(); });
  for (const match::Effect& effect : effects) {
    // A box waits: the list ends with it, and the steps after it are the
    // match's answer once it has closed, on the state as it is then.
    if (const auto* box = std::get_if<match::ShowBox>(&effect)) {
      const bool ok = ui_->ShowInformation(this, Q(box->Text));
      Carry(m.BoxClosed(box->Id, ok));
      return;
    }
    if (const auto* setUp = std::get_if<match::ShowSetUp>(&effect)) {
      const bool confirmed = RunNetworkSetUp();
      Carry(m.BoxClosed(setUp->Id, confirmed));
      return;
    }
    std::visit(
        Overloaded{
            [&](const match::PaintKeys& e) { play_->PaintKeys(e.Row, e.Blacks, e.Reds); },
            [&](const match::RevealSecret& e) { play_->RevealSecret(e.Colors); },
            [&](const match::MakeRowSource& e) { play_->MakeRowSource(e.Row); },
            [&](const match::MoveExecButtonUp&) { play_->MoveExecButtonUp(); },
            [&](const match::RebuildBoard& e) {
              play_->BuildBoard(e.PegCount, e.ColorCount);
              MarkBoard();
            },
            [&](const match::LayOutBoard&) { FormResize(nullptr); },
            [&](const match::CheckPegs& e) { CheckItemOf(PegsMenu, e.PegCount); },
            [&](const match::CheckColors& e) { CheckItemOf(ColorMenu, e.ColorCount); },
            [&](const match::SetDuplicatesItem& e) {
              Duplicates->setChecked(e.Checked);
              Duplicates->setEnabled(e.Enabled);
            },
            [&](const match::SetNewGameEnabled& e) { NewGame1->setEnabled(e.Enabled); },
            [&](const match::UpdateNetworkMenus& e) { UpdateNetworkMenus(e.GameItems); },
            [&](const match::SendToPeers& e) { net_->SendToPeers(Q(e.Text), m.Network().IsHost); },
            [&](const match::AddLine& e) { net_->AddLine(Q(e.Text)); },
            [&](const match::StopSockets&) { net_->StopSockets(); },
            [&](const match::FillRow& e) { play_->FillRow(e.Row, e.Colors); },
            [&](const match::RevealPeg& e) { play_->RevealPeg(e.Position, e.Colour); },
            [&](const match::GameEnded& e) { RecordGame(e); },
            [&](const match::ShowBox&) {},
            [&](const match::ShowSetUp&) {},
        },
        effect);
  }
}

}  // namespace kelvorn
