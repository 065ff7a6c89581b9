#pragma once
// Content loaded by path without extension below Resources/: texts, sprites and templates.
// Content folders are searched in order (a --data folder first, then the shipped data), so a
// content author's file replaces the shipped one of the same path. A path that would leave
// the resource root is refused; a missing resource gives nothing, without a message. A file that
// is there but cannot be taken (past its kind's size limit, a link out of its content folder, a
// picture that is no picture) gives nothing too, and is handed as a problem to the sink (the
// log's, unless one is given), once a file.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/content_limits.h"
#include "base/problem.h"
#include "platform/image_codec.h"
#include "platform/renderer.h"

namespace engine {

struct Sprite {
    std::string path;  // resource path, as loaded
    std::string file;  // the picture file
    int width = 0, height = 0;
    // Smaller copies of the picture, narrowest first; null when there are none.
    std::shared_ptr<const platform::PictureRenditions> renditions;
};

class Resources {
public:
    // `roots` are content folders holding Resources/, StreamingAssets/ and Scenes/.
    Resources(std::vector<std::filesystem::path> roots, platform::ImageCodec* images, ProblemSink* problems = nullptr);

    // A text resource of the kind `limit` names (a level file, a language table, ...); most text
    // resources are level files.
    std::optional<std::string> LoadText(const std::string& path, const platform::FileLimit& limit = platform::limits::kLevelFile);
    std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
    // A template's JSON tree (parsed once, then cached); nullptr when missing, JsonError when broken.
    std::shared_ptr<const nlohmann::json> LoadTemplate(const std::string& path);
    // The file behind a resource path, with any of the extensions tried; empty when missing.
    // `resources`, when given, receives the Resources/ folder it was found below.
    std::filesystem::path Locate(const std::string& path, const std::vector<std::string>& extensions,
                                 std::filesystem::path* resources = nullptr) const;

    // A file below another content folder ("StreamingAssets", "Scenes"), exact name.
    std::filesystem::path LocateIn(const std::string& folder, const std::string& name) const;
    // The one way content files are read: a file past `limit` is not read, and said so.
    std::optional<std::string> ReadFile(const std::filesystem::path& file, const platform::FileLimit& limit) const;
    // False, with the refusal's line, when the file is larger than `limit` (for files that others
    // read: pictures, sounds).
    bool WithinLimit(const std::filesystem::path& file, const platform::FileLimit& limit) const;
    // The extensions a text resource and a picture resource are looked up with.
    static const std::vector<std::string>& TextExtensions();
    static const std::vector<std::string>& PictureExtensions();

    // True when a relative path stays below its root: no "..", no absolute path, no NUL, no
    // backslash, no empty name.
    static bool IsConfined(const std::string& path);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    // Where the problems of what is read through these resources go.
    ProblemSink& problems() const { return *problems_; }

private:
    bool Found(const std::filesystem::path& folder, const std::filesystem::path& file) const;
    void ReportOnce(const std::string& file, const std::string& problem) const;
    const std::string* RealFolder(const std::filesystem::path& folder) const;
    std::shared_ptr<const platform::PictureRenditions> RenditionsOf(const std::filesystem::path& folder, const std::filesystem::path& file,
                                                                    int width);
    const std::vector<std::string>& FolderNames(const std::filesystem::path& folder);

    std::vector<std::filesystem::path> roots_;
    ProblemSink* problems_;
    mutable std::map<std::string, std::string> realFolders_;
    std::map<std::string, std::vector<std::string>> folderNames_;
    platform::ImageCodec* images_;
    std::map<std::string, std::weak_ptr<const Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> templates_;
};

}  // namespace engine
