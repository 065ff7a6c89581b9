// The real game in each language: the back key's toast, which the bridges hand the activity,
// and the stand-in activity's placeholders speak the player's language; Chinese keeps the toast's
// own words.
#include <gtest/gtest.h>

#include "ads/admob_interface.h"
#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "app/headless/state_report.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets/text.h"

namespace {

struct Language {
    const char* system;
    const char* toast;
    const char* banner;
    const char* countdown;
};

const Language kLanguages[] = {
    {"Chinese", "再次按下返回退出!", "横幅广告", "5 秒"},
    {"English", "Press back again to exit", "Banner ad", "5 s"},
    {"Japanese", "もう一度押すと終了します", "バナー広告", "あと5秒"},
    {"Russian", "Нажмите «Назад» ещё раз, чтобы выйти", "Рекламный баннер", "5 с"},
};

class InTheLanguage : public ::testing::TestWithParam<Language> {};

TEST_P(InTheLanguage, BackKeyToastAndStandinPlaceholders) {
    const Language language = GetParam();
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.systemLanguage = language.system;
    app::Session s(options);
    s.Start();
    s.Wait(2.5);  // past every preload of the bridges
    app::StateReport(s);
    s.Key("back");
    s.Frames(2);
    auto state = app::StateReport(s);
    // The two bridges of the scene share the press: one toast, in the player's language.
    const nlohmann::ordered_json call = {"makeToast", language.toast};
    EXPECT_EQ(state["javaCalls"], nlohmann::ordered_json::array({call}));
    EXPECT_EQ(state["toasts"], nlohmann::ordered_json::array({language.toast}));

    auto text = [&](const std::string& path) {
        engine::GameObject* o = s.engine().scene().FindByPath(path);
        return o ? o->GetComponent<engine::Text>()->text() : std::string("(none)");
    };
    EXPECT_EQ(text("/StandinActivity/Banner/Label"), language.banner);
    s.Wait(1.6);  // no quit: the window closed
    ads::AdmobInterface::instance->ShowRewardVideo([] {});  // as the wrong panel's video button does
    s.Frames(1);
    EXPECT_EQ(text("/StandinActivity/RewardVideo/Countdown"), language.countdown);
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, InTheLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.system); });

}  // namespace
