#pragma once
// The machine's services on a desktop: addresses go to the desktop's opener (xdg-open) as one
// argument, never through a shell; the system language comes from the environment unless the
// command line names one. Headless runs only record the addresses. Shared texts go to the
// sharing that the window or the page hands in (SDL's clipboard, the browser's share sheet);
// headless runs only record them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace platform {

class DesktopHost : public Host {
public:
    // `openAddresses` false: addresses are only recorded (headless runs, tests).
    DesktopHost(std::string systemLanguage, bool openAddresses);

    void OpenUrl(const std::string& url) override;
    bool Share(const std::string& text) override;
    void Quit() override { quitRequested_ = true; }
    std::string SystemLanguage() const override { return language_; }
    bool HasAdNetwork() const override { return adNetwork_; }
    void SetAdNetwork(bool present) { adNetwork_ = present; }

    bool quitRequested() const { return quitRequested_; }
    // Addresses opened since the last call.
    std::vector<std::string> TakeUrls() { return std::exchange(urls_, {}); }
    // Texts shared since the last call.
    std::vector<std::string> TakeClipboard() { return std::exchange(clipboard_, {}); }
    // The window's or the page's sharing, true when the text went to the clipboard; none in
    // headless runs (the text counts as copied).
    void SetSharing(std::function<bool(const std::string&)> share) { share_ = std::move(share); }

    // The system language from LANGUAGE / LC_ALL / LC_MESSAGES / LANG ("zh_CN.UTF-8" -> "ChineseSimplified").
    static std::string LanguageFromEnvironment();

private:
    std::string language_;
    bool open_;
    bool quitRequested_ = false;
    bool adNetwork_ = true;
    std::vector<std::string> urls_;
    std::vector<std::string> clipboard_;
    std::function<bool(const std::string&)> share_;
};

}  // namespace platform
