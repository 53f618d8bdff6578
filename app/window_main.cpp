// rngcalc-window: the window program that rngcalc starts when it is given no arguments.
#include "app/window/startup.h"

int main(int argc, char** argv) { return app::RunWindowProgram(argc, argv); }
