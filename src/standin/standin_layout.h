#pragma once
// The stand-in activity's on-screen parts as an object tree of the scene file format: the
// placeholder ads where the real ones would appear, and the toast.
#include <nlohmann/json.hpp>

namespace standin {

// Layout units: 640 wide (the canvas scaler fits that width to the screen).
nlohmann::json StandinLayout();

}  // namespace standin
