/*
 * Joins the listed districts with val1 of c1 and with the added cells by nested loops that hand
 * each finished row straight to the file writer. open loads the districts and their val1, add
 * sorts a cell's rows into those that pair and those that do not, and save walks both for the
 * first cells asked for, so a cell has to be added before a save that counts it. One row buffer
 * and one going flag pass through the whole walk; once put answers false, the flag stops every
 * level.
 */
#include "dev/full_list.h"

#include <algorithm>
#include <tuple>

#include "dev/table_values.h"
#include "util/input_file.h"

namespace tesk::dev {

Result FullList::open(Run& run, std::optional<FullList>& out) {
    const std::filesystem::path file = table_file(run.folders.work, "c1");
    if (!stands_at(file))
        return Result::failure("Нет результата c1 (нет файла " + file.string() + "): сначала запустите vibor25102001_3.");
    const auto unread = [](const std::string& why) { return Result::failure("Результат c1 не прочитан: " + why + "."); };
    std::string why;
    auto c1 = TableRows::open(file, why);
    if (!c1) return unread(why);
    const int code = c1->column("num_of_subreg"), val1 = c1->column("val1");
    if (code < 0 || val1 < 0)
        return Result::failure("В результате c1 нет полей num_of_subreg и val1: запустите vibor25102001_3 снова.");
    FullList list;
    Statement st = run.db.prepare(
        "SELECT num_of_area, num_of_subreg, name_of_subreg FROM subreg WHERE num_of_region = '000' AND deleted = 0 "
        "ORDER BY rowid");
    list.districts_ = run.read("subreg", {"num_of_area", "num_of_subreg", "name_of_subreg"}, st);
    for (const auto& row : list.districts_.rows) {
        if (!is_empty(row[1])) list.listed_.insert(row[1]);
        // Creates an empty list for the district. The presence of a key therefore means "listed",
        // and a list still empty after c1 is read means that c1 had no row for it.
        if (const auto* d = std::get_if<std::string>(&row[1])) list.val1_of_[*d];
    }
    const KnownCodes known = known_codes(run.db);
    RowCheck check(c1->columns(), known, {"val1"});
    for (std::vector<Value> row; c1->next(row);) {
        ++run.report.read;
        if (std::string p = check.problem(row); !p.empty())
            return Result::failure("В строке " + std::to_string(c1->line()) + " таблицы " + file.string() + " " + p + ".");
        // The check leaves the district a text and val1 a figure or nothing.
        const auto it = list.val1_of_.find(std::get<std::string>(row[static_cast<std::size_t>(code)]));
        if (it == list.val1_of_.end()) continue;
        const auto* f = std::get_if<Figure>(&row[static_cast<std::size_t>(val1)]);
        // An empty val1 is kept as a marker, not dropped: a district whose c1 rows hold 5.00 and
        // an empty val1 gets two rows in each step.
        it->second.push_back(f ? f->hundredths() : no_val1);
    }
    // The loop also ends when reading breaks off, so the reason is looked at before the list is
    // handed out; out is set only on full success.
    if (!c1->why().empty()) return unread(c1->why());
    out = std::move(list);
    return {};
}

void FullList::add(ResultSet cell) {
    Cell c{std::move(cell), {}, {}};
    for (std::size_t i = 0; i < c.set.rows.size(); ++i) {
        const Value& code = c.set.rows[i][0];
        // Only row numbers are stored; the values stay in c.set. An empty code is never in
        // listed_, so its row goes to alone.
        if (listed_.count(code))
            c.of_district[code].push_back(i);
        else
            c.alone.push_back(i);
    }
    cells_.push_back(std::move(c));
}

// The rows of one district: each val1 of it (or none), paired with the cells.
void FullList::rows_of(std::size_t district, std::size_t cells, const More& more, std::vector<Value>& row,
                       const PutRow& put, bool& going) const {
    const std::vector<Value>& d = districts_.rows[district];
    // Stands in for a missing or empty list, so that a district without val1 still passes through
    // the loop once.
    static const std::vector<std::int64_t> none{no_val1};
    const auto* code = std::get_if<std::string>(&d[1]);
    const auto it = code ? val1_of_.find(*code) : val1_of_.end();
    row.assign(d.begin(), d.begin() + 3);
    for (std::int64_t v : it == val1_of_.end() || it->second.empty() ? none : it->second) {
        if (!going) return;
        // Cuts the buffer back to area, code and name before the next val1 is appended.
        row.resize(3);
        if (v == no_val1)
            row.emplace_back();
        else
            row.emplace_back(Figure::from_hundredths(v));
        pair_on(0, cells, d[1], more, row, put, going);
    }
}

// The row so far with each of its district's rows of the cell (or an empty value), then the next cells.
void FullList::pair_on(std::size_t cell, std::size_t cells, const Value& code, const More& more,
                       std::vector<Value>& row, const PutRow& put, bool& going) const {
    if (!going) return;
    if (cell == cells) {
        // more.add may lengthen the row, so its length is noted first and restored after put. Each
        // level leaves the buffer as long as it found it.
        const std::size_t at = row.size();
        if (more.add) more.add(row);
        going = put(row);
        row.resize(at);
        return;
    }
    const Cell& c = cells_[cell];
    const auto it = c.of_district.find(code);
    const std::size_t at = row.size();
    if (it == c.of_district.end()) {
        row.emplace_back();
        pair_on(cell + 1, cells, code, more, row, put, going);
    } else {
        // The numbers of rows multiply: two val1, three rows in the first cell and none in the
        // second give 2 × 3 × 1 = 6 rows.
        for (std::size_t i : it->second) {
            row.resize(at);
            row.push_back(c.set.rows[i][1]);
            pair_on(cell + 1, cells, code, more, row, put, going);
        }
    }
    row.resize(at);
}

void FullList::save(Run& run, const std::string& name, std::size_t cells, bool ordered, const More& more) const {
    std::vector<std::string> columns{"num_of_area", "num_of_subreg", "name_of_subreg", "val1"};
    for (std::size_t k = 0; k < cells; ++k) columns.push_back(cells_[k].set.columns[1]);
    columns.insert(columns.end(), more.columns.begin(), more.columns.end());
    // The districts in their order, then the rows of the cells that pair with
    // none of them, each cell's in turn: these have no area or name, and an
    // ordered step sorts them as one block.
    static const Value empty;
    // Holds pointers, so that sorting moves no values; they stay valid because districts_ does not
    // change during save.
    struct Group {
        const Value* area;
        const Value* name;
        std::size_t district;  // the block of the cells' other rows past the districts
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < districts_.rows.size(); ++i)
        groups.push_back({&districts_.rows[i][0], &districts_.rows[i][2], i});
    // A district number one past the last marks the block of unpaired rows; the writing loop tells
    // it by that.
    groups.push_back({&empty, &empty, districts_.rows.size()});
    if (ordered)
        std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
            return std::tie(*a.area, *a.name) < std::tie(*b.area, *b.name);
        });
    run.save(name, columns, run.folders.work, [&](const PutRow& put) {
        bool going = true;
        std::vector<Value> row;
        for (const Group& g : groups) {
            if (g.district < districts_.rows.size()) {
                rows_of(g.district, cells, more, row, put, going);
                continue;
            }
            for (std::size_t k = 0; k < cells && going; ++k)
                for (std::size_t i : cells_[k].alone) {
                    // Starts from empty values each time, which also drops the columns more.add
                    // put on the row before. With three cells, the second one's value (k = 1)
                    // lands at index 5 of 7.
                    row.assign(4 + cells, Value());
                    row[4 + k] = cells_[k].set.rows[i][1];
                    if (more.add) more.add(row);
                    if (!(going = put(row))) break;
                }
        }
    });
}

}  // namespace tesk::dev
