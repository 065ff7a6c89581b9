#include "core/player_notices.h"

#include "content/game_labels.h"
#include "ads/admob_interface.h"
#include "content/localization_manager.h"
#include "engine/engine.h"
#include "platform/host.h"

std::string TableText(const std::string& key) { return LocalizationManager::GetInstance().GetValue(key).value_or(key); }

void ToastFromTable(const std::string& key) { ads::AdmobInterface::Toast(TableText(key)); }

void ShareText(engine::Engine& engine, const std::string& text) {
    if (ads::AdmobInterface::ShareOnActivity(text)) return;
    if (engine.host().Share(text)) ToastFromTable(labels::kToastShareCopied);
}
