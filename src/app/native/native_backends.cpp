// The native build's store and picture codec: SQLite in the save folder, libpng and SDL_image.
#include "app/native/game_time_store_clock.h"
#include "app/loop/session.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sqlite/sqlite_settings_store.h"

namespace app {

std::unique_ptr<platform::SettingsStore> OpenSaveStore(const std::filesystem::path& saveDir,
                                                       std::function<void(const std::string&)> report,
                                                       const GameTimeSource& time) {
    const std::filesystem::path db = saveDir.empty() ? std::filesystem::path(":memory:") : saveDir / "settings.sqlite";
    return std::make_unique<platform::SqliteSettingsStore>(db, std::move(report), std::make_unique<GameTimeStoreClock>(time));
}

std::unique_ptr<platform::ImageCodec> MakePictureCodec() { return std::make_unique<platform::SdlImageCodec>(); }

}  // namespace app
