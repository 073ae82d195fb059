/*
 * Builds the URL byte by byte from the absolute path, without decoding characters, so a letter of
 * two bytes becomes two "%XX" groups.
 */
#include "office/file_url.h"

namespace tesk::office {

std::string file_url_of(const std::filesystem::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const std::string path = std::filesystem::absolute(file).string();
    std::string url = "file://";
    url.reserve(url.size() + path.size() * 3);
    for (const char ch : path) {
        const auto b = static_cast<unsigned char>(ch);
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                           b == '/' || b == '-' || b == '.' || b == '_' || b == '~';
        if (ch == '/' && url.size() > 7 && url.back() == '/') continue;  // "a//b" is "a/b"
        if (plain) {
            url += ch;
            continue;
        }
        url += '%';
        url += hex[b >> 4];
        url += hex[b & 0xF];
    }
    return url;
}

}  // namespace tesk::office
