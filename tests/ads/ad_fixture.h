#pragma once
// A small scene with the ad facade at a root and the two bridges below it, played through a
// session with the stand-in activity (or none), read back through the driver's state.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/admob_interface.h"
#include "support/content_folder.h"

namespace ads_test {

struct AdScene {
    std::string banner = "CSJ", cp = "CSJ", info = "CSJ", video = "CSJ";
    bool gdt = true, csj = true;
    bool bridgesBelowFacade = true;  // otherwise each bridge is a root of its own
    std::string Json() const;
};

using Calls = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;

// What the driver's `state` reports as happened since the previous report.
struct Report {
    Calls javaCalls;
    Lines toasts, log, errors;
};

class AdFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Writes the scene (and any config) first, then starts the session.
    void Open(const AdScene& scene = {}, bool activity = true);
    void Open(const std::string& sceneJson, bool activity);

    ads::AdmobInterface& facade() const;
    Report Take();
    // Past every preload of both bridges, then everything reported so far forgotten.
    void SettleStartUp();

    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> s;
};

}  // namespace ads_test
