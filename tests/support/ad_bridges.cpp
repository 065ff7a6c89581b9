/*
 * Builds two fixed JSON scene objects, each holding a name and a one-element component list, for
 * tests to place in scene content.
 */
#include "support/ad_bridges.h"

namespace testing_support {

nlohmann::json GdtBridgeObject() {
    // Brace depth decides the shape: the extra pair around the component makes "components" an
    // array holding one object.
    return {{"name", "GdtAd"},
            {"components",
             {{{"type", "GdtAd"},
               {"App_ID", "1000000001"},
               {"Banner_ID", "2000000000000002"},
               {"Inters_ID", "3000000000000003"},
               {"Video_ID", "4000000000000004"},
               {"Native_ID", "5000000000000005"}}}}};
}

nlohmann::json TtadBridgeObject() {
    return {{"name", "TtadManager"},
            {"components",
             {{{"type", "TtadManager"},
               {"appid", "5000001"},
               {"bannerId_600_500", "900000001"},
               {"bannerId_600_90", "900000002"},
               {"interaction_Id", "900000003"},
               {"reward_video_Id_V", "900000004"}}}}};
}

}  // namespace testing_support
