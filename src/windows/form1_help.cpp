// The Help and About commands.

#include <QScopeGuard>
#include <memory>

#include "windows/form1.h"
#include "platform/ui_services.h"
#include "windows/about_form.h"
#include "windows/help_form.h"

namespace kelvorn {

void TForm1::HelpClick(QObject*) {
  // One more window each time; the earlier ones stay, hidden or not, until
  // the main window goes.
  Form3 = new TForm3(this);
  Form3->show();
}

void TForm1::About1Click(QObject*) {
  const auto about = std::make_unique<TForm2>(this, Ui());
  Form2 = about.get();
  // Form2 never outlives the window it names.
  const auto forget = qScopeGuard([this] { Form2 = nullptr; });
  Ui().ExecModal(*about);
}

}  // namespace kelvorn
