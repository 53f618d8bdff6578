// Starting the window program: the platform check, the application object, the window and the
// event loop, and what happens when any of them fails.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/lang.h"

namespace app {

// Runs the window's life (start-up and event loop) and returns its exit code. An exception that
// escapes it is shown through showError (the message with the error box's full stop; empty for
// an exception without a message) and ends the program with exit code 1.
int RunGuarded(const std::function<int()>& life, const std::function<void(const std::string&)>& showError);

// The language that "--lang ja" or "--lang en" among the program's arguments names; none without
// one (or for another code). It comes before the kept choice and RNGCALC_LANG.
std::optional<rng::Language> LanguageOfArguments(int argc, char** argv);
// The window's language at start-up: the arguments' (above), else the kept choice, else RNGCALC_LANG's.
rng::Language WindowLanguage(int argc, char** argv);

// The window program. Without a display, or when the display cannot be reached, it says so on
// standard error with the command-line usage and returns 1 instead of opening the window.
int RunWindowProgram(int argc, char** argv);

}  // namespace app
