#include "office/uno_table_fit.h"

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/IndexOutOfBoundsException.hpp>
#include <com/sun/star/table/TableBorderDistances.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/HoriOrientation.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "office/text_width.h"
#include "office/uno_layout.h"
#include "office/uno_support.h"

namespace tesk::office::uno {

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Properties read together in one call where the object allows it, by name.
std::map<std::string, Any> read_properties(const Reference<css::uno::XInterface>& target, std::vector<const char*> names) {
    std::sort(names.begin(), names.end(), [](const char* a, const char* b) { return std::string_view(a) < b; });
    Sequence<OUString> list(static_cast<sal_Int32>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) list.getArray()[i] = OUString::createFromAscii(names[i]);
    std::map<std::string, Any> values;
    Reference<css::beans::XMultiPropertySet> m(target, UNO_QUERY);
    if (m.is()) {
        const Sequence<Any> got = m->getPropertyValues(list);
        for (sal_Int32 i = 0; i < got.getLength() && i < list.getLength(); ++i) values[names[static_cast<std::size_t>(i)]] = got[i];
        return values;
    }
    Reference<css::beans::XPropertySet> ps(target, UNO_QUERY_THROW);
    for (std::size_t i = 0; i < names.size(); ++i) values[names[i]] = ps->getPropertyValue(list[static_cast<sal_Int32>(i)]);
    return values;
}

// The font of a cell's text, as the fitting needs it.
struct Font {
    float height = 0;
    bool bold = false;
};

// The font of a cell range or a text cursor; none where the cells' fonts differ.
std::optional<Font> font_of(const Reference<css::uno::XInterface>& target) {
    std::map<std::string, Any> values = read_properties(target, {"CharHeight", "CharWeight"});
    Font f;
    float weight = 0;
    if (!(values["CharHeight"] >>= f.height) || !(values["CharWeight"] >>= weight) || f.height <= 0) return std::nullopt;
    f.bold = weight > css::awt::FontWeight::NORMAL;
    return f;
}

// The fonts of the cells at `at` (0-based column, row): the font of their
// smallest rectangle where its cells share it, else of each half of it,
// halved again as long as they differ. A cell whose text mixes fonts takes
// that of its first character.
void read_fonts(const Reference<css::table::XCellRange>& all, const std::vector<std::pair<int, int>>& at,
                std::vector<std::size_t> items, std::map<std::size_t, Font>& fonts) {
    int c1 = at[items[0]].first, c2 = c1, r1 = at[items[0]].second, r2 = r1;
    for (std::size_t i : items) {
        c1 = std::min(c1, at[i].first);
        c2 = std::max(c2, at[i].first);
        r1 = std::min(r1, at[i].second);
        r2 = std::max(r2, at[i].second);
    }
    // A rectangle over merged cells is no range of the table.
    Reference<css::table::XCellRange> range;
    try {
        range = all->getCellRangeByPosition(c1, r1, c2, r2);
    } catch (const css::lang::IndexOutOfBoundsException&) {
    }
    std::optional<Font> f;
    if (Reference<css::beans::XPropertySet>(range, UNO_QUERY).is()) f = font_of(range);
    if (!f && c1 == c2 && r1 == r2) {
        Reference<css::text::XText> text(all->getCellByPosition(c1, r1), UNO_QUERY);
        if (text.is()) f = font_of(text->createTextCursor());
    }
    if (f) {
        for (std::size_t i : items) fonts[i] = *f;
        return;
    }
    if (c1 == c2 && r1 == r2) return;
    const bool by_rows = r2 - r1 >= c2 - c1;
    const int middle = by_rows ? (r1 + r2) / 2 : (c1 + c2) / 2;
    std::vector<std::size_t> first, second;
    for (std::size_t i : items) ((by_rows ? at[i].second : at[i].first) <= middle ? first : second).push_back(i);
    read_fonts(all, at, first, fonts);
    read_fonts(all, at, second, fonts);
}

// The widths of the cells of a table's rows, in hundredths of a millimetre:
// the table's columns for a row of as many cells as the table has columns,
// the row's own for a row of merged cells; none for a cell split in two.
class CellWidths {
public:
    CellWidths(const Reference<css::lang::XComponent>& doc, const Reference<css::text::XTextTable>& table)
        : table_(table) {
        std::map<std::string, Any> v =
            read_properties(table, {"HoriOrient", "LeftMargin", "RightMargin", "TableBorderDistances",
                                    "TableColumnRelativeSum", "TableColumnSeparators", "Width"});
        sal_Int16 orient = 0;
        sal_Int32 left = 0, right = 0;
        v["HoriOrient"] >>= orient;
        v["LeftMargin"] >>= left;
        v["RightMargin"] >>= right;
        css::table::TableBorderDistances d;
        if (v["TableBorderDistances"] >>= d) padding_ = d.LeftDistance + d.RightDistance;
        v["TableColumnRelativeSum"] >>= sum_;
        v["TableColumnSeparators"] >>= table_seps_;
        v["Width"] >>= width_;
        // A table across the text is as wide as the text; the office gives a
        // table it has not laid out yet a width of its own.
        if (orient == css::text::HoriOrientation::FULL)
            width_ = std::min<sal_Int32>(width_, text_area_width(doc) - left - right);
        // The cells of each row, by their names ("B3"; "B3.1.2" a part of a split cell).
        for (const OUString& name : table->getCellNames()) {
            const std::string n = utf8(name);
            const std::size_t digits = n.find_first_of("0123456789");
            if (digits == 0 || digits == std::string::npos) continue;
            const int row = std::atoi(n.c_str() + digits) - 1;
            if (n.find('.') != std::string::npos)
                split_.insert(row);
            else
                ++cells_[row];
        }
    }

    // Whether row `row` (0-based) has the table's columns.
    bool regular(int row) { return !split_.count(row) && cells_[row] == table_seps_.getLength() + 1; }

    // The width of cell `col` of row `row` (0-based) that its text may take; 0 when unknown.
    long text_room(int row, int col) {
        if (split_.count(row)) return 0;
        const Sequence<css::text::TableColumnSeparator>* seps = &table_seps_;
        if (!regular(row)) {
            auto it = row_seps_.find(row);
            if (it == row_seps_.end()) {
                Sequence<css::text::TableColumnSeparator> s;
                Reference<css::beans::XPropertySet> r(table_->getRows()->getByIndex(row), UNO_QUERY_THROW);
                r->getPropertyValue(OUString("TableColumnSeparators")) >>= s;
                it = row_seps_.emplace(row, s).first;
            }
            seps = &it->second;
        }
        const sal_Int32 n = seps->getLength();
        if (sum_ <= 0 || width_ <= 0 || col > n) return 0;
        const long from = col == 0 ? 0 : (*seps)[col - 1].Position, to = col == n ? sum_ : (*seps)[col].Position;
        return (to - from) * static_cast<long>(width_) / sum_ - padding_ - table_cell_lines;
    }

private:
    Reference<css::text::XTextTable> table_;
    sal_Int32 width_ = 0;
    sal_Int16 sum_ = 0;
    long padding_ = 0;
    Sequence<css::text::TableColumnSeparator> table_seps_;
    std::map<int, int> cells_;  // row -> its cells
    std::set<int> split_;       // rows of split cells
    std::map<int, Sequence<css::text::TableColumnSeparator>> row_seps_;
};

}  // namespace

void fit_cells_on_one_line(const Reference<css::lang::XComponent>& doc, const Reference<css::text::XTextTable>& table,
                           const std::vector<TableText>& cells) {
    std::vector<std::size_t> items;
    std::vector<std::pair<int, int>> at;
    for (const TableText& c : cells) {
        at.emplace_back(c.col - 1, c.row - 1);
        if (!c.text.empty()) items.push_back(at.size() - 1);
    }
    if (items.empty()) return;
    Reference<css::table::XCellRange> all(table, UNO_QUERY_THROW);
    CellWidths widths(doc, table);
    std::map<std::size_t, Font> fonts;
    read_fonts(all, at, items, fonts);
    // The heights to set, by column and row (0-based); the cells of a column
    // one under another that take the same height are set together where
    // their rows have the table's columns (a rectangle over merged cells
    // takes in others).
    std::map<std::pair<int, int>, float> smaller;
    for (const auto& [i, font] : fonts) {
        const long room = widths.text_room(at[i].second, at[i].first);
        const double ems = text_ems(cells[i].text, font.bold);
        if (room <= 0 || ems <= 0 || text_width(cells[i].text, font.height, font.bold) <= room) continue;
        // The largest height in half points at which it fits: the Word formats
        // the printed documents are saved in keep no finer heights.
        const double points = std::floor(2 * static_cast<double>(room) / (ems * hmm_per_point)) / 2;
        smaller[at[i]] = static_cast<float>(std::max(points, 1.0));
    }
    for (auto it = smaller.begin(); it != smaller.end();) {
        auto end = std::next(it);
        int last = it->first.second;
        while (end != smaller.end() && end->first.first == it->first.first && end->first.second == last + 1 &&
               end->second == it->second && widths.regular(last) && widths.regular(last + 1))
            last = (end++)->first.second;
        Reference<css::beans::XPropertySet> range(
            all->getCellRangeByPosition(it->first.first, it->first.second, it->first.first, last), UNO_QUERY_THROW);
        range->setPropertyValue(OUString("CharHeight"), Any(it->second));
        it = end;
    }
}

double cells_char_height(const Reference<css::text::XTextTable>& table, int row, int col, int rows, int cols) {
    Reference<css::table::XCellRange> all(table, UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> ps(all->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2),
                                           UNO_QUERY_THROW);
    float height = 0;
    return (ps->getPropertyValue(OUString("CharHeight")) >>= height) ? height : 0;
}

}  // namespace tesk::office::uno
