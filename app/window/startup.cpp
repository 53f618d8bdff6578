#include "app/window/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/cli/cli.h"
#include "app/readers.h"
#include "app/window/kept_fields.h"
#include "app/window/main_window.h"
#include "app/window/message_boxes.h"
#include "app/window/window_font.h"
#include "core/lang.h"

namespace app {

namespace {

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void PrintNoWindow(const char* why) {
  std::cerr << "rngcalc: " << why << ", so the window cannot open.\n"
            << "Every tool also runs on the command line:\n\n";
  PrintUsage(std::cerr);
  std::cerr.flush();
}

QtMessageHandler qtHandler = nullptr;
bool windowUp = false;

// Qt ends the process on a fatal message, for example when no platform plugin can reach the
// display that DISPLAY names. The program ends with a message and exit code 1 instead.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (qtHandler) qtHandler(type, context, message);
    return;
  }
  if (!windowUp) {
    const char* display = std::getenv("DISPLAY");
    const std::string why = std::string("the display") + (display && *display ? " \"" + std::string(display) + "\"" : "") +
                            " cannot be reached (" + message.section('\n', 0, 0).toStdString() + ")";
    PrintNoWindow(why.c_str());
  } else {
    std::cerr << "rngcalc: " << message.toStdString() << '\n' << std::flush;
  }
  std::fflush(nullptr);
  std::_Exit(1);
}

// Keeps an exception that escapes an event handler out of Qt's own frames: the event loop ends
// and the exception is thrown again where the window's life is guarded.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      if (!escaped) escaped = std::current_exception();
      exit(1);
      return false;
    }
  }
  std::exception_ptr escaped;
};

}  // namespace

std::optional<rng::Language> LanguageOfArguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--lang") return rng::LanguageOfCode(argv[i + 1]);
  return std::nullopt;
}

rng::Language WindowLanguage(int argc, char** argv) {
  return LanguageOfArguments(argc, argv).value_or(StartLanguage());
}

int RunGuarded(const std::function<int()>& life, const std::function<void(const std::string&)>& showError) {
  try {
    return life();
  } catch (const std::exception& e) {
    showError(WithFullStop(e.what()));
  } catch (...) {
    showError(std::string());
  }
  return 1;
}

int RunWindowProgram(int argc, char** argv) {
  if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY") && !EnvSet("QT_QPA_PLATFORM")) {
    PrintNoWindow("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return 1;
  }
  qtHandler = qInstallMessageHandler(OnQtMessage);
  GuardedApplication application(argc, argv);
  QApplication::setApplicationName("rngcalc");
  // Desktop shells match the window to the installed rngcalc.desktop (its name and icon) by this.
  QGuiApplication::setDesktopFileName("rngcalc");
  QApplication::setFont(WindowFont());
  // The language before any control is built.
  rng::SetLanguage(WindowLanguage(argc, argv));
  return RunGuarded(
      [&application] {
        TForm1 window;
        window.show();
        windowUp = true;
        const int code = QApplication::exec();
        if (application.escaped) std::rethrow_exception(application.escaped);
        return code;
      },
      [](const std::string& message) {
        std::cerr << "rngcalc: " << message << '\n' << std::flush;
        MakeErrorBox(QString::fromStdString(message), nullptr)->exec();
      });
}

}  // namespace app
