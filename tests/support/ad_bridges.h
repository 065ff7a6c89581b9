#pragma once
// The ad-network bridges as scene objects, with made-up identifiers the tests look for.
#include <nlohmann/json.hpp>

namespace testing_support {

nlohmann::json GdtBridgeObject();   // an object "GdtAd" with its GdtAd component
nlohmann::json TtadBridgeObject();  // an object "TtadManager" with its TtadManager component

}  // namespace testing_support
