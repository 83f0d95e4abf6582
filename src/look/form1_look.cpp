// The look: the tiled background, the skin menu and the Background command.

#include "app/form1.h"

namespace kelvorn {

void TForm1::BuildSkinMenu() {}
void TForm1::LoadButtonPicturesFromFiles() {}
void TForm1::LoadBackgroundAtStartup(int&, int&) {}
void TForm1::SkinItemClick(QAction*) {}
void TForm1::BackgroundClick(QObject*) {}
void TForm1::FormPaint(QObject*) {}

}  // namespace kelvorn
