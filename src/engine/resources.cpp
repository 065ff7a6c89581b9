#include "engine/resources.h"

#include <fstream>
#include <sstream>

#include "engine/json_file.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> roots, platform::ImageCodec* images) : roots_(std::move(roots)), images_(images) {}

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

// The file must really lie below the folder once links are followed.
static bool Below(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    fs::path d = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    auto [a, b] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
    return a == d.end();
}

fs::path Resources::LocateIn(const std::string& folder, const std::string& name) const {
    if (!IsConfined(name)) return {};
    for (auto& root : roots_) {
        fs::path dir = root / folder;
        fs::path file = dir / name;
        std::error_code ec;
        if (fs::is_regular_file(file, ec) && Below(dir, file)) return file;
    }
    return {};
}

fs::path Resources::Locate(const std::string& path, const std::vector<std::string>& extensions) const {
    if (!IsConfined(path)) return {};
    for (auto& root : roots_) {
        fs::path dir = root / "Resources";
        for (auto& ext : extensions) {
            fs::path file = dir / (path + ext);
            std::error_code ec;
            if (fs::is_regular_file(file, ec) && Below(dir, file)) return file;
        }
    }
    return {};
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) const {
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    return ReadFile(Locate(path, {".txt", ".json", "", ".bytes"}));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end())
        if (auto live = it->second.lock()) return live;
    fs::path file = Locate(path, {".png", ".jpg", ".jpeg", ""});
    if (file.empty() || !images_) return nullptr;
    auto size = images_->ReadSize(file.string());
    if (!size) return nullptr;
    auto sprite = std::make_shared<const Sprite>(Sprite{path, file.string(), size->first, size->second});
    sprites_[path] = sprite;  // kept only while something shows it
    return sprite;
}

std::shared_ptr<const nlohmann::json> Resources::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto text = ReadFile(Locate(path, {".json"}));
    if (!text) return nullptr;
    auto tree = std::make_shared<const nlohmann::json>(ParseJson(*text, Locate(path, {".json"}).string()));
    templates_[path] = tree;
    return tree;
}

}  // namespace engine
