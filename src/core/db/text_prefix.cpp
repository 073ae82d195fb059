#include "db/text_prefix.h"

namespace tesk {

std::string begins_with(std::string_view field, std::string_view prefix, std::vector<std::string>& values) {
    if (prefix.empty()) return "1";
    const std::string f(field);
    values.emplace_back(prefix);
    // The least text above every text that begins with the prefix: the prefix
    // with its last byte raised by one, after dropping the bytes that cannot be
    // raised; none when every byte is 0xFF.
    std::string above(prefix);
    while (!above.empty() && static_cast<unsigned char>(above.back()) == 0xFF) above.pop_back();
    if (above.empty()) return f + " >= ? COLLATE BINARY";
    above.back() = static_cast<char>(static_cast<unsigned char>(above.back()) + 1);
    values.push_back(std::move(above));
    return f + " >= ? COLLATE BINARY AND " + f + " < ? COLLATE BINARY";
}

}  // namespace tesk
