#pragma once
// Libraries the game opens by name at run time rather than links (see late_libraries.h and
// mixer_library.h), with their functions bound into tables of pointers.
#include <string>

#include "platform/sdl/sdl_includes.h"

namespace platform {

class SharedLibrary {
public:
    // Opens `name`; `error` says why when it cannot be.
    explicit SharedLibrary(const char* name) : name_(name), handle_(SDL_LoadObject(name)) {
        if (!handle_) error_ = SDL_GetError();
    }
    // Binds `symbol` into `out`; the first symbol missing is what `error` reports.
    template <class F> SharedLibrary& Bind(const char* symbol, F& out) {
        out = handle_ ? reinterpret_cast<F>(SDL_LoadFunction(handle_, symbol)) : nullptr;
        if (handle_ && !out && error_.empty()) error_ = std::string(name_) + ": " + SDL_GetError();
        return *this;
    }
    // True when it opened and had every symbol bound; the library stays open for the life of the
    // process (its functions are kept in tables).
    bool ok() const { return handle_ && error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const char* name_;
    void* handle_;
    std::string error_;
};

}  // namespace platform
