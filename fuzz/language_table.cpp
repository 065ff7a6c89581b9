// The key=value language tables: any text gives entries whose keys hold no "=" and no line feed
// and whose values hold neither, and a key already in the table keeps its value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "content/language_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> table = {{"Start", "开始"}};
    AddLanguageEntries(text, table);
    if (table["Start"] != "开始") std::abort();
    for (auto& [key, value] : table) {
        if (key.find_first_of("=\n") != std::string::npos) std::abort();
        if (value.find_first_of("=\n") != std::string::npos) std::abort();
    }
    return 0;
}
