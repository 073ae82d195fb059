// The merge engine load_import_table: one table of another copy's database merged into the same table here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "db/database.h"
#include "exchange/source.h"

namespace tesk {

// The merge modes: "svod", "summa_svod", "simple_svod" replace the stored
// rows; "add_svod", "simple_add_svod", "add_all" add to them; "per" loads a
// primary document.
bool is_add_mode(std::string_view mode);

// The target document and what is taken from the source.
struct MergeKey {
    std::string mode;
    std::string year;      // C(4): the target's year and the year of the source rows
    std::string region;    // C(3)
    std::string district;  // C(6)
    std::string unit;      // C(12), performs only
    std::string form;      // C(6) with its trailing blanks, compared exactly
    std::string place;     // C(1), compared exactly
};

// Merges the source's rows of `table` (allforms, performs, jornform or
// jorncorr, a ".dbf" ending allowed) into the running database's table under
// the target key, row by row: a stored row of the same key is overwritten
// (in an add mode with the stored figures added), another is appended, and
// stored rows the source does not name stay as they are.
//
// Which source rows: allforms of the year, form and place, summed by section
// and row over every district ("summa_svod"), over the districts of the
// target's region or, in a federal-level source, the target district's own
// rows ("svod", "add_svod", "add_all"), or the target district's rows as
// stored ("simple_svod", "simple_add_svod"); performs of the year, form and
// place of every institution, the last one of (region, district, institution)
// order prevailing; journal rows of the year, form and place, the last one of
// (region, district, place, section) order prevailing.
//
// 1 done; 0 when the source lacks the table or, for allforms and performs,
// holds no row of the selection (nothing is written then). It runs inside the
// caller's write transaction and leaves committing to it. Throws SourceError
// for a source table or value that is not this program's, DbError when the
// running database fails.
int load_import_table(const Database& db, const SourceDatabase& src, const MergeKey& key, std::string_view table);

// Merges of one table of one source, one target after another (the federal
// merge: every form of every region): the layout, the statements and the
// writer are made once for all of them. Each load is load_import_table's of
// the table for its key; the constructor throws what load_import_table
// throws before it reads a row.
class TableMerge {
public:
    TableMerge(const Database& db, const SourceDatabase& src, std::string_view table);
    ~TableMerge();
    TableMerge(const TableMerge&) = delete;
    TableMerge& operator=(const TableMerge&) = delete;

    int load(const MergeKey& key);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tesk
