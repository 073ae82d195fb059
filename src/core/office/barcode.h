// Code 128 and QR-code pictures of a text, made with zint as PNG.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tesk::office {

struct Png {
    std::vector<unsigned char> bytes;
    int width = 0, height = 0;  // pixels
};

// Code 128 (code set B) without the text line under the bars, and a QR code
// (error correction M) of the same text. The work folder holds zint's file
// until it is read. Throw Error when zint refuses the text.
Png code128_png(std::string_view text, const std::filesystem::path& work_folder);
Png qr_png(std::string_view text, const std::filesystem::path& work_folder);

}  // namespace tesk::office
