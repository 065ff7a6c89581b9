#pragma once
// The language table of the screens' fixed labels, for the whole process (it outlives scene
// reloads). Its choice of table ("Language" key, or the system language) is independent of the
// game manager's "Cn"/"En" code; the settings panel writes both together.
#include <map>
#include <optional>
#include <string>

#include "engine/coroutine.h"

namespace engine {
class Engine;
}
namespace platform {
class Host;
}

class LocalizationManager {
public:
    static inline const std::string chinese = "Chinese";
    static inline const std::string english = "English";

    static LocalizationManager& GetInstance();
    // The table name for the system language: "Chinese" for Chinese and Simplified Chinese,
    // "Japanese.txt", "Russian.txt", and "English" for everything else (Traditional Chinese too).
    static std::string GetLanguage(const platform::Host& host);
    // The table Init reads: the one stored under "Language", else the system language's. The
    // level loading reads the cases in this language before the table itself is read.
    static std::string ChosenLanguage(engine::Engine& engine);

    std::string language;  // name of the current table, also its resource and file name
    std::map<std::string, std::string> dic;

    // Empties the table, chooses it again and reads it from the text resources. A table that
    // does not exist is logged and leaves the table empty.
    void Init(engine::Engine& engine);
    // The value of a key, or nothing when the table has no such key.
    std::optional<std::string> GetValue(const std::string& key) const;
    // Reads the current table from the streaming assets and adds the keys the map lacks. A
    // failed read is logged and leaves the table as it was.
    engine::Routine Read(engine::Engine& engine);

private:
    static inline const std::string japanese = "Japanese.txt";
    static inline const std::string russian = "Russian.txt";
};
