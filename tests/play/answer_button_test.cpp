// Where the answer button appears beside a marked spot, and how the player sees it: pointing
// at the spot from 75 units towards the picture's centre, its label always reading normally.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/draw_list_builder.h"
#include "engine/widgets/image.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using nlohmann::json;
using platform::DrawItem;

class ClueImageAnswerButton : public PlayTest {
protected:
    // The drawn answer button and its label.
    std::pair<DrawItem, DrawItem> Drawn() {
        engine::GameObject& button = Object(kButton);
        platform::Rgba colour;
        engine::Color c = button.GetComponent<engine::Image>()->color;
        colour = {c.r, c.g, c.b, c.a};
        auto list = engine::BuildDrawList(s->engine().scene(), 640, 1136);
        std::optional<DrawItem> quad, label;
        for (auto& item : list.items) {
            if (item.kind == DrawItem::Kind::Quad && item.color == colour) quad = item;
            if (item.kind == DrawItem::Kind::Text && item.text == "Answer") label = item;
        }
        if (!quad || !label) throw std::logic_error("the answer button is not drawn");
        return {*quad, *label};
    }
    static constexpr const char* kButton = "GamePanel:UI/GameImageMask/GameImage/AnswerBtn";
};

// Corners come in the order of the rectangle's own bottom-left, bottom-right, top-right,
// top-left: where they land on the screen tells a mirror from a turn.
bool MirroredLeftToRight(const DrawItem& d) { return d.corners[0].x > d.corners[1].x; }
bool MirroredTopToBottom(const DrawItem& d) { return d.corners[0].y > d.corners[3].y; }

TEST_F(ClueImageAnswerButton, SitsTowardsTheCentreAndIsSeenAsTheTableSays) {
    struct Case {
        float x, y;
        float bx, by;  // the button, picture coordinates
        bool mirroredLeftRight, mirroredTopBottom;
        const char* seen;
    };
    const Case cases[] = {
        {100, 200, 25, 125, false, true, "upper right: mirrored top to bottom"},
        {100, -200, 25, -125, false, false, "lower right: as drawn"},
        {-100, 200, -25, 125, true, true, "upper left: turned half a turn"},
        {-100, -200, -25, -125, true, false, "lower left: mirrored left to right"},
        {0, 200, 75, 275, true, false, "on the vertical axis: the fourth placement"},
        {100, 0, 175, 75, true, false, "on the horizontal axis: the fourth placement"},
        {0, 0, 75, 75, true, false, "at the centre: the fourth placement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        LaunchAt({1, 1, 1});
        PlayToPicture();
        TapPicture(c.x, c.y);
        EXPECT_EQ(Picture(), (json{{"zoom", 1.0}, {"offset", {0.0, 0.0}}, {"redPoint", {c.x, c.y}}, {"answerButton", true}}));
        engine::Vec3 at = Object(kButton).transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, c.bx);
        EXPECT_FLOAT_EQ(at.y, c.by);
        auto [button, label] = Drawn();
        EXPECT_EQ(MirroredLeftToRight(button), c.mirroredLeftRight);
        EXPECT_EQ(MirroredTopToBottom(button), c.mirroredTopBottom);
        EXPECT_FALSE(MirroredLeftToRight(label)) << "the label reads normally";
        EXPECT_FALSE(MirroredTopToBottom(label));
        // Drawn where it was placed: the button's centre on the screen.
        float cx = (button.corners[0].x + button.corners[2].x) / 2, cy = (button.corners[0].y + button.corners[2].y) / 2;
        EXPECT_NEAR(cx, 320 + c.bx, 1e-3);
        EXPECT_NEAR(cy, 568 + c.by, 1e-3);
    }
}

TEST_F(ClueImageAnswerButton, MovesAndScalesWithTheZoomedPicture) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    PinchBy(100);      // zoom 2
    DragBy(-40, 60);   // offset (-40, 60)
    TapPicture(50, 60);
    auto [button, label] = Drawn();
    float cx = (button.corners[0].x + button.corners[2].x) / 2, cy = (button.corners[0].y + button.corners[2].y) / 2;
    EXPECT_NEAR(cx, 320 - 40 + 2 * (50 - 75), 1e-3);
    EXPECT_NEAR(cy, 568 + 60 + 2 * (60 - 75), 1e-3);
    EXPECT_NEAR(std::abs(button.corners[1].x - button.corners[0].x), 2 * 120, 1e-3) << "twice its width at zoom 2";
}

}  // namespace
}  // namespace play_test
