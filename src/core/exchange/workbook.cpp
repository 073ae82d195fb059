/*
 * Holds what does not depend on the workbook format: text conversion, name comparison, the lookup
 * of defined names and the reading of areas. read checks all areas before it allocates anything,
 * then groups them by sheet and has the format's own fill write the cells straight into the
 * result. Sheets and names must already be loaded by the derived class.
 */
#include "exchange/workbook.h"

namespace tesk::workbook {

void append_utf8(std::string& out, char32_t cp) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form; the replacement keeps the output
    // valid.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf16_to_utf8(const std::u16string& u) {
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(u[i + 1]) - 0xDC00);
            ++i;
        }
        append_utf8(out, c);
    }
    return out;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only ASCII letters are folded; Cyrillic ones must match in case.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

const DefinedName* Workbook::find_name(std::string_view name) const {
    const DefinedName* local = nullptr;
    int locals = 0;
    for (const DefinedName& n : names_) {
        if (n.builtin || !same_name(n.name, name)) continue;
        // A workbook-level name wins at once, even after sheet-level ones were seen.
        if (n.scope < 0) return &n;
        local = &n;
        ++locals;
    }
    return locals == 1 ? local : nullptr;
}

RangeValues Workbook::read(const Area& area) { return std::move(read(std::vector<Area>{area}).front()); }

std::vector<RangeValues> Workbook::read(const std::vector<Area>& areas) {
    std::uint64_t total = 0;
    for (const Area& area : areas) {
        if (area.sheet < 0 || std::size_t(area.sheet) >= sheets_.size())
            throw WorkbookError("ссылка на несуществующий лист книги");
        // Must precede rows() and cols(), whose unsigned subtraction would wrap on reversed
        // bounds.
        if (area.last_row < area.first_row || area.last_col < area.first_col || area.last_row >= max_rows ||
            area.last_col >= max_cols)
            throw WorkbookError("неверные границы диапазона");
        if (area.rows() * area.cols() > max_range_cells)
            throw WorkbookError("диапазон слишком велик (" + std::to_string(area.rows()) + " строк, " +
                                std::to_string(area.cols()) + " граф)");
        total += area.rows() * area.cols();
    }
    if (total > max_read_cells) throw WorkbookError("диапазоны книги слишком велики (" + std::to_string(total) + " ячеек)");
    std::vector<RangeValues> out;
    out.reserve(areas.size());
    // All results are made before pointers to them are taken; later growth would leave the targets
    // dangling.
    for (const Area& area : areas) out.emplace_back(static_cast<int>(area.rows()), static_cast<int>(area.cols()));
    std::vector<bool> done(areas.size(), false);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (done[i]) continue;
        std::vector<Target> targets;
        // Gathers the remaining areas of this sheet, so fill runs once per sheet.
        for (std::size_t k = i; k < areas.size(); ++k)
            if (!done[k] && areas[k].sheet == areas[i].sheet) {
                targets.push_back({&areas[k], &out[k]});
                done[k] = true;
            }
        fill(areas[i].sheet, targets);
    }
    return out;
}

}  // namespace tesk::workbook
