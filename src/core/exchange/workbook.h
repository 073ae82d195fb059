// Reading named ranges of spreadsheet workbooks (.xls compound documents and .xlsx packages) without an office.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::workbook {

// A workbook is untrusted input: every size, count and offset read from it is
// checked against these bounds before it is used.
inline constexpr std::uintmax_t max_file_bytes = 64u << 20;       // the workbook file
inline constexpr std::uintmax_t max_part_bytes = 16u << 20;       // one part of a package, unpacked
inline constexpr std::uintmax_t max_unpacked_bytes = 128u << 20;  // all parts read from one package
inline constexpr std::size_t max_package_entries = 20000;
inline constexpr std::size_t max_range_cells = 1'000'000;          // cells of one range read at once
inline constexpr std::size_t max_read_cells = 2'000'000;           // cells of all the ranges read at once
inline constexpr std::size_t max_names = 100'000;
inline constexpr std::size_t max_sheets = 10'000;
inline constexpr std::uint32_t max_rows = 1'048'576;
inline constexpr std::uint32_t max_cols = 16'384;

// A damaged, truncated, encrypted or otherwise unreadable workbook; the text
// says what is wrong in words for the user.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Cell {
    enum class Kind : std::uint8_t { Empty, Number, Text, Boolean, Error };
    Kind kind = Kind::Empty;
    double number = 0;  // Number; Boolean as 0 or 1
    std::string text;   // Text; Error as its code ("#DIV/0!")
};

// One rectangle of one sheet; rows and columns count from 0, both ends included.
struct Area {
    int sheet = 0;  // position of the sheet in tab order
    std::uint32_t first_row = 0, last_row = 0, first_col = 0, last_col = 0;
    std::uint64_t rows() const { return std::uint64_t(last_row) - first_row + 1; }
    std::uint64_t cols() const { return std::uint64_t(last_col) - first_col + 1; }
};

// A defined name as the workbook holds it.
struct DefinedName {
    std::string name;
    int scope = -1;            // -1 the whole workbook, else the sheet position
    bool builtin = false;      // print areas, filters and the like
    std::vector<Area> areas;   // empty when the name is no reference of this workbook (a constant, a formula, #REF!, external)
};

// The cells of one area, row by row.
class RangeValues {
public:
    RangeValues() = default;
    RangeValues(int rows, int cols) : rows_(rows), cols_(cols), cells_(std::size_t(rows) * std::size_t(cols)) {}
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // r and c count from 0.
    const Cell& at(int r, int c) const { return cells_[std::size_t(r) * std::size_t(cols_) + std::size_t(c)]; }
    Cell& at(int r, int c) { return cells_[std::size_t(r) * std::size_t(cols_) + std::size_t(c)]; }

private:
    int rows_ = 0, cols_ = 0;
    std::vector<Cell> cells_;
};

enum class Kind { Xls, Xlsx };

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual Kind kind() const = 0;

    const std::vector<std::string>& sheets() const { return sheets_; }
    const std::vector<DefinedName>& names() const { return names_; }

    // The name as a reader of the workbook sees it: the workbook-level name of
    // that spelling (letters compared without regard to case), else the one
    // sheet-level name of it; nullptr when there is none or it is ambiguous.
    const DefinedName* find_name(std::string_view name) const;

    // The cells of one area. Throws WorkbookError when the area is too large
    // or the sheet cannot be read.
    RangeValues read(const Area& area);
    // The cells of several areas, in their order; each sheet is read once for
    // all of its areas, and only the cells inside them are kept.
    std::vector<RangeValues> read(const std::vector<Area>& areas);

protected:
    // One area and where its cells go (sized to the area).
    struct Target {
        const Area* area;
        RangeValues* out;
    };
    // Fills every target, all of them areas of `sheet`, with its cells.
    virtual void fill(int sheet, const std::vector<Target>& targets) = 0;

    std::vector<std::string> sheets_;
    std::vector<DefinedName> names_;
};

// Open the workbook and read its sheets and names. Throw WorkbookError.
std::unique_ptr<Workbook> open_xlsx(const std::filesystem::path& file);
std::unique_ptr<Workbook> open_xls(const std::filesystem::path& file);

// ---- shared by the two readers

// UTF-16 code units (little-endian pairs, or units) to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16_to_utf8(const std::u16string& units);
void append_utf8(std::string& out, char32_t cp);
// Letters A-Z compared without regard to case; other characters exactly.
bool same_name(std::string_view a, std::string_view b);

}  // namespace tesk::workbook
