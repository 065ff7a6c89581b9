/*
 * Fills numbered places in one pass from left to right, appending finished pieces to the output
 * and never scanning them again.
 */
#include "content/table_format.h"

std::string FillPlaces(const std::string& format, const std::vector<std::string>& texts) {
    std::string out;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        if (open == std::string::npos) break;
        const std::size_t close = format.find('}', open);
        if (close == std::string::npos) break;
        const std::string digits = format.substr(open + 1, close - open - 1);
        // At most two digits count as a number, which also keeps stoi within range: "{100}" stays
        // as written.
        const bool number = !digits.empty() && digits.size() < 3 && digits.find_first_not_of("0123456789") == std::string::npos;
        out.append(format, at, open - at);
        if (number && std::size_t(std::stoi(digits)) < texts.size()) {
            out += texts[std::stoi(digits)];
            at = close + 1;
        } else {
            // Only the brace is copied, so a place further on is still found: "{a{0}" with the
            // text "X" gives "{aX".
            out += '{';
            at = open + 1;
        }
    }
    out.append(format, at, std::string::npos);
    return out;
}
