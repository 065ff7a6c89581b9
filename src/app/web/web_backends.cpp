// The web build's store and picture codec: a snapshot store (in a file of the save folder for
// the driver under node; the page names local storage itself) and the header-only picture codec.
#include "app/loop/session.h"
#include "platform/web/file_snapshot_place.h"
#include "platform/web/header_image_codec.h"

namespace app {

std::unique_ptr<platform::SettingsStore> OpenSaveStore(const std::filesystem::path& saveDir,
                                                       std::function<void(const std::string&)> report, const GameTimeSource&) {
    std::unique_ptr<platform::SnapshotPlace> place;
    if (!saveDir.empty()) place = std::make_unique<platform::FileSnapshotPlace>(saveDir / "settings.json");
    return std::make_unique<platform::SnapshotSettingsStore>(std::move(place), std::move(report));
}

std::unique_ptr<platform::ImageCodec> MakePictureCodec() { return std::make_unique<platform::HeaderImageCodec>(); }

}  // namespace app
