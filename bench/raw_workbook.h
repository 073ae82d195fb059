// The baselines' reader of named ranges of an .xlsx: libzip and pugixml, the parts the
// ranges need, every cell of their sheets looked at, only the cells inside kept.
#pragma once

#include <zip.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/workbook.h"

namespace tesk::bench::raw_xlsx {

namespace fs = std::filesystem;

using workbook::Cell;
using workbook::RangeValues;

// An absent part gives an empty string. Parsed, that yields an empty document, whose child lookups
// return null nodes, so the loops over them simply do not run.
inline std::string unzip(zip_t* z, const std::string& name) {
    zip_stat_t st;
    if (zip_stat(z, name.c_str(), 0, &st) != 0) return {};
    std::string data(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen(z, name.c_str(), 0);
    zip_fread(f, data.data(), data.size());
    zip_fclose(f);
    return data;
}

// Besides the defaults, it keeps whitespace that is an element's sole content, so a string of one
// space is not lost. load_buffer copies its input, so a temporary string may be passed.
inline void parse(pugi::xml_document& doc, const std::string& data) {
    doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// "B3" or "$B$3": 0-based row and column.
inline void cell_ref(const char* s, std::uint32_t& row, std::uint32_t& col) {
    col = 0;
    if (*s == '$') ++s;
    // Letters count as digits 1 to 26 in base 26: "AA" gives 1 * 26 + 1 = 27, which becomes column
    // 26 after the decrement below.
    for (; *s >= 'A' && *s <= 'Z'; ++s) col = col * 26 + std::uint32_t(*s - 'A' + 1);
    if (*s == '$') ++s;
    row = 0;
    for (; *s >= '0' && *s <= '9'; ++s) row = row * 10 + std::uint32_t(*s - '0');
    --row;
    --col;
}

// A block of cells with both corners included and counted from 0; `sheet` indexes sheet_names and
// sheet_parts alike.
struct Range {
    std::size_t sheet = 0;
    std::uint32_t r0 = 0, c0 = 0, r1 = 0, c1 = 0;
};

// The text of a shared or inline string item: its <t>, or the first <t> of each run.
inline std::string item_text(pugi::xml_node si) {
    if (auto t = si.child("t")) return t.text().get();
    // Rich text is split into runs, joined here without separators: "ab" and "c" give "abc".
    std::string out;
    for (auto r : si.children("r")) out += r.child("t").text().get();
    return out;
}

// The cells of the named ranges (each "'Sheet'!$C$3:$K$22"), in the order of `names`.
inline std::vector<RangeValues> read(const fs::path& file, const std::vector<std::string>& names) {
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
    pugi::xml_document rels, wb, wbrels, sst;
    // The workbook part is found through the package relationships, since its name is not fixed.
    // The type is matched by its ending because the strict and transitional forms of the standard
    // begin it differently.
    parse(rels, unzip(z, "_rels/.rels"));
    std::string book_part;
    for (auto r : rels.child("Relationships").children("Relationship"))
        if (std::string_view(r.attribute("Type").value()).ends_with("/officeDocument")) book_part = r.attribute("Target").value();
    parse(wb, unzip(z, book_part));
    // For "xl/workbook.xml" the base is "xl/", and the relationships are read from
    // "xl/_rels/workbook.xml.rels". Without a slash, npos + 1 wraps to 0 and the base is empty.
    const std::string base = book_part.substr(0, book_part.rfind('/') + 1);
    parse(wbrels, unzip(z, base + "_rels/" + book_part.substr(base.size()) + ".rels"));
    std::vector<std::pair<std::string, std::string>> targets;  // id, part
    std::string shared_part;
    for (auto r : wbrels.child("Relationships").children("Relationship")) {
        targets.emplace_back(r.attribute("Id").value(), base + r.attribute("Target").value());
        if (std::string_view(r.attribute("Type").value()).ends_with("/sharedStrings")) shared_part = targets.back().second;
    }
    // Parallel lists: a sheet's name and its part share one index, so each sheet's id has to match
    // exactly one target.
    std::vector<std::string> sheet_names, sheet_parts;
    for (auto sh : wb.child("workbook").child("sheets").children("sheet")) {
        sheet_names.emplace_back(sh.attribute("name").value());
        for (const auto& [id, part] : targets)
            if (id == sh.attribute("r:id").value()) sheet_parts.push_back(part);
    }
    std::vector<Range> ranges;
    for (const std::string& name : names) {
        for (auto d : wb.child("workbook").child("definedNames").children("definedName")) {
            // Names with a localSheetId belong to one sheet and are passed over; the same name may
            // also exist for the whole workbook.
            if (name != d.attribute("name").value() || d.attribute("localSheetId")) continue;
            std::string ref = d.text().get();
            // The last "!" is the separator, as a quoted sheet name may contain one itself.
            auto bang = ref.rfind('!');
            std::string sheet = ref.substr(0, bang);
            if (sheet.front() == '\'') sheet = sheet.substr(1, sheet.size() - 2);
            Range r;
            for (std::size_t k = 0; k < sheet_names.size(); ++k)
                if (sheet_names[k] == sheet) r.sheet = k;
            auto colon = ref.find(':', bang);
            // "$C$3:$K$22" becomes rows 2 to 21 and columns 2 to 10, which makes a result of 20 by
            // 9 cells below.
            cell_ref(ref.c_str() + bang + 1, r.r0, r.c0);
            cell_ref(ref.c_str() + colon + 1, r.r1, r.c1);
            ranges.push_back(r);
        }
    }
    parse(sst, unzip(z, shared_part));
    // Cells refer to these strings by position, so an empty item must keep its place too.
    std::vector<std::string> shared;
    for (auto si : sst.child("sst").children("si")) shared.push_back(item_text(si));

    std::vector<RangeValues> out;
    for (const Range& r : ranges) out.emplace_back(int(r.r1 - r.r0 + 1), int(r.c1 - r.c0 + 1));
    // Each sheet is unpacked and parsed once; that pass fills every range lying on it, not just
    // the one that led to it.
    std::vector<bool> done(sheet_parts.size(), false);
    for (const Range& first : ranges) {
        if (done[first.sheet]) continue;
        done[first.sheet] = true;
        pugi::xml_document doc;
        parse(doc, unzip(z, sheet_parts[first.sheet]));
        for (auto row : doc.child("worksheet").child("sheetData").children("row"))
            for (auto c : row.children("c")) {
                std::uint32_t rr = 0, cc = 0;
                cell_ref(c.attribute("r").value(), rr, cc);
                Cell* into[17];
                std::size_t n = 0;
                // Ranges may overlap, so one cell can have several destinations.
                for (std::size_t k = 0; k < ranges.size(); ++k) {
                    const Range& g = ranges[k];
                    if (g.sheet == first.sheet && rr >= g.r0 && rr <= g.r1 && cc >= g.c0 && cc <= g.c1)
                        into[n++] = &out[k].at(int(rr - g.r0), int(cc - g.c0));
                }
                // Leaves before the value is decoded, so cells outside the ranges cost only the
                // position test.
                if (!n) continue;
                Cell cell;
                const std::string_view t = c.attribute("t").value();
                auto v = c.child("v");
                const char* text = v.text().get();
                // Tested before the check for a missing value, because an inline string keeps its
                // text in another element. Any other cell without a value keeps the default Cell.
                if (t == "inlineStr") {
                    cell.kind = Cell::Kind::Text;
                    cell.text = item_text(c.child("is"));
                } else if (!v) {
                } else if (t == "s") {
                    // The value is an index, not the text: "3" means the fourth shared string.
                    std::size_t k = 0;
                    std::from_chars(text, text + std::strlen(text), k);
                    cell.kind = Cell::Kind::Text;
                    cell.text = shared[k];
                } else if (t == "str" || t == "e") {
                    cell.kind = t == "e" ? Cell::Kind::Error : Cell::Kind::Text;
                    cell.text = text;
                } else if (t == "b") {
                    cell.kind = Cell::Kind::Boolean;
                    cell.number = text[0] == '1' && !text[1];
                } else {
                    const char* end = text + std::strlen(text);
                    // A number must use up the whole text: "12.5" is a number, "12abc" stays text.
                    // The second test keeps an empty value from passing as one.
                    if (std::from_chars(text, end, cell.number).ptr == end && end != text) {
                        cell.kind = Cell::Kind::Number;
                    } else {
                        cell.kind = Cell::Kind::Text;
                        cell.text = text;
                    }
                }
                // Copies go to all destinations but the last, which takes the cell by move; with a
                // single destination nothing is copied.
                for (std::size_t k = 0; k + 1 < n; ++k) *into[k] = cell;
                *into[n - 1] = std::move(cell);
            }
    }
    // Closes the archive without writing anything back.
    zip_discard(z);
    return out;
}

}  // namespace tesk::bench::raw_xlsx
