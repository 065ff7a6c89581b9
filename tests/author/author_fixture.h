#pragma once
// A content folder for the author mode: one case over the shipped data, its level file kept
// by hand (tabs, CRLF, keys in the author's order) with an English copy formatted otherwise,
// and the author's session on it driven by driver scripts.
#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/loop/session.h"
#include "app/author/author_session.h"
#include "app/loop/shell_hooks.h"
#include "support/content_folder.h"

namespace author {
class AuthorOverlay;
}

namespace author_test {

// Answer points (x, y) of the four sections of each stage; every picture 400 x 300.
using Points = std::array<std::array<int, 2>, 4>;

// The content checker as the program hands it to the author mode.
app::ContentChecker Checker();

std::string LevelText(const std::array<Points, 2>& stages);
std::string EnglishCopyText(const std::array<Points, 2>& stages);

class AuthorFolder : public testing_support::ContentFolder {
public:
    static constexpr std::array<Points, 2> kPoints = {Points{{{-200, 200}, {0, 0}, {200, -200}, {100, 300}}},
                                                      Points{{{0, 0}, {30, 0}, {-250, -350}, {250, 350}}}};
    AuthorFolder();
    std::string Read(const std::string& relative) const;
};

// The author's session on a folder, as `pinpoint author DIR --script` runs it.
class AuthorRun {
public:
    explicit AuthorRun(const std::filesystem::path& folder);
    ~AuthorRun();
    // Runs driver lines; returns what they printed.
    std::string Script(const std::string& lines);
    author::AuthorOverlay& overlay() { return *overlay_; }
    app::Session& session() { return *session_; }

private:
    app::ShellHooks hooks_;
    author::AuthorOverlay* overlay_ = nullptr;
    std::unique_ptr<app::Session> session_;
};

}  // namespace author_test
