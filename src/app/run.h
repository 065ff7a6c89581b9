#pragma once

namespace app {
// The whole command line: the windowed game, the script driver, or the content checker.
int Run(int argc, char** argv);
}
