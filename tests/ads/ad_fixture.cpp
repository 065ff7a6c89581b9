#include "ad_fixture.h"

#include "app/state_report.h"
#include "engine/log.h"

namespace ads_test {

std::string AdScene::Json() const {
    auto facade = nlohmann::json{{"type", "AdmobInterface"}, {"Banner", banner}, {"CP", cp}, {"INFO", info}, {"VIDEO", video}};
    std::string prefix = bridgesBelowFacade ? "" : "/";
    nlohmann::json bridges = nlohmann::json::array();
    if (gdt) {
        facade["gdt"] = prefix + "GdtAd";
        bridges.push_back({{"name", "GdtAd"},
                           {"components",
                            {{{"type", "GdtAd"},
                              {"App_ID", "1000000001"},
                              {"Banner_ID", "2000000000000002"},
                              {"Inters_ID", "3000000000000003"},
                              {"Video_ID", "4000000000000004"},
                              {"Native_ID", "5000000000000005"}}}}});
    }
    if (csj) {
        facade["ttad"] = prefix + "TtadManager";
        bridges.push_back({{"name", "TtadManager"},
                           {"components",
                            {{{"type", "TtadManager"},
                              {"appid", "5000001"},
                              {"bannerId_600_500", "900000001"},
                              {"bannerId_600_90", "900000002"},
                              {"interaction_Id", "900000003"},
                              {"reward_video_Id_V", "900000004"}}}}});
    }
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
    engine::Log::Get().TakeInfo();
    engine::Log::Get().TakeErrors();
}

void AdFixture::Open(const AdScene& scene, bool activity) { Open(scene.Json(), activity); }

void AdFixture::Open(const std::string& sceneJson, bool activity) {
    s.reset();  // one facade per process: the previous session's goes first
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
    auto state = app::StateReport(*s);
    return {state["javaCalls"].get<Calls>(), state["toasts"].get<Lines>(), state["log"].get<Lines>(), state["errors"].get<Lines>()};
}

void AdFixture::SettleStartUp() {
    s->Wait(2.5);
    Take();
}

}  // namespace ads_test
