/*
 * Feeds a file to GLib's SHA-256 in 64 KiB pieces, so memory use does not grow with the file.
 */
#include "util/checksum.h"

#include <glib.h>

#include <fstream>
#include <memory>
#include <vector>

namespace tesk {

std::string file_sha256(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA256), g_checksum_free);
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (in.gcount() > 0)
            g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(chunk.data()), static_cast<gssize>(in.gcount()));
    }
    // A normal end leaves badbit clear; with it set, the digest would cover only part of the file.
    if (in.bad()) return {};
    return g_checksum_get_string(sum.get());
}

}  // namespace tesk
