#include "exchange/workbook.h"

namespace tesk::workbook {

void append_utf8(std::string& out, char32_t cp) {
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
        if (n.scope < 0) return &n;
        local = &n;
        ++locals;
    }
    return locals == 1 ? local : nullptr;
}

RangeValues Workbook::read(const Area& area) {
    if (area.sheet < 0 || std::size_t(area.sheet) >= sheets_.size())
        throw WorkbookError("ссылка на несуществующий лист книги");
    if (area.last_row < area.first_row || area.last_col < area.first_col || area.last_row >= max_rows ||
        area.last_col >= max_cols)
        throw WorkbookError("неверные границы диапазона");
    if (area.rows() * area.cols() > max_range_cells)
        throw WorkbookError("диапазон слишком велик (" + std::to_string(area.rows()) + " строк, " +
                            std::to_string(area.cols()) + " граф)");
    RangeValues out(static_cast<int>(area.rows()), static_cast<int>(area.cols()));
    fill(area, out);
    return out;
}

}  // namespace tesk::workbook
