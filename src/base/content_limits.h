#pragma once
// How large each kind of content file may be. A file past its limit is not read: one line names
// it and its size, and the game goes on without it. The limits sit far above any real content
// (the shipped level files are a few kilobytes) and far below what would starve the machine.
#include <cstddef>
#include <cstdint>

namespace platform {

struct FileLimit {
    const char* kind;     // "a level file", as the refusal says it
    std::uintmax_t bytes;
};

namespace limits {
inline constexpr std::uintmax_t kKiB = 1024, kMiB = 1024 * kKiB;
inline constexpr FileLimit kLevelIndex{"the level index", 4 * kMiB};
inline constexpr FileLimit kLevelFile{"a level file", 1 * kMiB};
inline constexpr FileLimit kLanguageTable{"a language table", 256 * kKiB};
inline constexpr FileLimit kTemplate{"an object template", 1 * kMiB};
inline constexpr FileLimit kScene{"a scene", 8 * kMiB};
inline constexpr FileLimit kBuildSettings{"the build settings", 256 * kKiB};
inline constexpr FileLimit kPicture{"a picture", 32 * kMiB};
inline constexpr FileLimit kSound{"a sound", 32 * kMiB};
inline constexpr FileLimit kScript{"a driver script", 16 * kMiB};

// The longest side of a picture, in pixels: checked on the file's header before any decoder runs,
// so a header that claims more never reserves its pixels. Twice the height of the tallest phone
// screen the game is laid out for.
inline constexpr int kPictureSide = 4096;

// Objects one scene or one copy of a template may make, templates within it included.
inline constexpr std::size_t kObjectsPerCopy = 20000;

// Code points of one text beyond which no screen shows the rest: the content checker warns, and
// a text is laid out only as far as its rectangle shows.
inline constexpr std::size_t kShownText = 4000;
}  // namespace limits

}  // namespace platform
