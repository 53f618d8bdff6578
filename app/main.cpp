// rngcalc: the window without arguments, one tool headless with them.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"
#include "app/window/main_window.h"

namespace {

bool HasDisplay() {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int RunWindow(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("rngcalc");
  QApplication::setApplicationDisplayName(QString());
  try {
    app::TForm1 window;
    window.show();
    return application.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QString(), QString::fromUtf8(e.what()));
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv, argv + argc);
  if (argc > 1) return app::RunCli(args, std::cout, std::cerr, std::cin);
  if (!HasDisplay()) {
    std::cerr << "rngcalc: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open.\n"
                 "Every tool also runs on the command line:\n\n";
    app::PrintUsage(std::cerr);
    return 1;
  }
  try {
    return RunWindow(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "rngcalc: " << e.what() << '\n';
    return 1;
  }
}
