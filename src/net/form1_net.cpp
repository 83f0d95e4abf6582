// Network play on the main window: the set-up command, the roles' menus, the
// socket notifications and the farewell.

#include "app/form1.h"

namespace kelvorn {

void TForm1::CreateSockets() {}
void TForm1::SendToPeers(const QString&) {}
void TForm1::AddMessageLine(const QString&) {}
void TForm1::NetworkGame1Click(QObject*) {}
void TForm1::UpdateNetworkMenus() {}
void TForm1::NetworkAtShutdown() {}
void TForm1::Timer2Timer() {}

}  // namespace kelvorn
