#include "kit/window_under_test.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kelvorn::test {

WindowUnderTest::~WindowUnderTest() = default;

TForm1& WindowUnderTest::Start() {
  form.reset();
  AppEnvironment env;
  env.AppDir = dir.Path();
  env.Ui = &ui;
  env.Random = fixedDraws ? &random : nullptr;
  env.NetworkPort = port;
  env.ListenAddress = listen;
  form = std::make_unique<TForm1>(env);
  return *form;
}

TForm1& WindowUnderTest::StartShown(int clientWidth, int clientHeight) {
  TForm1& f = Start();
  f.show();
  if (!QTest::qWaitForWindowExposed(&f)) ADD_FAILURE() << "the main window was not exposed";
  if (f.size() != QSize(clientWidth, clientHeight)) f.resize(clientWidth, clientHeight);
  if (!QTest::qWaitFor([&] { return f.size() == QSize(clientWidth, clientHeight); }))
    ADD_FAILURE() << "the main window did not take its size";
  return f;
}

void WindowUnderTest::Leave() {
  if (!form) return;
  form->close();
  form.reset();
}

}  // namespace kelvorn::test
