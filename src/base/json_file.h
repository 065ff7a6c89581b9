#pragma once
// Parses JSON text and reports a failure with the file and the line and column where it broke.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError("file: line L, column C: what went wrong").
nlohmann::json ParseJson(const std::string& text, const std::string& file);

}  // namespace engine
