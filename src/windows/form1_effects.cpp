// SPDX-License-Identifier: GPL-3.0-or-later
// The main window carries out what the match decides: each effect with its
// own controls, the board's through the play controller, sends and lines
// through the network session.

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>

#include "platform/ui_services.h"
#include "windows/effects_controller.h"
#include "windows/form1.h"
#include "windows/game_keeper.h"
#include "windows/hints_controller.h"
#include "windows/net_session.h"
#include "windows/qt_text.h"
#include "windows/said_text.h"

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
  const auto follow = qScopeGuard([this] {
    // A network game ends without a record of its own: how it closed says
    // how it went here (this instance's win, or someone else's, or the rows
    // run out).
    const match::Match& now = play_->Match();
    if (!now.RowToScore() && !keeper_->Ended())
      keeper_->GameEnded(now.Game().GameOver ? GameStatus::Stand::Won : GameStatus::Stand::Lost,
                         static_cast<int>(now.ScoredRows().size()));
    ShowCurrentRow();
    ShowExecState();
    ShowGameStatus();
  });
  for (const match::Effect& effect : effects) {
    // A box waits: the list ends with it, and the steps after it are the
    // match's answer once it has closed, on the state as it is then. It
    // opens window-modal and returns at once: no event loop nests here.
    if (const auto* box = std::get_if<match::ShowBox>(&effect)) {
      // The board says how things stand before the box.
      ShowCurrentRow();
      // The game's time stands still while a box waits.
      keeper_->BoxOpened();
      QPointer<TForm1> self(this);
      const match::BoxId id = box->Id;
      ui_->OpenInformation(this, SaidText::Of(box->What), [self, id](bool ok) {
        if (!self) return;
        self->keeper_->BoxClosed();
        self->Carry(self->play_->Match().BoxClosed(id, ok));
        // Two players: the round's end waited for its box.
        self->AfterModeRound();
      });
      continue;
    }
    if (const auto* setUp = std::get_if<match::ShowSetUp>(&effect)) {
      const bool confirmed = RunNetworkSetUp();
      Carry(m.BoxClosed(setUp->Id, confirmed));
      continue;
    }
    std::visit(
        Overloaded{
            [&](const match::PaintKeys& e) {
              play_->PaintKeys(e.Row, e.Blacks, e.Reds);
              effects_->Play(EffectsController::Sound::Score);
            },
            [&](const match::RevealSecret& e) { play_->RevealSecret(e.Colors); },
            [&](const match::MakeRowSource& e) { play_->MakeRowSource(e.Row); },
            [&](const match::MoveExecButtonUp&) { play_->MoveExecButtonUp(); },
            [&](const match::RebuildBoard& e) {
              play_->BuildBoard(e.PegCount, e.ColorCount);
              keeper_->GameBegan();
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
            [&](const match::AddLine& e) { net_->AddLine(SaidText::Of(e.What), e.Style == match::LineStyle::Notice); },
            [&](const match::StopSockets&) { net_->StopSockets(); },
            [&](const match::FillRow& e) { play_->FillRow(e.Row, e.Colors); },
            [&](const match::RevealPeg& e) { play_->RevealPeg(e.Position, e.Colour); },
            [&](const match::GameEnded& e) {
              RecordGame(e);
              using Stand = GameStatus::Stand;
              // The computer's own rows (it finishing the game, or guessing the
              // player's combination) are its win, not the player's.
              const bool computers = hints_->Finishing() || ComputersRows();
              const Stand how = computers && e.Won ? Stand::Solved : e.Won ? Stand::Won : Stand::Lost;
              keeper_->GameEnded(how, e.Rows);
              effects_->Play(e.Won ? EffectsController::Sound::Win : EffectsController::Sound::Loss);
            },
            [&](const match::ShowBox&) {},
            [&](const match::ShowSetUp&) {},
        },
        effect);
  }
}

}  // namespace kelvorn
