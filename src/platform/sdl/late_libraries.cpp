#include "platform/sdl/late_libraries.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <future>
#include <mutex>
#include <vector>

#include "platform/picture_file_check.h"
#include "platform/sdl/shared_library.h"

namespace platform {

namespace {

struct Loaded {
    ImageLibrary image{};
    TtfLibrary ttf{};
    FontconfigLibrary fontconfig{};
    bool imageOk = false, ttfOk = false, fontconfigOk = false;
    std::string imageError, ttfError, fontconfigError;
};

Loaded Load() {
    Loaded l;
    auto& i = l.image;
    SharedLibrary image("libSDL2_image-2.0.so.0");
    image.Bind("IMG_Load", i.Load).Bind("IMG_SavePNG_RW", i.SavePNG_RW);
    l.imageOk = image.ok(), l.imageError = image.error();

    auto& t = l.ttf;
    SharedLibrary ttf("libSDL2_ttf-2.0.so.0");
    ttf.Bind("TTF_Init", t.Init).Bind("TTF_Quit", t.Quit).Bind("TTF_OpenFontIndex", t.OpenFontIndex).Bind("TTF_CloseFont", t.CloseFont);
    ttf.Bind("TTF_SetFontSize", t.SetFontSize).Bind("TTF_FontAscent", t.FontAscent).Bind("TTF_FontLineSkip", t.FontLineSkip);
    ttf.Bind("TTF_FontFaceFamilyName", t.FontFaceFamilyName).Bind("TTF_GlyphIsProvided32", t.GlyphIsProvided32);
    ttf.Bind("TTF_GlyphMetrics32", t.GlyphMetrics32).Bind("TTF_RenderGlyph32_Blended", t.RenderGlyph32_Blended);
    l.ttfOk = ttf.ok(), l.ttfError = ttf.error();

    auto& f = l.fontconfig;
    SharedLibrary fc("libfontconfig.so.1");
    fc.Bind("FcInitLoadConfigAndFonts", f.InitLoadConfigAndFonts).Bind("FcConfigDestroy", f.ConfigDestroy);
    fc.Bind("FcPatternCreate", f.PatternCreate).Bind("FcPatternDestroy", f.PatternDestroy).Bind("FcPatternAddString", f.PatternAddString);
    fc.Bind("FcConfigSubstitute", f.ConfigSubstitute).Bind("FcDefaultSubstitute", f.DefaultSubstitute).Bind("FcFontMatch", f.FontMatch);
    fc.Bind("FcPatternGetString", f.PatternGetString).Bind("FcPatternGetInteger", f.PatternGetInteger);
    l.fontconfigOk = fc.ok(), l.fontconfigError = fc.error();
    return l;
}

Loaded loaded;                   // written once, by the loading thread
std::atomic<bool> ready = false;  // `loaded` is complete
std::mutex arrivalMutex;         // guards `arrivals` and the setting of `ready`
std::vector<std::function<void()>> arrivals;

void LoadAndTell() {
    loaded = Load();
    std::vector<std::function<void()>> tell;
    {
        std::lock_guard lock(arrivalMutex);
        ready = true;
        tell.swap(arrivals);
    }
    for (auto& f : tell) f();
}

std::once_flag started;
// Last, so that at exit it is destroyed first: its destructor waits for a loading still under
// way, which uses the others.
std::shared_future<void> pending;

// Without waiting once they are open, so that those told of their arrival can use them on the
// loading thread, whose task has not ended yet.
const Loaded& Wait() {
    if (!ready) {
        StartLoadingLateLibraries();
        pending.wait();
    }
    return loaded;
}

template <class T> const T* Checked(bool ok, const T& table, const std::string& error) {
    if (ok) return &table;
    SDL_SetError("%s", error.c_str());  // SDL's error is per thread: said again on the caller's
    return nullptr;
}

}  // namespace

void StartLoadingLateLibraries() {
    std::call_once(started, [] { pending = std::async(std::launch::async, LoadAndTell).share(); });
}

bool LateLibrariesLoaded() { return ready; }

void WhenLateLibrariesLoaded(std::function<void()> f) {
    {
        std::lock_guard lock(arrivalMutex);
        if (!ready) {
            arrivals.push_back(std::move(f));
            return;
        }
    }
    f();
}

const ImageLibrary* Images() {
    const Loaded& l = Wait();
    return Checked(l.imageOk, l.image, l.imageError);
}

const TtfLibrary* Ttf() {
    const Loaded& l = Wait();
    return Checked(l.ttfOk, l.ttf, l.ttfError);
}

const FontconfigLibrary* Fontconfig() {
    const Loaded& l = Wait();
    return Checked(l.fontconfigOk, l.fontconfig, l.fontconfigError);
}

// SDL2_image decodes whatever it recognises, whole: only a PNG or JPEG whose header is within
// the side limit gets that far.
SDL_Surface* LoadPictureFile(const std::string& file) {
    const PictureCheck check = ReadPictureHeader(file);
    if (!check.header) {
        SDL_SetError("%s", check.problem.c_str());
        return nullptr;
    }
    const ImageLibrary* image = Images();
    return image ? image->Load(file.c_str()) : nullptr;
}

// The PNG is made in memory and then written with every write checked: the library's own file
// writing does not notice a full disk, and would leave a cut picture behind a success.
bool SavePngFile(SDL_Surface* surface, const std::string& file) {
    const ImageLibrary* image = Images();
    if (!image) return false;
    SDL_RWops* memory = SDL_AllocRW();
    if (!memory) return false;
    std::string png;
    memory->hidden.unknown.data1 = &png;
    memory->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    memory->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    if (image->SavePNG_RW(surface, memory, 1) != 0) return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        SDL_SetError("%s", std::strerror(errno));
        return false;
    }
    for (std::size_t done = 0; done < png.size();) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            SDL_SetError("%s", std::strerror(n < 0 ? errno : ENOSPC));
            ::close(fd);
            return false;
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0) {
        SDL_SetError("%s", std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace platform
