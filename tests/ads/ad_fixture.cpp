/*
 * Builds a scene file from a few switches, plays it through a session and reads back what
 * happened. A test calls Open, usually SettleStartUp, then makes requests on the facade and
 * compares one Take with what it expects.
 */
#include "ad_fixture.h"

#include "app/headless/state_report.h"
#include "content/localization_manager.h"
#include "base/log.h"
#include "support/ad_bridges.h"

namespace ads_test {

std::string AdScene::Json() const {
    auto facade = nlohmann::json{{"type", "AdmobInterface"}, {"Banner", banner}, {"CP", cp}, {"INFO", info}, {"VIDEO", video}};
    // A leading slash looks the bridge up from the scene's roots, without it from the facade's own
    // object.
    std::string prefix = bridgesBelowFacade ? "" : "/";
    nlohmann::json bridges = nlohmann::json::array();
    if (gdt) {
        facade["gdt"] = prefix + "GdtAd";
        bridges.push_back(testing_support::GdtBridgeObject());
    }
    if (csj) {
        facade["ttad"] = prefix + "TtadManager";
        bridges.push_back(testing_support::TtadBridgeObject());
    }
    // The inner braces make an array holding the one component.
    nlohmann::json root = {{"name", "AdmobInterface"}, {"components", {facade}}};
    nlohmann::json objects = nlohmann::json::array();
    if (bridgesBelowFacade) {
        root["children"] = bridges;
        objects.push_back(root);
    } else {
        objects.push_back(root);
        for (auto& b : bridges) objects.push_back(b);
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void AdFixture::SetUp() {
    // The log is shared by the process, so lines left by an earlier test are drained before this
    // one counts its own.
    engine::Log::Get().TakeInfo();
    engine::Log::Get().TakeErrors();
    // These scenes have no game manager to choose a language table; one an earlier test of the
    // process read would speak for them (the bridges' toast).
    LocalizationManager::GetInstance().dic.clear();
}

void AdFixture::Open(const AdScene& scene, bool activity) { Open(scene.Json(), activity); }

void AdFixture::Open(const std::string& sceneJson, bool activity) {
    s.reset();  // one facade per process: the previous session's goes first
    // Written before the session opens, since the session reads the folder.
    folder.Write("Scenes/Main.json", sceneJson);
    app::SessionOptions options;
    options.activity = activity;
    s = folder.Open(options);
    s->Start();
}

ads::AdmobInterface& AdFixture::facade() const {
    if (!ads::AdmobInterface::instance) throw std::logic_error("no ad facade");
    return *ads::AdmobInterface::instance;
}

Report AdFixture::Take() {
    // Reporting also empties the lists, so a second Take in a row returns only what happened in
    // between.
    auto state = app::StateReport(*s);
    return {state["javaCalls"].get<Calls>(), state["toasts"].get<Lines>(), state["log"].get<Lines>(), state["errors"].get<Lines>()};
}

void AdFixture::SettleStartUp() {
    s->Wait(2.5);
    Take();
}

}  // namespace ads_test
