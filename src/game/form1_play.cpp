// The turn flow: picking and painting colours, scoring a row, new games and
// the game-size commands.

#include <QAction>

#include "app/form1.h"
#include "game/shape_control.h"

namespace kelvorn {

// The kelvorn:: prefix is needed: unqualified, the name would find this member and hide the free
// function that fills Game from the random source.
void TForm1::GenerateSecret() { kelvorn::GenerateSecret(Game, Duplicates->isChecked(), Random()); }

void TForm1::RevealSecret() {
  // Positions count from 1, and those beyond PegCount keep their present colour.
  for (int i = 1; i <= Game.PegCount; ++i)
    if (board.SecretShapes[i]) board.SecretShapes[i]->SetBrushColor(Game.SecretColors[i]);
}

// The rule takes the present tick along with both counts, so run this after ColorCount or PegCount
// changes; the tick and the enabled state are then set from one result.
void TForm1::UpdateDuplicatesItem() {
  const DuplicatesItemState state = DuplicatesRule(Game.ColorCount, Game.PegCount, Duplicates->isChecked());
  Duplicates->setChecked(state.Checked);
  Duplicates->setEnabled(state.Enabled);
}

void TForm1::ColoreStartDrag(ShapeControl& source) { Game.PickedColor = source.BrushColor(); }
void TForm1::IndovinaDragOver(ShapeControl&) {}
void TForm1::EseguiClick(QObject*) {}
void TForm1::NewGame1Click(QObject*) {}
void TForm1::N4Pegs1Click(QObject*) {}
void TForm1::N5Pegs1Click(QObject*) {}
void TForm1::N6Pegs1Click(QObject*) {}
void TForm1::N7Pegs1Click(QObject*) {}
void TForm1::N8Pegs1Click(QObject*) {}
void TForm1::N6Color1Click(QObject*) {}
void TForm1::N8Color1Click(QObject*) {}
void TForm1::N10Color1Click(QObject*) {}
void TForm1::N12Color1Click(QObject*) {}
void TForm1::DuplicatesClick(QObject*) {}

}  // namespace kelvorn
