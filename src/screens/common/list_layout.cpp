#include "screens/common/list_layout.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace Varo {

void ListLayout::Layout() {
    float y = 0;
    bool first = true;
    for (auto& child : gameObject().children()) {
        if (child->destroyed || !child->activeSelf()) continue;
        engine::Transform& t = child->transform();
        if (!t.isRect) continue;
        if (!first) y += spacing;
        first = false;
        // Top edge at the running offset; the horizontal placement stays the template's. Only
        // changes are written, so a settled list does not ask for redraws.
        if (t.anchorMin().y != 1 || t.anchorMax().y != 1) t.SetAnchors({t.anchorMin().x, 1}, {t.anchorMax().x, 1});
        if (t.pivot().y != 1) t.SetPivot({t.pivot().x, 1});
        if (t.anchoredPosition().y != -y) t.SetAnchoredPosition({t.anchoredPosition().x, -y});
        y += t.rectSize().y;
    }
    engine::Transform& own = transform();
    if (own.isRect && own.anchorMin().y == own.anchorMax().y && own.sizeDelta().y != y) own.SetSizeDelta({own.sizeDelta().x, y});
}

static const bool registered = engine::Register<ListLayout>("ListLayout").Field("spacing", &ListLayout::spacing).Done();

}  // namespace Varo
