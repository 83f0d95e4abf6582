// The board: its shapes, the two image buttons and the proportional layout.

#include "app/form1.h"
#include "game/image_control.h"
#include "game/shape_control.h"

namespace kelvorn {

void TForm1::CreateButtonPictures() {}
void TForm1::CreateShape3AndButtons() {}
void TForm1::PlaceShape3AndButtons() {}
void TForm1::ReleaseButtonPictures() {}
void TForm1::BuildBoard() { Game.CurrentRow = 1; }
void TForm1::FormResize(QObject*) {}
void TForm1::SBMouseDown(Qt::MouseButton, Qt::MouseButtons) {}
void TForm1::SBMouseUp() {}
void TForm1::SB2MouseDown(Qt::MouseButton, Qt::MouseButtons) {}
void TForm1::SB2MouseUp() {}
void TForm1::Esegui2Click() {}

}  // namespace kelvorn
