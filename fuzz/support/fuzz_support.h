#pragma once
// What the fuzz targets share: a content folder of fixture files made once per process, and the
// engine console kept quiet (LLVMFuzzerInitialize, linked in with this) and empty between inputs.
#include <filesystem>
#include <map>
#include <string>

namespace fuzz {

// A temporary content folder holding `files` (relative path -> bytes), removed at exit.
std::filesystem::path FixtureContent(const std::map<std::string, std::string>& files);

// Empties the console. Every line must be one the driver can report in `state` (valid UTF-8);
// a line that is not aborts the run, as it would abort the driver.
void CheckAndForgetLog();

// A 2x2 PNG picture.
std::string SmallPng();

}  // namespace fuzz
