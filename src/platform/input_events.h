#pragma once
// Raw input as a backend (SDL, the script driver) delivers it; the engine turns it into touches
// with phases, once per frame.
#include <string>

namespace platform {

struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel } kind = Kind::Down;
    int id = 0;
    float x = 0, y = 0;  // screen pixels, origin bottom-left, y up
};

// Key names: "back", "d", and SDL's lower-case key names for anything else.
struct KeyEvent {
    std::string name;
};

}  // namespace platform
