#pragma once
// The outside services the play screens call: the ad facade and the analytics SDK. Either may
// be missing (a scene without ads, a run without analytics); a call then does nothing.
#include <map>
#include <string>

#include "ads/admob_interface.h"
#include "engine/engine.h"

namespace Varo {

// The live ad facade, or nullptr.
inline ads::AdmobInterface* Ads() { return ads::AdmobInterface::instance; }

inline void AnalyticsEvent(engine::Engine& e, const std::string& name, const std::map<std::string, std::string>& params) {
    if (auto* a = e.analytics()) a->Event(name, params);
}

inline void AnalyticsMissionBegin(engine::Engine& e, const std::string& mission) {
    if (auto* a = e.analytics()) a->MissionBegin(mission);
}

}  // namespace Varo
