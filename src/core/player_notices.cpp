/*
 * Looks up texts in the language table and passes them to the player as toasts, shared text or
 * one-time save notices. TableText is the common lookup, while TellPlayerOnce looks up its own
 * line because it carries an English fallback.
 */
#include "core/player_notices.h"

#include "ads/admob_interface.h"
#include "ads/gdt_ad.h"
#include "content/game_labels.h"
#include "content/localization_manager.h"
#include "content/table_format.h"
#include "engine/engine.h"
#include "platform/host.h"

std::string TableText(const std::string& key) { return LocalizationManager::GetInstance().GetValue(key).value_or(key); }

std::string TableText(const std::string& key, const std::vector<std::string>& places) {
    return FillPlaces(TableText(key), places);
}

void ToastFromTable(const std::string& key) { ads::AdmobInterface::Toast(TableText(key)); }

void ShareText(engine::Engine& engine, const std::string& text) {
    if (ads::AdmobInterface::ShareOnActivity(text)) return;
    // Reached only when the activity did not take the text; the toast appears only if the host's
    // Share returns true.
    if (engine.host().Share(text)) ToastFromTable(labels::kToastShareCopied);
}

namespace {

struct NoticeText {
    const char* key;       // in the language tables
    const char* fallback;  // for a table that lacks the key
};

NoticeText TextOf(platform::SaveNotice notice) {
    switch (notice) {
        case platform::SaveNotice::NotKept: return {labels::kSaveNotKept, "Your progress can't be saved right now."};
        case platform::SaveNotice::FoundAhead: return {labels::kSaveFoundAhead, "Your save had progress further along, so it was kept."};
        case platform::SaveNotice::SetAside:
            return {labels::kSaveSetAside, "Your saved progress could not be read. It was kept aside, and the game starts anew."};
    }
    // Covers a value outside the three cases, which the enum type does not rule out.
    return {"", ""};
}

}  // namespace

void TellPlayerOnce(engine::Engine& engine, platform::SaveNotice notice) {
    // UIGameManager::Update calls this on each frame while the condition lasts, so this check
    // keeps the toast from repeating.
    if (!engine.prefs().FirstTime(notice)) return;
    NoticeText text = TextOf(notice);
    std::string line = LocalizationManager::GetInstance().GetValue(text.key).value_or(text.fallback);
    // Logged before the bridge is looked up, so the notice leaves a trace even without Java.
    engine.log().Info("notice: " + line);
    platform::JavaBridge* java = engine.java();
    if (!java) return;
    platform::JavaRef player = java->FindClass(ads::GdtAd::kPlayerClass);
    platform::JavaRef activity = player ? java->GetStaticObjectField(player, ads::GdtAd::kActivityField) : platform::JavaRef();
    if (activity) java->CallVoidMethod(activity, "makeToast", {line});
}
