// The office layer: what the system asks of a spreadsheet and a word processor,
// independent of the office program that does it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "office/figure_text.h"

namespace tesk::office {

// A failure the user can be told about as it stands: a missing template, a
// wrong sheet password, a file the office cannot read or write.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The password given for a protected sheet is not its password.
class WrongPassword : public Error {
public:
    using Error::Error;
};

// The value of one cell. Figures are written as numbers at their full value.
struct Cell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    Figure number;
    std::string text;

    static Cell empty() { return {}; }
    static Cell of(Figure f) { return {Kind::Number, f, {}}; }
    static Cell of(std::string s) { return {Kind::Text, {}, std::move(s)}; }
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells, row by row; positions count from 1.
class Block {
public:
    Block() = default;
    Block(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    Cell& at(int r, int c) { return cells_[index(r, c)]; }
    const Cell& at(int r, int c) const { return cells_[index(r, c)]; }

private:
    std::size_t index(int r, int c) const { return static_cast<std::size_t>((r - 1) * cols_ + (c - 1)); }
    int rows_ = 0, cols_ = 0;
    std::vector<Cell> cells_;
};

// The texts of a block's cells, row by row, for a text document: a text as it
// stands, an empty cell empty, a figure as figure_text writes it in the notation.
std::vector<std::vector<std::string>> texts_of(const Block& cells, const Notation& notation = {});

// Xlt and Dot are the templates of the spreadsheet and of the word processor;
// Pdf is the printed look of either.
enum class Format { Xls, Xlsx, Ods, Xlt, Doc, Docx, Odt, Dot, Pdf };
// The format a file name's extension stands for (".xls" when unknown).
Format format_of(const std::filesystem::path& file);

// Lengths in hundredths of a millimetre, as the office measures a page.
struct Rect {
    long x = 0, y = 0, width = 0, height = 0;
};
inline constexpr double hmm_per_point = 2540.0 / 72.0;

// A PNG picture placed on a sheet at a cell: its top-left corner at the cell's
// top-left corner moved by (dx, dy), anchored to the cell.
struct Picture {
    std::vector<unsigned char> png;
    int row = 1, col = 1;
    long dx = 0, dy = 0, width = 0, height = 0;
};

// How a rectangle of cells (or of a table's cells) looks; what is left at its
// default stays as it is.
struct CellStyle {
    enum class Align { Keep, Left, Center, Right };
    double font_size = 0;  // points; 0 keeps it
    bool bold = false;
    Align align = Align::Keep;
    bool vcenter = false;  // centred between top and bottom
    bool wrap = false;     // words wrap inside the cell
    bool shrink = false;   // what does not fit the cell is shown smaller, never cut
    bool borders = false;  // thin lines round every cell of the rectangle
    // A number format code in the spreadsheet files' notation: "." before the
    // decimals, "," between digit groups ("#,##0.##"), whatever the office's
    // language; it shows figures in the office's notation. "" keeps it.
    std::string number_format;
};
// The number format of figures, in that notation: digit groups, a whole
// figure without decimals, one with hundredths with the decimals it has.
inline constexpr const char* figures_number_format = "#,##0.##";

// The printed page of a sheet or document: A4, margins of 1 cm, no header; a
// foot only where a sheet asks for one.
struct PageSetup {
    bool landscape = false;
    int pages_wide = 1;  // the sheet's width scaled to this many pages (0: as it is)
    int pages_tall = 0;  // its height to this many (0: as many as it takes)
    int scale = 0;       // with neither fitted: the sheet printed at this percent (0: 100)
    int title_row_first = 0, title_row_last = 0;  // rows printed on every page (0: none)
    int title_col_first = 0, title_col_last = 0;  // columns printed on every page (0: none)
    // Sheets: the columns that begin a new page across, in place of the breaks
    // the sheet had (the office adds its own only where a page is too narrow).
    std::vector<int> page_break_cols{};
    // Sheets: the foot of every page, "" for none: this text at the left,
    // `foot_middle` and the sheet's name in the middle ("Первый район — Раздел
    // 1"; the name alone where it is "") and "Стр. N из M" at the right, where N
    // is the page's number among all the pages of the document and M their
    // count. The middle stays whole between the two, at a smaller size or over
    // lines where it needs (office/foot_fit.h).
    std::string foot{};
    std::string foot_middle{};
};
// The width an A4 page holds between its margins, in hundredths of a millimetre.
inline constexpr long page_width_portrait = 19000, page_width_landscape = 27700;
// How far the text of a made table's cell stands from the cell's side lines,
// and the width those lines take, with a little room.
inline constexpr long table_cell_padding = 50, table_cell_lines = 40;

// A picture found on a sheet: where it stands and its image as PNG.
struct PlacedPicture {
    Rect rect;
    std::vector<unsigned char> png;
};

// A workbook open in the office. Sheets count from 1. Closed when destroyed.
class Workbook {
public:
    virtual ~Workbook() = default;
    virtual int sheet_count() = 0;
    // Writes every cell of the block, its top-left cell at (row, col); on a
    // protected sheet the locked cells refuse the write and keep their content.
    virtual void write(int sheet, int row, int col, const Block& block) = 0;
    // The same, leaving the cells that the workbook marks as locked as they are.
    virtual void write_unlocked(int sheet, int row, int col, const Block& block) = 0;
    virtual bool is_locked(int sheet, int row, int col) = 0;
    virtual bool is_protected(int sheet) = 0;
    virtual void protect(int sheet, const std::string& password) = 0;
    // Throws WrongPassword when the password does not lift the protection.
    virtual void unprotect(int sheet, const std::string& password) = 0;
    virtual Rect cell_rect(int sheet, int row, int col) = 0;
    virtual void insert_picture(int sheet, const Picture& picture) = 0;
    virtual void save(const std::filesystem::path& file, Format format) = 0;
    // Reading back.
    virtual Block read(int sheet, int row, int col, int rows, int cols) = 0;
    virtual std::vector<PlacedPicture> pictures(int sheet) = 0;
    // Making workbooks (the system's own templates, test fixtures).
    virtual void set_sheet_count(int count) = 0;
    virtual void set_locked(int sheet, int row, int col, int rows, int cols, bool locked) = 0;
    // `format` as CellStyle::number_format has it.
    virtual void set_number_format(int sheet, int row, int col, int rows, int cols, const std::string& format) = 0;
    virtual void set_sheet_name(int sheet, const std::string& name) = 0;
    virtual std::string sheet_name(int sheet) = 0;
    virtual void style(int sheet, int row, int col, int rows, int cols, const CellStyle& style) = 0;
    // One cell over the rectangle; its content is that of its top-left cell.
    virtual void merge(int sheet, int row, int col, int rows, int cols) = 0;
    // Widths and heights in hundredths of a millimetre: 0 hides the columns
    // (rows); a height below 0 fits the rows to their content.
    virtual void set_column_width(int sheet, int col, int cols, long width) = 0;
    virtual void set_row_height(int sheet, int row, int rows, long height) = 0;
    virtual void set_page(int sheet, const PageSetup& page) = 0;
    // The merged cells of the rectangle split again into single cells.
    virtual void unmerge(int /*sheet*/, int /*row*/, int /*col*/, int /*rows*/, int /*cols*/) {}
    // Each of the columns made as wide as the widest content of its cells needs
    // at their font and number format (merged cells aside), and the widths it
    // got, in hundredths of a millimetre; nothing where the workbook cannot
    // measure its text (it then keeps its widths).
    virtual std::vector<long> fit_column_widths(int /*sheet*/, int /*col*/, int /*cols*/) { return {}; }
    // A user-defined property of the document, saved with it (the label of a
    // template the program makes); an empty value removes it.
    virtual void set_user_property(const std::string& /*name*/, const std::string& /*value*/) {}
    // Every `mark` in the middle of the feet of the sheets' pages
    // (PageSetup::foot_middle) replaced by `text`, each such foot laid out
    // anew as set_page lays it out; whether a foot held one.
    virtual bool replace_in_foot(const std::string& /*mark*/, const std::string& /*text*/) { return false; }
};

// A word-processor document open in the office. Tables count from 1 in the
// order of the document. Closed when destroyed.
//
// A figure written into a table's cell (by write_cells, or a text
// office/figure_text.h calls one, whoever writes it) prints on one line in
// its cell, in the text the office shows: before the document is saved or a
// cell's character height read, a cell that its figure, as wide as
// text_width estimates it at the cell's font, would not fit between its side
// lines gets a character height just small enough, in half points (the
// finest a Word document keeps); every other cell stays as it is. Each
// table's column widths are read once, the cells' fonts in one read where
// they share them.
class TextDocument {
public:
    virtual ~TextDocument() = default;
    virtual int table_count() = 0;
    virtual void write_cell(int table, int row, int col, const std::string& text) = 0;
    // Writes the texts row by row, the first at (row, col), in one call.
    virtual void write_block(int table, int row, int col, const std::vector<std::vector<std::string>>& texts) = 0;
    // The same for cells that hold figures as numbers: a figure goes in as
    // the word processor writes a number handed to it, in the office's own
    // notation, as a workbook's figures show ("46 637,81" in a Russian office,
    // "46.637,81" in a German one; a whole figure as its digits, "46637").
    // A document that knows no notation of its office's writes the plain one.
    virtual void write_cells(int table, int row, int col, const Block& cells) {
        write_block(table, row, col, texts_of(cells));
    }
    virtual std::string read_cell(int table, int row, int col) = 0;
    // The character height of a cell's text, in points (0: mixed).
    virtual double char_height(int table, int row, int col) = 0;
    virtual void save(const std::filesystem::path& file, Format format) = 0;
    // The foot of every page, in the lower half of its margin as a sheet's
    // foot: `left` at the left, `middle` in the middle and "Стр. N из M" at
    // the right, where N is the page's number and M the document's page count.
    virtual void set_foot(const std::string& left, const std::string& middle) = 0;
    // Every `mark` in the feet of the document's pages replaced by `text`;
    // whether a foot held one.
    virtual bool replace_in_foot(const std::string& mark, const std::string& text) = 0;
    virtual int row_count(int table) = 0;
    // Rows added at the end of the table, like its last row.
    virtual void add_rows(int table, int count) = 0;
    // Making documents: a table of rows x cols at the end of the text, every
    // cell in the office's style of table contents, its text
    // table_cell_padding from the cell's side lines; and a paragraph of text there.
    virtual void add_table(int rows, int cols) = 0;
    virtual void add_paragraph(const std::string& text, const CellStyle& style) = 0;
    // A paragraph that stays on the page of what follows it (a table's heading).
    virtual void add_heading(const std::string& text, const CellStyle& style) = 0;
    // A line over the table that follows, staying on its page: text i centred
    // over column i of a table whose columns share the page's width in the
    // proportions `parts`.
    virtual void add_column_heading(const std::vector<std::string>& texts, const std::vector<int>& parts,
                                    const CellStyle& style) = 0;
    // The look of a rectangle of a table's cells (font, weight, alignment).
    virtual void style_table(int table, int row, int col, int rows, int cols, const CellStyle& style) = 0;
    // The widths of a table's columns in proportion to each other.
    virtual void set_column_widths(int table, const std::vector<int>& parts) = 0;
    // The first rows of a table printed again at the top of every page.
    virtual void set_heading_rows(int table, int rows) = 0;
    // The table printed on one page, not split over two, where a page holds it.
    virtual void keep_on_one_page(int table) = 0;
    virtual void set_page(const PageSetup& page) = 0;
    // A user-defined property of the document, saved with it; an empty value removes it.
    virtual void set_user_property(const std::string& /*name*/, const std::string& /*value*/) {}
};

// What a job can do with the office while it runs.
class Session {
public:
    virtual ~Session() = default;
    // A new workbook made from a template or another workbook, which stays as it
    // was. Macros are never run. Throws Error when the file is missing or unreadable.
    virtual std::unique_ptr<Workbook> workbook_from(const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<Workbook> new_workbook() = 0;
    virtual std::unique_ptr<TextDocument> document_from(const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<TextDocument> new_document() = 0;
    // Whether the job has been cancelled (Office::cancel), asked on the job's
    // thread: what the job waits for outside the office (another copy that
    // holds the database) ends on it.
    virtual bool cancelled() const { return false; }
};

using Job = std::function<void(Session&)>;

// What the caller of a job that runs sees of it.
struct Activity {
    std::string doing;                        // what the office is asked to do ("Сохранение файла a.xls")
    std::chrono::milliseconds job{0};         // since the job began
    std::chrono::milliseconds call{0};        // since the call in progress began; 0 between calls
    std::chrono::milliseconds call_limit{0};  // how long a call may take before the office is restarted
};

// The caller's side of a running job: told on the caller's thread once when
// the job begins, about ten times a second while it waits for the job, and
// once when the job has ended.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void began() {}
    virtual void waiting(const Activity& activity) = 0;
    virtual void done() = 0;
};

// How a wait is shown to the user: nothing during its first moment; then what
// the office is doing, and, once a call has waited long, that the office does
// not answer and how long it is waited for before it is restarted.
struct WaitView {
    bool visible = false;
    std::string text;
};
inline constexpr std::chrono::milliseconds wait_shown_after{700};
inline constexpr std::chrono::milliseconds call_slow_after{5000};
WaitView wait_view(const Activity& activity);

// The result of a job the user cancelled.
inline constexpr const char* cancelled_message = "Работа с офисной программой прервана.";

// How a start of the office went. A failure says why, and whether the office
// program itself is not there (not installed, or not where the setting
// office_program points) or is there but stopped while it started or did not
// answer in time.
struct Started {
    Result result;
    bool program_missing = false;
    explicit operator bool() const { return static_cast<bool>(result); }
    const std::string& message() const { return result.message(); }
};

// The office program the system drives: started when first needed, shared by
// every report and export of the run, ended with the program.
class Office {
public:
    virtual ~Office() = default;
    // Starts the office unless it runs.
    virtual Started start() = 0;
    // Runs a job. When the office dies or stops answering during the job, it is
    // started again and the job is run once more from its beginning, so a job
    // must make its documents anew each time. Errors the job throws end it
    // with a failed result carrying their message.
    virtual Result run(const Job& job) = 0;
    // Ends the job in progress, from any thread: an office that is in a call is
    // ended (a new one is started for the next job), and the job ends with
    // cancelled_message, not run again.
    virtual void cancel() = 0;
};

}  // namespace tesk::office
