/*
 * Creates the application object before the form it shows, then returns the event loop's exit
 * code.
 */
#include "app/application.h"
#include "app/app_environment.h"
#include "app/form1.h"

int main(int argc, char** argv) {
  kelvorn::KelvornApplication app(argc, argv);
  kelvorn::AppEnvironment env;
  env.AppDir = kelvorn::ProgramDir();
  kelvorn::TForm1 form(env);
  form.show();
  return app.exec();
}
