// The splash's subtitle is a label in the player's language over the picture, and fades out
// with it.
#include <gtest/gtest.h>

#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

// Runs on the shipped data instead of the fixture's small game, so the real subtitle texts and the
// real scene are what is checked.
TEST(SplashSubtitle, SpeaksThePlayersLanguageAndFadesWithThePicture) {
    const std::pair<const char*, const char*> languages[] = {
        {"Chinese", "侦探推理 · 找出真相"}, {"English", "Spot the clue. Find the truth."}, {"Russian", "Найдите улику — раскройте дело"}};
    // A new session for each language, since the system language is an option given at
    // construction.
    for (auto [system, subtitle] : languages) {
        app::SessionOptions options;
        options.contentRoots = {app::ShippedData()};
        options.systemLanguage = system;
        app::Session s(options);
        s.Start();
        // Thirty frames of 1/60 s make half a second, which is before the fade begins, so the
        // label must still be fully opaque.
        s.Frames(30);
        engine::GameObject* splash = s.engine().scene().FindByPath("/Canvas/StartImage");
        ASSERT_NE(splash, nullptr);
        // The label is a child of the splash, so it disappears together with it.
        auto* text = splash->Find("Subtitle")->GetComponent<engine::Text>();
        EXPECT_EQ(text->text(), subtitle) << system;
        EXPECT_EQ(text->color.a, 1.f);
        s.Wait(1.3);  // the second, then half the fade
        EXPECT_LT(text->color.a, 0.9f);
        EXPECT_NEAR(text->color.a, splash->GetComponent<engine::Image>()->color.a, 0.01f) << "in step with the picture";
        s.Wait(0.5);
        EXPECT_FALSE(splash->activeSelf());
    }
}

}  // namespace
