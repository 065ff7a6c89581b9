/*
 * Creates the content folders the fuzz targets read and tests what an input left in the log. A
 * folder is listed as soon as it exists and one exit handler removes them all, so a target needs
 * no clean-up of its own. Draining the log passes its lines through a JSON dump, errors first.
 */
#include "support/fuzz_support.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "base/log.h"

namespace fuzz {

namespace {

std::vector<std::filesystem::path>& Folders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void RemoveFolders() {
    std::error_code ec;
    // The error_code form does not throw on a failed removal; an exception leaving an exit handler
    // would end in std::terminate.
    for (auto& f : Folders()) std::filesystem::remove_all(f, ec);
}

void RequireReportable(const std::vector<std::string>& lines, const char* kind) {
    // dump() throws on a string that is not valid UTF-8, and the abort makes libFuzzer report the
    // input as a crash.
    try {
        (void)nlohmann::json(lines).dump();
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "a %s line the driver cannot report: %s\n", kind, e.what());
        std::abort();
    }
}

}  // namespace

std::filesystem::path FixtureContent(const std::map<std::string, std::string>& files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinpoint-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    std::filesystem::path root = pattern;
    // The call to Folders() builds its static vector before the handler is registered. Exit undoes
    // the two in reverse order, so the vector is still alive when RemoveFolders runs.
    if (Folders().empty()) std::atexit(RemoveFolders);
    Folders().push_back(root);
    for (auto& [relative, bytes] : files) {
        auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    return root;
}

}  // namespace fuzz

// libFuzzer calls this once before the first input: a fuzzer's output is its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().echo = false;
    return 0;
}

namespace fuzz {

void CheckAndForgetLog() {
    engine::Log& log = engine::Log::Get();
    RequireReportable(log.TakeErrors(), "error");
    RequireReportable(log.TakeInfo(), "log");
}

std::string SmallPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49,
        0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f, 0xee, 0x03, 0xfd,
        0x8b, 0x5f, 0x14, 0xd4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is passed because the ninth byte is zero: from the pointer alone the string would
    // end after 8 bytes.
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

}  // namespace fuzz
