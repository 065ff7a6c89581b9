#include "platform/web/local_storage_place.h"

#include <cstdlib>

#include "platform/web/web_includes.h"

// Each returns a malloc'd text: the value (read) or "" (write) prefixed by "+", or the error
// prefixed by "-".
EM_JS(char*, pp_storage_read, (const char* key), {
    var result;
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        result = "+" + (v === null ? "" : v);
    } catch (e) {
        result = "-" + e.name + ": " + e.message;
    }
    var n = lengthBytesUTF8(result) + 1, p = _malloc(n);
    stringToUTF8(result, p, n);
    return p;
});

EM_JS(char*, pp_storage_write, (const char* key, const char* text), {
    var result = "+";
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    } catch (e) {
        result = "-" + e.name + ": " + e.message;
    }
    var n = lengthBytesUTF8(result) + 1, p = _malloc(n);
    stringToUTF8(result, p, n);
    return p;
});

// Moves the snapshot to the first free "<key>.damaged-<n>", in the page itself so that its text is
// kept exactly (a lone surrogate would not survive the trip through UTF-8).
EM_JS(char*, pp_storage_set_aside, (const char* key), {
    var result;
    try {
        var from = UTF8ToString(key), text = window.localStorage.getItem(from), n = 1;
        while (window.localStorage.getItem(from + ".damaged-" + n) !== null) ++n;
        if (text !== null) {
            window.localStorage.setItem(from + ".damaged-" + n, text);
            window.localStorage.removeItem(from);
        }
        result = "+" + from + ".damaged-" + n;
    } catch (e) {
        result = "-" + e.name + ": " + e.message;
    }
    var size = lengthBytesUTF8(result) + 1, p = _malloc(size);
    stringToUTF8(result, p, size);
    return p;
});

namespace platform {

static bool Answer(char* answer, std::string& out) {
    const bool ok = answer[0] == '+';
    out.assign(answer + 1);
    std::free(answer);
    return ok;
}

bool LocalStoragePlace::Read(std::string& text, std::string& error) {
    std::string out;
    const bool ok = Answer(pp_storage_read(key_.c_str()), out);
    (ok ? text : error) = std::move(out);
    return ok;
}

bool LocalStoragePlace::Write(const std::string& text, std::string& error) {
    std::string out;
    const bool ok = Answer(pp_storage_write(key_.c_str(), text.c_str()), out);
    if (!ok) error = std::move(out);
    return ok;
}

bool LocalStoragePlace::SetAside(std::string& aside, std::string& error) {
    return Answer(pp_storage_set_aside(key_.c_str()), aside) || (error = std::move(aside), false);
}

}  // namespace platform
