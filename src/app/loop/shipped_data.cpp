/*
 * Settles which folder the game's content is read from. ShippedData gathers the candidate places
 * from the environment and the running process, and FindShippedData tests them in order by looking
 * for the main scene. Failed candidates are listed in the exception's message.
 */
#include "app/loop/shipped_data.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "app/loop/command_line.h"

namespace app {

namespace fs = std::filesystem;

// The error code makes an unreachable folder count as one without data instead of throwing.
bool HoldsGameData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "Scenes" / "Main.json", ec);
}

// The binary lies in the build folder it was made in (not installed, not copied elsewhere).
static bool RunInBuild(const ShippedDataPlaces& places) {
    if (places.buildTree.empty()) return false;
    std::error_code ec;
    const fs::path tree = fs::weakly_canonical(places.buildTree, ec);
    const fs::path binary = fs::weakly_canonical(places.executable, ec);
    // Compares whole path components after links are resolved: for tree /b, /b/bin/pinpoint gives
    // bin/pinpoint and passes, while /usr/bin/pinpoint gives ../usr/bin/pinpoint and fails.
    const fs::path inside = binary.lexically_relative(tree);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

fs::path FindShippedData(const ShippedDataPlaces& places) {
    if (places.environment) {
        if (HoldsGameData(*places.environment)) return *places.environment;
        throw ShippedDataMissing("PINPOINT_DATA names \"" + places.environment->string() +
                                 "\", which holds no game data (no Scenes/Main.json there)");
    }
    std::vector<fs::path> tried;
    // For example, /usr/bin/pinpoint leads to /usr/share/pinpoint.
    if (!places.executable.empty()) tried.push_back((places.executable.parent_path() / ".." / "share" / "pinpoint").lexically_normal());
    if (!places.compiledIn.empty() && (places.executable.empty() || RunInBuild(places))) tried.push_back(places.compiledIn);
    std::string looked;
    for (const fs::path& folder : tried) {
        if (HoldsGameData(folder)) return folder;
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    throw ShippedDataMissing("the game's data is not found (looked in " + looked +
                             ").\nInstall the game again, or set PINPOINT_DATA to the folder of its data.");
}

fs::path ShippedData() {
    ShippedDataPlaces places;
    if (const char* d = std::getenv("PINPOINT_DATA"); d && *d) places.environment = d;
#ifndef __EMSCRIPTEN__  // under node the running binary is node itself, and a browser has none
    std::error_code ec;
    places.executable = fs::read_symlink("/proc/self/exe", ec);  // Linux; elsewhere the compiled-in folder serves
    // With an empty path FindShippedData skips the share folder and accepts the compiled-in one
    // without the build folder check.
    if (ec) places.executable.clear();
#endif
    places.compiledIn = PINPOINT_TREE_DATA;
    places.buildTree = PINPOINT_BUILD_DIR;
    return FindShippedData(places);
}

}  // namespace app
