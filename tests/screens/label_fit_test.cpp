// Every text of the real game fits its rectangle at the phone sizes the screens are laid out for,
// in each of the four languages, measured with the game's fonts as the renderer lays them out;
// and no two texts shown together run into each other (a toolbar caption into the next one, a
// line of the tutorial into the following line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/headless/state_report.h"
#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "content/localization_manager.h"
#include "content/localization_text.h"
#include "core/base_panel.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "platform/common/fitted_text.h"
#include "platform/sdl/font_set.h"
#include "ads/admob_interface.h"
#include "ads/gdt_ad.h"
#include "base/utf8.h"
#include "content/game_labels.h"

namespace {

struct ScreenSize {
    int width, height;
};

// A text as the renderer would lay it out, in screen pixels (y up).
struct PlacedText {
    std::string path, text, group;
    float left = 0, bottom = 0, right = 0, top = 0;  // its rectangle
    float inkLeft = 0, inkBottom = 0, inkRight = 0, inkTop = 0;  // the block of its lines
    platform::TextExtent extent;
    int pixelSize = 0;
    int lines = 0;  // the lines it is laid out on
    bool running = false;  // set from its top-left corner, as running text is (question, answer, log)
    bool scrolls = false;  // inside a scroll view, where a long text may run below its rectangle
};

platform::FontSet& Fonts() {
    static platform::FontSet fonts;
    return fonts;
}

bool InScrollView(const engine::GameObject& o) {
    for (const engine::GameObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<engine::ScrollRect>()) return true;
    return false;
}

// Texts are compared with the others of their panel; the tutorial lies over the game screen,
// the unlock-all question over the start screen.
std::string GroupOf(const std::string& path) {
    std::string group = path.substr(0, path.find('/', path.find('/', 1) + 1));
    for (const char* over : {"/Tutorial/", "/UnlockPrompt/"})
        if (path.find(over) != std::string::npos) group += over;
    return group;
}

// What a text shows: a label that has not started yet (its panel was never shown) still holds its
// key, which it will replace by the table's text when it starts.
std::string Shown(const engine::GameObject& o, const engine::Text& text) {
    if (o.GetComponent<LocalizationText>())
        if (auto value = LocalizationManager::GetInstance().GetValue(text.text())) return *value;
    return text.text();
}

PlacedText Place(const engine::GameObject& o, const engine::Text& text) {
    const engine::Transform& t = o.transform();
    const engine::Vec2 min = t.rectMin(), size = t.rectSize();
    const engine::Vec3 a = t.TransformPoint({min.x, min.y, 0}), b = t.TransformPoint({min.x + size.x, min.y + size.y, 0});
    PlacedText p;
    p.path = o.path();
    p.text = Shown(o, text);
    p.group = GroupOf(p.path);
    p.left = std::min(a.x, b.x), p.right = std::max(a.x, b.x);
    p.bottom = std::min(a.y, b.y), p.top = std::max(a.y, b.y);
    p.scrolls = InScrollView(o);
    // As the draw list and the renderer do (draw_list_builder.cpp, sdl_renderer.cpp).
    const float scale = (p.right - p.left) / size.x;
    const int pixelSize = std::max(1, platform::PixelSize(text.fontSize(), scale));
    const int minPixelSize = platform::PixelSize(text.ShrinkLimit(), scale);
    const float width = p.right - p.left, height = p.top - p.bottom;
    const platform::FittedText laid = platform::LayOutText(Fonts(), utf8::Decode(p.text), pixelSize, minPixelSize, width,
                                                           height, text.alignment, text.wrap);
    p.pixelSize = laid.pixelSize;
    p.lines = int(laid.lines.size());
    p.running = text.alignment == platform::TextAlign::UpperLeft;
    p.extent = platform::ExtentOf(laid.lines, laid.lineHeight);
    float x0 = width, x1 = 0;
    for (const auto& line : laid.lines)
        if (!line.glyphs.empty()) x0 = std::min(x0, line.x), x1 = std::max(x1, line.x + line.width);
    p.inkLeft = p.left + x0, p.inkRight = p.left + x1;
    p.inkTop = p.top - (laid.lines.empty() ? 0 : laid.lines.front().top);
    p.inkBottom = p.inkTop - p.extent.height;
    return p;
}

// Every text with something to show, on shown and hidden objects alike.
void Collect(const engine::GameObject& o, std::vector<PlacedText>& out) {
    if (o.transform().isRect)
        if (auto* text = o.GetComponent<engine::Text>(); text && !text->text().empty() && o.transform().rectSize().x > 0)
            out.push_back(Place(o, *text));
    for (auto& child : o.children()) Collect(*child, out);
}

std::string Describe(const PlacedText& p) {
    std::ostringstream s;
    s << p.path << " \"" << p.text << "\" at " << p.pixelSize << " px: " << p.extent.width << " x " << p.extent.height << " in "
      << (p.right - p.left) << " x " << (p.top - p.bottom);
    return s.str();
}

// Pixels two neighbours' blocks may share: the rounding of a line's height.
constexpr float kTouch = 1.5f;

class LabelFit : public ::testing::TestWithParam<std::tuple<const char*, ScreenSize>> {};

TEST_P(LabelFit, EveryTextFitsItsRectangleAndKeepsOffItsNeighbours) {
    ASSERT_TRUE(Fonts().HasFonts()) << "the game's fonts (fonts-wqy-microhei, fonts-dejavu-core) are not installed";
    const auto [language, size] = GetParam();
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.width = size.width;
    options.height = size.height;
    options.systemLanguage = language;
    app::Session s(options);
    s.Start();
    s.Wait(2);
    // The longest toast the game shows in this language, as the activity shows it.
    std::string longest;
    for (const char* key : {labels::kBackToast, labels::kSaveNotKept, labels::kSaveFoundAhead, labels::kSaveSetAside,
                            labels::kToastUnlocked, labels::kToastVideoEarly, "toast_stage_locked", "toast_question_locked",
                            "toast_case_locked", labels::kToastShareCopied})
        if (auto text = LocalizationManager::GetInstance().GetValue(key); text && utf8::Decode(*text).size() > utf8::Decode(longest).size())
            longest = *text;
    platform::JavaRef jo = ads::AdmobInterface::instance->gdt->jo;
    ASSERT_TRUE(jo);
    s.activity()->CallVoidMethod(jo, "makeToast", {longest});
    s.Frames(2);
    // The lists fill as they open: the log's lines, the section list's rows.
    UIGameManager& manager = UIGameManager::Instance();
    manager.OpenPanel(PanelName::LogPanel);
    manager.ClosePanel(PanelName::StartGamePanel);  // which lies over the stage select
    manager.OpenPanel(PanelName::ChoiceLevelPanel);
    s.Frames(1);
    engine::GameObject* more = s.engine().scene().FindByPath("/Canvas/ChoiceLevelPanel/Stage Scroll View/Viewport/Content/Stage1/ContinueBtn");
    ASSERT_NE(more, nullptr);
    const engine::Vec2 at = s.ScreenCentre(*more);
    s.Tap(at.x, at.y);
    ASSERT_TRUE(manager.GetPanel<BasePanel>(PanelName::SectionPanel).IsShow());

    std::vector<PlacedText> texts;
    for (auto& root : s.engine().scene().roots())
        if (!root->destroyed) Collect(*root, texts);
    ASSERT_GT(texts.size(), 60u);
    auto any = [&](const char* part) {
        return std::any_of(texts.begin(), texts.end(), [&](const PlacedText& p) { return p.path.find(part) != std::string::npos; });
    };
    for (const char* part : {"/LogPanel/bg/ShowTextBG/Scroll View/Viewport/Content/LogText", "/SectionPanel/bg/Section Scroll View/Viewport/Content/",
                             "/ShowSectionQuestionPanel/Question Scroll View/Viewport/Content/Question1/", "/StandinActivity/Toast/Label",
                             "/Canvas/GamePanel/Tutorial/Card/Answer/Text"})
        EXPECT_TRUE(any(part)) << "no text measured below " << part;

    // On the smallest phone (360 x 640 CSS pixels, one pixel each here) a label is drawn at 12 px
    // at least and a paragraph (a text of several lines, or running text) at 14.
    if (size.width == 360)
        for (const PlacedText& p : texts) {
            const bool paragraph = p.running || p.lines > 1;
            EXPECT_GE(p.pixelSize, paragraph ? 14 : 12) << (paragraph ? "a paragraph" : "a label") << " too small to read: " << Describe(p);
        }
    // The toast keeps off the game screen's tip below it (held sideways, the tip stands beside
    // the picture, and the toast keeps off it there).
    auto placed = [&](const std::string& path) {
        return std::find_if(texts.begin(), texts.end(), [&](const PlacedText& p) { return p.path == path; });
    };
    const auto toast = placed("/StandinActivity/Toast/Label"), tip = placed("/Canvas/GamePanel/UI/Tip");
    ASSERT_TRUE(toast != texts.end() && tip != texts.end());
    if (size.width > size.height)
        EXPECT_TRUE(toast->bottom >= tip->inkTop || toast->top <= tip->inkBottom || toast->right <= tip->inkLeft || toast->left >= tip->inkRight)
            << Describe(*toast) << " over " << Describe(*tip);
    else
        EXPECT_GE(toast->bottom, tip->inkTop) << Describe(*toast) << " over " << Describe(*tip);
    for (const PlacedText& p : texts) {
        const float width = p.right - p.left, height = p.top - p.bottom;
        EXPECT_LE(p.extent.width, width + 0.5f) << "wider than its rectangle: " << Describe(p);
        if (!p.scrolls) {
            EXPECT_LE(p.extent.height, height + 0.5f) << "taller than its rectangle: " << Describe(p);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const PlacedText &a = texts[i], &b = texts[j];
            if (a.group != b.group) continue;
            // Texts in one place are shown one at a time (the wrong panel's four messages).
            // (The same place reached through other parents may differ in its last float bits.)
            const auto same = [](float x, float y) { return std::abs(x - y) < 0.01f; };
            if (same(a.left, b.left) && same(a.right, b.right) && same(a.top, b.top) && same(a.bottom, b.bottom)) continue;
            const float across = std::min(a.inkRight, b.inkRight) - std::max(a.inkLeft, b.inkLeft);
            const float down = std::min(a.inkTop, b.inkTop) - std::max(a.inkBottom, b.inkBottom);
            EXPECT_FALSE(across > kTouch && down > kTouch) << "run into each other:\n  " << Describe(a) << "\n  " << Describe(b);
        }
}

// Portrait phones and a tablet, and held sideways: a phone, a tablet, a desktop window.
const ScreenSize kSizes[] = {{360, 640}, {480, 800}, {640, 1136}, {768, 1024}, {1080, 2340}, {2532, 1170}, {1024, 768}, {1920, 1080}};

// A tap at the centre of a target, as a player's finger, and the half second after it.
void TapOn(app::Session& s, const std::string& target) {
    const engine::Vec2 at = s.ScreenCentre(*app::ResolveTarget(s, target));
    s.Tap(at.x, at.y);
    s.Wait(0.5);
}

// Onto the game screen as a player comes: the first stage, its question read, the tutorial away.
void ComeToTheGameScreen(app::Session& s) {
    TapOn(s, "StartGamePanel:bg/StartBtn");
    TapOn(s, "StageStrart");
    TapOn(s, "QuestionPanel:bg/ShowTextBG/CloseBtn");
    TapOn(s, "GamePanel:Tutorial");
}

// The band under the picture shows the current question, whichever it is, at a size a phone can
// read: whole where it fits, else as much of it as fits and an ellipsis; a tap on the band opens
// the question panel, which shows it whole. Without an ad network the band reaches the bottom
// margin; with one it keeps clear of the banner.
class QuestionBandFit : public ::testing::TestWithParam<std::tuple<const char*, ScreenSize, bool>> {};

TEST_P(QuestionBandFit, EveryQuestionOfTheDemoShowsReadablyInTheBand) {
    ASSERT_TRUE(Fonts().HasFonts()) << "the game's fonts (fonts-wqy-microhei, fonts-dejavu-core) are not installed";
    const auto [language, size, adNetwork] = GetParam();
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.width = size.width;
    options.height = size.height;
    options.systemLanguage = language;
    options.adNetwork = adNetwork;
    app::Session s(options);
    s.Start();
    s.Wait(2);
    ComeToTheGameScreen(s);
    UIGameManager& manager = UIGameManager::Instance();
    ASSERT_TRUE(manager.GetPanel<BasePanel>(PanelName::GamePanel).IsShow());
    engine::GameObject* band = s.engine().scene().FindByPath("/Canvas/GamePanel/UI/QuestionBand/Text");
    engine::GameObject* picture = s.engine().scene().FindByPath("/Canvas/GamePanel/UI/GameImageMask");
    ASSERT_TRUE(band && picture);
    const std::string ellipsis = "\xE2\x80\xA6";
    int shown = 0, cut = 0;
    const std::size_t cases = std::min(manager.jsonDataList.size(), std::size_t(manager.stageconfig->stageNum));
    for (std::size_t c = 0; c < cases; ++c)
        for (auto& stage : manager.jsonDataList[c]->stage)
            for (auto& section : stage->section) {
                // As the cursor moves when a question is played on.
                manager.SetCurrentJsonId(int(c) + 1);
                manager.SetCurrentStageId(stage->stageId);
                manager.SetCurrentSectionId(section->sectionId);
                s.Frames(1);
                const auto* text = band->GetComponent<engine::Text>();
                ASSERT_TRUE(band->activeInHierarchy());
                const std::string& question = section->question;
                const PlacedText p = Place(*band, *text);
                // The question, or a start of it cut between characters and the ellipsis.
                if (p.text != question) {
                    ASSERT_GT(p.text.size(), ellipsis.size()) << Describe(p);
                    ASSERT_EQ(p.text.substr(p.text.size() - ellipsis.size()), ellipsis) << Describe(p);
                    const std::string start = p.text.substr(0, p.text.size() - ellipsis.size());
                    EXPECT_EQ(question.compare(0, start.size(), start), 0) << Describe(p);
                    EXPECT_EQ(utf8::Decode(start).find(U'\uFFFD'), std::u32string::npos) << "cut inside a character: " << Describe(p);
                    // It fills the band's lines, not a word or two of them.
                    const float lineHeight = p.extent.height / float(std::max(p.lines, 1));
                    EXPECT_EQ(p.lines, int((p.top - p.bottom + 0.5f) / lineHeight)) << "lines left empty: " << Describe(p);
                    ++cut;
                }
                EXPECT_LE(p.extent.width, p.right - p.left + 0.5f) << Describe(p);
                EXPECT_LE(p.extent.height, p.top - p.bottom + 0.5f) << Describe(p);
                // Running text, never below 14 px at 360 x 640 (its size in units everywhere).
                const float scale = (p.right - p.left) / band->transform().rectSize().x;
                EXPECT_GE(p.pixelSize, platform::PixelSize(25, scale)) << "too small to read: " << Describe(p);
                if (size.width == 360) {
                    EXPECT_GE(p.pixelSize, 14) << "too small to read: " << Describe(p);
                }
                // Between the picture and the bottom of the screen (clear of the banner where one
                // shows), on the screen; held sideways, beside the picture.
                const engine::Transform& w = picture->transform();
                const engine::Vec3 pictureCorner = w.TransformPoint({w.rectMin().x + w.rectSize().x, w.rectMin().y, 0});
                if (size.width > size.height) {
                    EXPECT_GE(p.left, pictureCorner.x - 0.5f) << Describe(p);
                    EXPECT_LE(p.right, float(size.width) + 0.5f) << Describe(p);
                    EXPECT_LE(p.top, float(size.height) + 0.5f) << Describe(p);
                } else {
                    EXPECT_LE(p.top, pictureCorner.y + 0.5f) << Describe(p);
                }
                EXPECT_GE(p.bottom, 0) << Describe(p);
                EXPECT_LE(p.right, float(size.width) + 0.5f) << Describe(p);
                EXPECT_GE(p.left, -0.5f) << Describe(p);
                if (adNetwork) {
                    // The stand-in activity's banner, shown on the game screen.
                    engine::GameObject* banner = s.engine().scene().FindByPath("/StandinActivity/Banner/Label");
                    ASSERT_TRUE(banner && banner->activeInHierarchy());
                    EXPECT_GE(p.bottom, Place(*banner, *banner->GetComponent<engine::Text>()).top - 0.5f) << Describe(p);
                }
                ++shown;
            }
    EXPECT_EQ(shown, 32);
    // Where the band was full, its tap opens the question panel on the whole question.
    if (cut > 0) {
        ASSERT_FALSE(manager.GetPanel<BasePanel>(PanelName::QuestionPanel).IsShow());
        TapOn(s, "GamePanel:UI/QuestionBand");
        EXPECT_TRUE(manager.GetPanel<BasePanel>(PanelName::QuestionPanel).IsShow());
    }
}

TEST(QuestionBand, ATapOnItOpensTheQuestionPanel) {
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.systemLanguage = "English";
    app::Session s(options);
    s.Start();
    s.Wait(2);
    ComeToTheGameScreen(s);
    UIGameManager& manager = UIGameManager::Instance();
    ASSERT_FALSE(manager.GetPanel<BasePanel>(PanelName::QuestionPanel).IsShow());
    TapOn(s, "GamePanel:UI/QuestionBand");
    EXPECT_TRUE(manager.GetPanel<BasePanel>(PanelName::QuestionPanel).IsShow());
    // The tip yields while a question shows.
    EXPECT_FALSE(s.engine().scene().FindByPath("/Canvas/GamePanel/UI/Tip")->activeSelf());
}

// Turned either way, with the stand-in's banner showing, the band keeps clear of the banner and
// its text readable, also where the game started sideways and the band was first laid out there.
TEST(QuestionBand, KeepsClearOfTheBannerAsTheScreenTurns) {
    for (const bool startSideways : {false, true}) {
        SCOPED_TRACE(startSideways ? "started sideways" : "started upright");
        app::SessionOptions options;
        options.contentRoots = {app::ShippedData()};
        options.systemLanguage = "Russian";
        options.width = startSideways ? 1136 : 360;
        options.height = 640;
        app::Session s(options);
        s.Start();
        s.Wait(2);
        ComeToTheGameScreen(s);
        for (const ScreenSize size : {ScreenSize{360, 640}, ScreenSize{1136, 640}, ScreenSize{360, 640}}) {
            s.Resize(size.width, size.height);
            s.Frames(2);
            engine::GameObject* band = s.engine().scene().FindByPath("/Canvas/GamePanel/UI/QuestionBand/Text");
            engine::GameObject* banner = s.engine().scene().FindByPath("/StandinActivity/Banner/Label");
            ASSERT_TRUE(band && banner && banner->activeInHierarchy());
            const PlacedText p = Place(*band, *band->GetComponent<engine::Text>());
            EXPECT_GE(p.bottom, Place(*banner, *banner->GetComponent<engine::Text>()).top - 0.5f) << Describe(p);
            EXPECT_LE(p.extent.height, p.top - p.bottom + 0.5f) << Describe(p);
            EXPECT_GE(p.pixelSize, 14) << Describe(p);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourLanguagesFourScreens, LabelFit,
                         ::testing::Combine(::testing::Values("Chinese", "English", "Japanese", "Russian"), ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                             const ScreenSize size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height);
                         });

INSTANTIATE_TEST_SUITE_P(FourLanguagesFourScreens, QuestionBandFit,
                         ::testing::Combine(::testing::Values("Chinese", "English", "Japanese", "Russian"), ::testing::ValuesIn(kSizes),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const ScreenSize size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height) + (std::get<2>(info.param) ? "_Banner" : "_NoAds");
                         });

}  // namespace
