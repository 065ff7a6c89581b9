#include "engine/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "base/json_file.h"
#include "platform/picture_file_check.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> roots, platform::ImageCodec* images, ProblemSink* problems)
    : roots_(std::move(roots)), problems_(problems ? problems : &LogProblems()), images_(images) {}

bool Resources::IsConfined(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    if (path.front() == '/' || path.find(':') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The real path of a folder, worked out once: every level file and picture is looked up below
// the same few folders. Null when it does not exist.
const std::string* Resources::RealFolder(const fs::path& folder) const {
    if (auto it = realFolders_.find(folder.native()); it != realFolders_.end()) return &it->second;
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real) return nullptr;
    auto it = realFolders_.emplace(folder.native(), real).first;
    std::free(real);
    return &it->second;
}

// One problem per refused file for the whole run, whichever part of the game looked it up: a file
// looked up on every show is not said on every show.
void Resources::ReportOnce(const std::string& file, const std::string& problem) const { problems_->ReportOnce({file, "", problem}); }

// A regular file (through links) that really lies below the folder once links are followed.
// A file that is no link itself lies where its own folder really is. One rule for every kind of
// content: a file that leads out of its content folder is refused, with a line.
bool Resources::Found(const fs::path& folder, const fs::path& file) const {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return false;
    std::string real;
    if (S_ISREG(info.st_mode)) {
        const std::string* dir = RealFolder(file.parent_path());
        if (!dir) return false;
        real = *dir + "/" + file.filename().native();
    } else if (S_ISLNK(info.st_mode)) {
        if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
        char* resolved = ::realpath(file.c_str(), nullptr);
        if (!resolved) return false;
        real = resolved;
        std::free(resolved);
    } else {
        return false;
    }
    const std::string* top = RealFolder(folder);
    if (!top) return false;
    if (real.size() > top->size() && real.compare(0, top->size(), *top) == 0 && (real[top->size()] == '/' || *top == "/")) return true;
    ReportOnce(file.string(), "leads out of its content folder (to " + real + "); not used");
    return false;
}

fs::path Resources::LocateIn(const std::string& folder, const std::string& name) const {
    if (!IsConfined(name)) return {};
    for (auto& root : roots_) {
        fs::path dir = root / folder;
        fs::path file = dir / name;
        if (Found(dir, file)) return file;
    }
    return {};
}

fs::path Resources::Locate(const std::string& path, const std::vector<std::string>& extensions, fs::path* resources) const {
    if (!IsConfined(path)) return {};
    for (auto& root : roots_) {
        fs::path dir = root / "Resources";
        for (auto& ext : extensions) {
            fs::path file = dir / (path + ext);
            if (!Found(dir, file)) continue;
            if (resources) *resources = dir;
            return file;
        }
    }
    return {};
}

// Spare capacity after a file's text: simdjson reads up to 64 bytes past the end of what it parses
// and parses a string in place only when that room is there (else it copies the text first).
static constexpr std::size_t kReadSlack = 64;

std::optional<std::string> Resources::ReadFile(const fs::path& file, const platform::FileLimit& limit) const {
    if (file.empty()) return std::nullopt;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto tooLarge = [&](std::uintmax_t size, bool atLeast) {
        ReportOnce(file.string(), (atLeast ? "more than " : "") + std::to_string(size) + " bytes, past the " + std::to_string(limit.bytes) +
                                      " bytes " + limit.kind + " may have; not used");
    };
    // Straight into the string, sized from the file with a byte to spare for the read that
    // finds its end; a file still being written grows it, up to the limit.
    std::string text;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && info.st_size > 0;
    if (sized && std::uintmax_t(info.st_size) > limit.bytes) {
        ::close(fd);
        tooLarge(std::uintmax_t(info.st_size), false);
        return std::nullopt;
    }
    const std::size_t expected = sized ? std::size_t(info.st_size) + 1 : 4096;
    text.reserve(expected + kReadSlack);
    text.resize(expected);
    std::size_t used = 0;
    bool failed = false;
    while (true) {
        if (used > limit.bytes) {
            ::close(fd);
            tooLarge(limit.bytes, true);
            return std::nullopt;
        }
        if (used == text.size()) text.resize(std::min<std::size_t>(text.size() * 2, limit.bytes + 1));
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        used += std::size_t(n);
    }
    ::close(fd);
    if (failed) return std::nullopt;
    text.resize(used);
    return text;
}

std::optional<std::string> Resources::LoadText(const std::string& path, const platform::FileLimit& limit) {
    return ReadFile(Locate(path, TextExtensions()), limit);
}

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> extensions{".txt", ".json", "", ".bytes"};
    return extensions;
}

bool Resources::WithinLimit(const fs::path& file, const platform::FileLimit& limit) const {
    std::error_code ec;
    const auto bytes = fs::file_size(file, ec);
    if (ec || bytes <= limit.bytes) return true;
    ReportOnce(file.string(), std::to_string(bytes) + " bytes, past the " + std::to_string(limit.bytes) + " bytes " + limit.kind + " may have; not used");
    return false;
}

const std::vector<std::string>& Resources::PictureExtensions() {
    static const std::vector<std::string> extensions{".png", ".jpg", ".jpeg", ""};
    return extensions;
}

// The names in a folder, listed once: pictures look for their smaller copies beside them.
const std::vector<std::string>& Resources::FolderNames(const fs::path& folder) {
    auto [it, added] = folderNames_.try_emplace(folder.native());
    if (added) {
        std::error_code ec;
        for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
            it->second.push_back(entry->path().filename().native());
        std::sort(it->second.begin(), it->second.end());
    }
    return it->second;
}

// The copies "NAME@<width>w.EXT" beside "NAME.EXT" that are narrower than the picture and lie
// below the content folder like any resource, narrowest first.
std::shared_ptr<const platform::PictureRenditions> Resources::RenditionsOf(const fs::path& folder, const fs::path& file, int width) {
    const std::string prefix = file.stem().native() + "@";
    platform::PictureRenditions found;
    const auto& names = FolderNames(file.parent_path());
    for (auto it = std::lower_bound(names.begin(), names.end(), prefix); it != names.end() && it->starts_with(prefix); ++it) {
        const auto name = platform::ParseRenditionName(*it);
        if (!name || name->picture != file.filename().native()) continue;
        const fs::path copy = file.parent_path() / *it;
        if (!Found(folder, copy)) continue;
        auto size = images_->ReadSize(copy.string());
        if (size && size->first < width) found.push_back({copy.string(), size->first, size->second});
    }
    if (found.empty()) return nullptr;
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.width < b.width; });
    return std::make_shared<const platform::PictureRenditions>(std::move(found));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end())
        if (auto live = it->second.lock()) return live;
    fs::path folder;
    fs::path file = Locate(path, PictureExtensions(), &folder);
    if (file.empty() || !images_) return nullptr;
    if (!WithinLimit(file, platform::limits::kPicture)) return nullptr;
    const platform::PictureCheck check = images_->Check(file.string());
    if (!check.header) {
        ReportOnce(file.string(), check.problem + "; not shown");
        return nullptr;
    }
    // The size is the checked header's: the file is not opened a second time for it.
    const int width = check.header->width, height = check.header->height;
    auto sprite = std::make_shared<const Sprite>(Sprite{path, file.string(), width, height, RenditionsOf(folder, file, width)});
    sprites_[path] = sprite;  // kept only while something shows it
    return sprite;
}

std::shared_ptr<const nlohmann::json> Resources::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto text = ReadFile(Locate(path, {".json"}), platform::limits::kTemplate);
    if (!text) return nullptr;
    auto tree = std::make_shared<const nlohmann::json>(ParseJson(*text, Locate(path, {".json"}).string()));
    templates_[path] = tree;
    return tree;
}

}  // namespace engine
