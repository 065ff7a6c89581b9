// What the script driver sees of the clue image: the `picture` field of `state`, and the
// picture-to-screen mapping behind `tap-picture`.
#include <cmath>

#include "core/ui_game_manager.h"
#include "engine/inspector.h"
#include "play/varo_game_panel.h"
#include "play/varo_you_xi_image.h"

namespace Varo {

using nlohmann::ordered_json;

// The game screen's clue image, when the scene has one.
static VaroYouXiImage* ClueImage() {
    auto* m = UIGameManager::_instance;
    if (!m) return nullptr;
    auto it = m->panelList.find(PanelName::GamePanel);
    if (it == m->panelList.end()) return nullptr;
    auto* game = dynamic_cast<VaroGamePanel*>(it->second);
    return game ? game->gameImage : nullptr;
}

// Four decimals: enough for an author to see a spot, without float noise (1.9 not 1.8999999).
static double Round(float v) { return std::round(double(v) * 1e4) / 1e4; }

static const bool registered = [] {
    engine::Inspector::AddField("picture", [](engine::Engine&) {
        VaroYouXiImage* image = ClueImage();
        if (!image) return ordered_json();
        engine::Vec2 offset = image->offset();
        auto spot = image->redPoint();
        ordered_json picture;
        picture["zoom"] = Round(image->zoom());
        picture["offset"] = {Round(offset.x), Round(offset.y)};
        picture["redPoint"] = spot ? ordered_json{Round(spot->x), Round(spot->y)} : ordered_json();
        picture["answerButton"] = image->answerButtonShown();
        return picture;
    });
    engine::Inspector::SetPictureMapper([](engine::Engine&, float x, float y) -> std::optional<std::pair<float, float>> {
        VaroYouXiImage* image = ClueImage();
        if (!image) return std::nullopt;
        engine::Vec3 world = image->PictureToWorld({x, y});
        return std::pair{world.x, world.y};
    });
    return true;
}();

}  // namespace Varo
