#pragma once
// Parses JSON text and reports a failure with the file and the line and column where it broke.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

class JsonError : public std::runtime_error {
public:
    JsonError(std::string file, std::string place, std::string reason)
        : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + reason),
          file(std::move(file)), place(std::move(place)), reason(std::move(reason)) {}
    std::string file;
    std::string place;  // "line L, column C", or empty
    std::string reason;
};

// Throws JsonError("file: line L, column C: what went wrong").
nlohmann::json ParseJson(const std::string& text, const std::string& file);

}  // namespace engine
