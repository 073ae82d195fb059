// The rebuild of one district's summary documents: the zeroed target documents, the postings into them and what could not be posted.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "db/grid.h"
#include "proc/rows.h"
#include "transfer/unit.h"

namespace tesk::transfer {

// One stored row of an institution's primary document.
struct SourceRow {
    int section = 0;  // razdel as a number
    int row = 0;      // num_of_row as a number
    std::array<Figure, performs_figure_columns> col{};
    // The figure of field col_<field> (3 … 52); zero outside.
    Figure f(int field) const {
        return field >= 3 && field < 3 + performs_figure_columns ? col[static_cast<std::size_t>(field - 3)] : Figure();
    }
};

// What a run reads of the directories, once: the sizes of every form's
// sections (razdel), the Д-7 rows of the languages (list_lang.pr_d7) and the
// kind numbers of the 1-ДО institution types (list_do.pr_num).
struct Directories {
    struct Size {
        int rows = 0, cols = 0;
    };
    std::map<std::string, std::vector<Size>, std::less<>> sections;  // by form code, section 1 first
    std::map<std::string, int, std::less<>> d7_row;                   // by language code; 0: no row
    std::map<std::string, int, std::less<>> do_kind;                  // by type code; 0: no number

    static Directories read(const Database& db);
    // 0 for a form or section the directory lacks.
    int rows(std::string_view form, int section) const;
    int cols(std::string_view form, int section) const;
    int count_of_razdel(std::string_view form) const;
    // The rows of all the form's sections.
    int rows_of_form(std::string_view form) const;
};

// The counters through which one program of an institution hands a figure to
// a later program of the same institution. They start at 0 for every institution.
struct Counters {
    Figure do1pr;       // 1-ДО: s02 r01 c05 + s03 r01 c04
    Figure vosp;        // 1-ОД: s02 r10 c03
    Figure class_;      // ОШ-1: s04 r15 c03 of a general school
    Figure pupil;       // ОШ-1: s04 r15 c04 of a general school
    Figure pupil_d9;    // ОШ-1: s04 r15 c04 of any other school
    Figure pupil_osh5;  // ОШ-5: s03 r07 c08
};

// A posting that found no cell: the target document, section, row or column
// does not exist, or the institution's code names no target row (row 0).
struct Unmatched {
    std::string district;
    std::string num_of_unit, name_of_unit;
    std::string form, place;
    int section = 0, row = 0, field = 0;
    Figure value;
};

// A summary document of the district as the rebuild fills it: every row of
// every section, starting at zero.
struct TargetDocument {
    std::string form;   // six characters
    std::string place;  // one character
    std::vector<Grid> sections;
};

class DistrictRun {
public:
    DistrictRun(const Directories& dirs, std::string year, std::string region, std::string district);

    const Directories& dirs() const { return dirs_; }
    const std::string& year() const { return year_; }
    const std::string& region() const { return region_; }
    const std::string& district() const { return district_; }

    // Adds the zeroed document of a form (its sections from the directory).
    void add_document(std::string_view form, std::string_view place);
    const std::vector<TargetDocument>& documents() const { return documents_; }

    // Adds v to field col_<field> of row `row` of section `section` of the
    // document (form and place compared at their stored widths). A posting
    // that finds no cell is recorded as not posted, unless v is 0.
    void post(std::string_view form, std::string_view place, int section, int row, int field, Figure v);

    // The institution whose programs run: postings that find no cell are recorded under it.
    void begin_unit(const Unit& unit);
    Counters counters;
    const std::vector<Unmatched>& not_posted() const { return not_posted_; }

private:
    const Directories& dirs_;
    std::string year_, region_, district_;
    std::vector<TargetDocument> documents_;
    std::size_t last_ = 0;
    const Unit* unit_ = nullptr;
    std::vector<Unmatched> not_posted_;
};

// Writes every row of every target document of the rebuild, with its
// figures, into allforms inside the caller's transaction: an existing row is
// overwritten in the section's columns, a missing one appended; rows past a
// section's row count are left alone. Throws DbError.
void write_documents(const Database& db, const DistrictRun& run);

// One call of a transfer program: the institution, its rows (cRecordSet) and the district's rebuild.
struct Call {
    DistrictRun& run;
    const Unit& unit;
    std::span<const SourceRow> rows;
    std::string source_form;  // the primary form's code, six characters
    std::string place;        // the place of the institution's postings: the last character of pr_owner

    // Adds v at the call's place.
    void post(std::string_view form, int section, int row, int field, Figure v) const {
        run.post(form, place, section, row, field, v);
    }
    // The stored row of this call, or nullptr.
    const SourceRow* find(int section, int row) const;
    // A figure of this call's rows; zero when the row is not among them.
    Figure cell(int section, int row, int field) const;
    // The number of figure columns of a section of the source form.
    int source_cols(int section) const { return run.dirs().cols(source_form, section); }
    Counters& counters() const { return run.counters; }
};

inline Figure one() { return Figure::from_whole(1); }
inline Figure presence(Figure v) { return v.is_zero() ? Figure() : one(); }
inline bool positive(Figure v) { return v > Figure(); }
// The value for an institution outside a town, 0 for a town institution.
inline Figure rural_part(const Unit& u, Figure v) { return town(u) ? Figure() : v; }
// Column (or row) a for a town institution, b otherwise.
inline int town_or(const Unit& u, int a, int b) { return town(u) ? a : b; }

}  // namespace tesk::transfer
