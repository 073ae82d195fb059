// Section rows of the summary (allforms) and primary (performs) documents: loading and storing.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "db/grid.h"
#include "proc/context.h"

namespace tesk {

inline constexpr int allforms_figure_columns = 38;  // col_03 … col_40
inline constexpr int performs_figure_columns = 50;  // col_03 … col_52

// One row of allforms, or of a region total built from it (then the key
// columns that the grouping does not fix hold those of one summed row).
struct AllformsRow {
    std::string cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row;
    std::array<Figure, allforms_figure_columns> col{};
    // The figure of data column j (1-based); zero outside the table.
    Figure figure(int j) const { return j >= 1 && j <= allforms_figure_columns ? col[j - 1] : Figure(); }
};

struct PerformsRow {
    std::string cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel,
        num_of_row;
    std::array<Figure, performs_figure_columns> col{};
    Figure figure(int j) const { return j >= 1 && j <= performs_figure_columns ? col[j - 1] : Figure(); }
};

// One row to be written: its row code and the figures of data columns 1 … n.
// Columns past n keep their stored figures when the row exists and are zero
// when it is appended.
struct Astr {
    std::string num_of_row;
    std::vector<Figure> figures;
};

// The whole key of an allforms row, for the writer that takes it from its caller.
struct AllformsKey {
    std::string cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel;
};

struct RowName {
    std::string code_of_form, razdel, num_of_row, name_of_row;
};

// ---- loaders: rows ordered by row code; an empty result means nothing stored.
// Database failures throw DbError.

// The current section of the current document.
std::vector<AllformsRow> Load_Allforms(const Database& db, const Context& ctx);
// The current section summed over every district of the region that stores it
// (the current district plays no part; the place is compared exactly).
std::vector<AllformsRow> Load_Summary_Allforms(const Database& db, const Context& ctx);
// The same reading and summing only data columns 1 … ncols (those past it are zero).
std::vector<AllformsRow> Load_Summary_Allforms(const Database& db, const Context& ctx, int ncols);
// The same total with only the row code filled among the key columns.
std::vector<AllformsRow> Load_Sum_Allforms(const Database& db, const Context& ctx);
// Section `crazdel` of the current document.
std::vector<AllformsRow> Load_razdel(const Database& db, const Context& ctx, const std::string& crazdel);
// Section `crazdel` of form `cform`, place `cplace` for the current year, region and district.
std::vector<AllformsRow> Load_razdel1(const Database& db, const Context& ctx, const std::string& cform,
                                      const std::string& cplace, const std::string& crazdel);
// The same section for the previous reporting year, read from the previous
// year's database; no database, or one without allforms, gives nothing.
std::vector<AllformsRow> Load_razdel1_prev_data(const Database* prev_db, const Context& ctx,
                                                const std::string& cform, const std::string& cplace,
                                                const std::string& crazdel);
// Row names of the current section.
std::vector<RowName> Load_Row(const Database& db, const Context& ctx);
// pr_sum 0: the current section of the current institution's document;
// any other value: that section summed over every institution of the region.
std::vector<PerformsRow> Load_Performs1(const Database& db, const Context& ctx, int pr_sum);

// Every section of the current institution's document (pr_sum 0), or of its
// total over the region's institutions (any other value; the district plays
// no part, 38 columns as Load_Performs1 sums them), ordered by section and row code.
std::vector<PerformsRow> Load_Performs_document(const Database& db, const Context& ctx, int pr_sum);

// Every section of the current institution's document (pr_sum 0), or its
// region's total (any other value; 38 columns at most, as Load_Performs1 sums
// them), placed on the grids of its sections: section N on sections[N - 1],
// each of its own size, read from the rows whose codes are numbers as grid_of
// places them (a later row of the same place wins); the rest stays zero.
void load_performs_grids(const Database& db, const Context& ctx, int pr_sum, std::vector<Grid>& sections);

// Section `razdel` of the current document placed on a grid of nrows × ncols
// as grid_of places it, reading only those columns; nothing when no row of
// the section is stored.
std::optional<Grid> load_section_grid(const Database& db, const Context& ctx, const std::string& razdel, int nrows,
                                      int ncols);

// A section as stored: each row's code and its data columns 1 … cols, in
// row-code order (the codes as they stand, numbers or not).
struct SectionRows {
    int cols = 0;
    std::vector<std::string> codes;
    std::vector<Figure> figures;  // `cols` a row
    bool empty() const { return codes.empty(); }
    // The figure of data column j (1-based) of row k (0-based); zero past `cols`.
    Figure figure(std::size_t k, int j) const {
        return j >= 1 && j <= cols ? figures[k * static_cast<std::size_t>(cols) + static_cast<std::size_t>(j - 1)]
                                   : Figure();
    }
};
// Section `razdel` of the current document, reading data columns 1 … ncols only.
SectionRows load_section_rows(const Database& db, const Context& ctx, const std::string& razdel, int ncols);

// Whether any row of the current section of the current document is stored.
bool section_stored(const Database& db, const Context& ctx);

// Places loaded rows on a grid by their row codes: row code r fills grid row r;
// a row that is not stored stays zero, a stored row past the grid is left out.
Grid grid_of(const std::vector<AllformsRow>& rows, int nrows, int ncols);
Grid grid_of(const std::vector<PerformsRow>& rows, int nrows, int ncols);
Grid grid_of(const SectionRows& rows, int nrows, int ncols);

// ---- writers: each returns success, or failure with nothing written.

// One row of the current section of the current document.
Result Insert_Allforms(const Database& db, const Context& ctx, const Astr& astr);
// One row of the current section of the current institution's document.
Result Insert_Performs1(const Database& db, const Context& ctx, const Astr& astr);
// One row under a key that the caller gives whole.
Result Insert_Allforms_local(const Database& db, const AllformsKey& key, const Astr& astr);

// Called after each row a section writer has written (row number from 1),
// inside its transaction.
using RowWritten = std::function<void(int row)>;

// Stores every row 1 … grid.rows() of the current section, all in one
// transaction: afterwards the section is wholly this grid, or as it was.
Result Store_Allforms_section(const Database& db, const Context& ctx, const Grid& grid,
                              const RowWritten& on_row = {});
Result Store_Performs_section(const Database& db, const Context& ctx, const Grid& grid,
                              const RowWritten& on_row = {});
// Stores the section as Store_Allforms_section does and records it in the
// entry journal (Write_jornform) in the same transaction: both or neither.
Result Store_Allforms_section_and_jornform(const Database& db, const Context& ctx, const Grid& grid);
// Stores every row of every section of the current institution's document
// (section N is sections[N - 1]) in one transaction: afterwards the document
// is wholly these grids, or as it was.
Result Store_Performs_document(const Database& db, const Context& ctx, const std::vector<Grid>& sections);
// The same for the current district's summary document, recording every
// section in the entry journal within the same transaction.
Result Store_Allforms_document(const Database& db, const Context& ctx, const std::vector<Grid>& sections);

// ---- the saved document context
SavedContext Save_cst_MyApp(const Context& ctx);
void Restore_cst_MyApp(Context& ctx, const SavedContext& saved);

// Whether every code of the key and the row code has its stored width.
Result check_allforms_key(const AllformsKey& key, const std::string& num_of_row = "0001");

// Writes one allforms row inside the caller's transaction (used by the section
// and document writers of the library).
void write_allforms_row(const Database& db, const AllformsKey& key, const Astr& astr);

}  // namespace tesk
