#pragma once
// A temporary content folder for a test: write scene, template, level and picture files into
// it, then play it through a Session exactly as the script driver would.
#include <filesystem>
#include <memory>
#include <string>

#include "app/loop/session.h"

namespace testing_support {

class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();

    const std::filesystem::path& root() const { return root_; }
    // Writes `text` to root/relative, making folders ("Resources/Json/StageNum/StageConfig.json").
    void Write(const std::string& relative, const std::string& text);
    // A plain PNG picture of the given pixel size.
    void WritePicture(const std::string& relative, int width, int height);

    // A session over this folder (and, when `withShipped`, the shipped data below it).
    std::unique_ptr<app::Session> Open(app::SessionOptions options = {}, bool withShipped = false);
    // A save folder that outlives sessions of this fixture.
    std::filesystem::path saveDir() const { return root_ / "save"; }

private:
    std::filesystem::path root_;
};

}  // namespace testing_support
