/*
 * Has zint write a PNG into the work folder, reads it back, removes the file and takes the
 * picture's size from the bytes. Both public functions go through make and differ in the symbology
 * and in the tune function, which sets the symbol's fields before encoding.
 */
#include "office/barcode.h"

#include <zint.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "office/files.h"
#include "office/office.h"

namespace tesk::office {

namespace fs = std::filesystem;

namespace {

Png make(int symbology, std::string_view text, const fs::path& folder, void (*tune)(zint_symbol*)) {
    fs::path file = folder / ("code" + unique_suffix() + ".png");
    // outfile is a fixed array, so a path that leaves no room for the closing zero is refused
    // before strcpy.
    if (file.string().size() >= sizeof(zint_symbol{}.outfile)) throw Error("Слишком длинный путь " + file.string());
    zint_symbol* sym = ZBarcode_Create();
    if (!sym) throw Error("Не удалось подготовить штрихкод.");
    sym->symbology = symbology;
    tune(sym);
    std::strcpy(sym->outfile, file.c_str());
    int rc = ZBarcode_Encode_and_Print(sym, reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()), 0);
    // errtxt belongs to the symbol and is copied before the delete.
    std::string why = sym->errtxt;
    ZBarcode_Delete(sym);
    // Codes below ZINT_ERROR are warnings; the picture is kept.
    if (rc >= ZINT_ERROR) {
        std::error_code ec;
        fs::remove(file, ec);
        throw Error("Штрихкод не построен: " + why);
    }
    Png png;
    {
        std::ifstream in(file, std::ios::binary);
        png.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    fs::remove(file, ec);
    // The picture's size from its IHDR chunk.
    if (png.bytes.size() < 24) throw Error("Штрихкод не построен: пустой рисунок.");
    auto be32 = [&](std::size_t i) {
        return static_cast<int>((png.bytes[i] << 24) | (png.bytes[i + 1] << 16) | (png.bytes[i + 2] << 8) |
                                png.bytes[i + 3]);
    };
    // The signature (8 bytes), chunk length (4) and type (4) put the width at 16 and the height at
    // 20.
    png.width = be32(16);
    png.height = be32(20);
    return png;
}

}  // namespace

Png code128_png(std::string_view text, const fs::path& folder) {
    return make(BARCODE_CODE128B, text, folder, [](zint_symbol* s) {
        s->height = 26;
        s->scale = 2;
        s->show_hrt = 0;
    });
}

Png qr_png(std::string_view text, const fs::path& folder) {
    return make(BARCODE_QRCODE, text, folder, [](zint_symbol* s) {
        s->option_1 = 2;
        s->scale = 2;
    });
}

}  // namespace tesk::office
