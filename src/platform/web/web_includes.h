#pragma once
// The one place the web build includes emscripten's headers.
#include <emscripten.h>
#include <emscripten/em_js.h>
