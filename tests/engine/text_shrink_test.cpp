// A text marked in the scene to shrink to its rectangle reaches the renderer with its smallest
// size; a fade on a text fades it as one on a picture does.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/draw_list_builder.h"
#include "engine/widgets/animation.h"
#include "engine/widgets/text.h"
#include "support/content_folder.h"

namespace {

// Four texts differ in one respect each: a usable minimum, a minimum above the font size, a
// minimum without bestFit, and an animation. The draw list keeps their scene order, which the
// indexes below depend on.
TEST(TextShrink, TheSceneMarksTextsAndTheDrawListCarriesTheirSmallestSize) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Fits", "rect": {"sizeDelta": [100, 40]},
         "components": [{"type": "Text", "text": "a", "fontSize": 30, "bestFit": true, "minFontSize": 12}]},
        {"name": "High", "rect": {"sizeDelta": [100, 40]},
         "components": [{"type": "Text", "text": "b", "fontSize": 30, "bestFit": true, "minFontSize": 40}]},
        {"name": "Plain", "rect": {"sizeDelta": [100, 40]}, "components": [{"type": "Text", "text": "c", "fontSize": 30, "minFontSize": 12}]},
        {"name": "Fading", "rect": {"sizeDelta": [100, 40]},
         "components": [{"type": "Text", "text": "d", "fontSize": 30}, {"type": "Animation", "from": 1, "to": 0, "duration": 0.5}]}]}]})");
    auto session = folder.Open();
    session->Start();
    session->Frames(1);
    auto list = engine::BuildDrawList(session->engine().scene(), 640, 1136);
    ASSERT_EQ(list.items.size(), 4u);
    // A minimum of 12 under a size of 30 is passed on unchanged.
    EXPECT_EQ(list.items[0].minFontSize, 12);
    // The scene asks for 40 with a size of 30. The smaller of the two is used, so shrinking never
    // makes a text larger.
    EXPECT_EQ(list.items[1].minFontSize, 30) << "a minimum above the size keeps the size";
    EXPECT_EQ(list.items[2].minFontSize, 0) << "not marked: drawn at its size";
    EXPECT_TRUE(session->engine().scene().FindByName("Fits")->GetComponent<engine::Text>()->bestFit);

    // Half of the 0.5 s fade, so alpha should be near 0.5. The wide bounds leave room for a frame
    // more or less.
    session->Wait(0.25);
    const float alpha = session->engine().scene().FindByName("Fading")->GetComponent<engine::Text>()->color.a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    // By now 0.75 s have passed, more than the fade lasts, so alpha must rest at exactly 0 and not
    // run below it.
    session->Wait(0.5);
    EXPECT_EQ(session->engine().scene().FindByName("Fading")->GetComponent<engine::Text>()->color.a, 0.f);
    // The object is still in the scene; only its draw item is gone, leaving three of the four.
    EXPECT_EQ(engine::BuildDrawList(session->engine().scene(), 640, 1136).items.size(), 3u) << "faded out, no longer drawn";
}

}  // namespace
