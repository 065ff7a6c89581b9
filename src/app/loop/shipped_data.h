#pragma once
// Where the game's shipped content is found. In order: the folder PINPOINT_DATA names; the
// installed layout beside the binary (bin/pinpoint finds share/pinpoint); the source tree's data
// folder, only for a binary run in the build folder it was built in. An installed or moved
// binary never plays from the tree it was built from.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace app {

// No folder holding the game's data: the message says where the game looked and what to do.
class ShippedDataMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ShippedDataPlaces {
    std::optional<std::filesystem::path> environment;  // PINPOINT_DATA, when set and not empty
    std::filesystem::path executable;                   // the running binary, empty when unknown
    std::filesystem::path compiledIn;                   // the build's own data folder
    std::filesystem::path buildTree;                    // the build folder; empty: the binary is no build's
};

// The first of the places that holds the game's data. A PINPOINT_DATA that holds none is an error
// of its own rather than a silent fall-back to another copy. Throws ShippedDataMissing.
std::filesystem::path FindShippedData(const ShippedDataPlaces& places);

// A folder holds the game's data when its main scene is there.
bool HoldsGameData(const std::filesystem::path& folder);

}  // namespace app
