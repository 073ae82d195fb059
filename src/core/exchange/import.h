// Import of a whole document from a spreadsheet workbook whose sections stand in the named ranges "razdel_NN".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "exchange/workbook.h"

namespace tesk {

inline constexpr int import_done = 64;    // the document was written
inline constexpr int import_failed = 16;  // nothing was written

// The answers of the question asked before an existing document is overwritten.
enum class Reply { Yes, No, Cancel };

// What the window asks: title "Внимание", buttons Yes, No and Cancel, the
// exclamation icon, No the default button. The user interface supplies it;
// the core never draws a dialog.
struct Question {
    std::string title;
    std::string text;
};
using YesNoCancelAsker = std::function<Reply(const Question&)>;

// The arguments of Imp_excel, named and ordered as the callers pass them.
struct ImpExcelArgs {
    int ccurrent_pr = 99;           // the caller's mode (99 or 2); it does not change the import
    std::string ccur_year;          // C(4)
    std::string cccur_reg;          // C(3)
    std::string ccur_subreg;        // C(6)
    std::string ccur_teachunit;     // C(12), "" for summary forms
    std::string ccur_form;          // C(6), padded with blanks
    std::string cplace;             // C(1)
    std::string ccur_name_of_subreg, ccur_name_of_teachunit, ccur_name_of_form;  // for the question only
    std::filesystem::path cname_of_file;  // may be empty: the user cancelled the dialog
    bool choice_form_type = false;  // false: performs; true: allforms
};

// How the run that calls the import stands: the application object's
// current_status (0 interactive, 1 batch, 9 single-chooser start), or none.
inline constexpr int no_application = -1;

struct ImportOutcome {
    int result = import_failed;  // 64 or 16
    // The outcome text ("Преобразование выполнено!", "Преобразование не
    // выполнено! …"), to be shown in the interactive run with `icon` (64
    // information, 16 stop) under the main window's caption.
    std::string message;
    int icon = 16;
    // What went wrong, in words, where there is more to say than the outcome
    // text: the batch run writes it to standard error after the message.
    std::string reason;
    // Whether the caller shows the message (only the interactive run does).
    bool show = false;
    // What a done import wrote, said after the message: the form, the
    // territory, the period and the sections ("Загружено: Форма № 76-рик,
    // Первый район, Отчетный период 2010 - 2011; разделы 1.1, 1.2, …").
    std::string loaded;

    bool done() const { return result == import_done; }
    // The message with its reason (or what was loaded), one line each: the
    // batch run's standard-error text and the window's message.
    std::string text() const {
        const std::string& more = reason.empty() ? loaded : reason;
        return more.empty() ? message : message + "\n" + more;
    }
};

// Imports the workbook as the document (year, region, district, institution,
// form, place) of `allforms` or `performs`. Every section is read and checked
// first; then the whole document is written in one transaction, overwriting
// its stored rows row by row, or nothing is written. The journals are not
// touched. In the interactive run (current_status 0) an existing document is
// overwritten only after `ask` answers Yes (without an asker: not at all).
ImportOutcome Imp_excel(const Database& db, const ImpExcelArgs& args, int current_status = no_application,
                        const YesNoCancelAsker& ask = {});

// ---- the companions of the import

// 2003 for a compound document (D0 CF 11 E0 A1 B1), 2007 for a zip package
// ("PK"), -1 for anything else or a file that cannot be read. It reads at most
// the first nine bytes, up to the first line end. `cext` does not matter.
int File_test_excel(const std::filesystem::path& cname_of_file, const std::string& cext = "XLS");

// The "connection" to a workbook: the file opened with the reader of its kind.
struct ExcelConnection {
    std::unique_ptr<workbook::Workbook> book;
    std::string error;  // why it could not be opened
    // Ranges read ahead by their names, taken by Imp_excel_razdel.
    std::map<std::string, workbook::RangeValues, std::less<>> ready;
    explicit operator bool() const { return book != nullptr; }
};
ExcelConnection open_excel(const std::filesystem::path& file, int kind);
// Reads the named ranges that the workbook defines as one area each, all in one
// pass over each sheet. When that fails, nothing is kept: each range is read on
// its own later and its own error named.
void read_ahead(ExcelConnection& lnh, const std::vector<std::string>& names);

// One range read: the driver's result `nc` (1 read, negative not read), its
// cells, and why it was not read.
struct ResultsCursor {
    int nc = -1;
    workbook::RangeValues values;
    std::string name;   // "razdel_" + section
    std::string error;
    // Rows from `second_from` on came from a second range (razdel_61 after razdel_06).
    std::string second_name;
    int second_from = -1;
};
// Reads the named range "razdel_" + crazdel; `nc` receives 1 when it was read.
void Imp_excel_razdel(ExcelConnection& lnh, const std::string& crazdel, ResultsCursor& results, int& nc);

// 1 when the range fits section `cr` of form `cf`; 0 when it was not read
// (nc below 1); 2 when its column count differs from the directory's, 3 when
// its row count does (3 when both do).
int Valid_ResultsCursor(const Database& db, const ResultsCursor& cn, int nc, const std::string& cf,
                        const std::string& cr);

// One row of the import cursor: the document key comes from the call.
struct TempRow {
    std::string razdel;       // C(2)
    std::string num_of_row;   // C(4): its position in the section's ranges
    std::vector<Figure> figures;  // data columns 1 … count_of_col of the section
};
struct TempCursor {
    std::string cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place;
    std::vector<TempRow> rows;
};

// Appends one row per row of the range, its first `count_of_col` columns as
// figures (an empty cell is 0; more than two decimals are rounded to two).
// Fails with the cell named when a cell holds no number.
Result Add_To_cTempCursor(TempCursor& cto_cursor, const ResultsCursor& cfrom_cursor, int count_of_col,
                          const std::string& crazdel);

// Writes every row of the import cursor into allforms (`allforms` true) or
// performs, in one transaction: a stored row of the same key is overwritten
// whole (figure columns past the section's count become 0), another row is
// appended; stored rows the cursor does not name stay as they are.
Result Load_Doc_From_Excel(const Database& db, const TempCursor& cfrom_cursor, bool allforms);

// Every workbook is accepted as a document: 1.
int Valid_Document();

// A figure of a cell, exact to two decimals (rounded half away from zero);
// nothing when the cell holds no number within N(16,2).
std::optional<Figure> figure_of_cell(const workbook::Cell& cell);

}  // namespace tesk
