// The Help and About commands.

#include "app/form1.h"

namespace kelvorn {

void TForm1::HelpClick(QObject*) {}
void TForm1::About1Click(QObject*) {}

}  // namespace kelvorn
