/*
 * Runs office jobs without an office program, keeping in memory what they write. run() hands the
 * job a Session on a thread of its own; each document the Session opens or makes gets a Recorded,
 * which is shared with the office's `documents`, so that a test can read it after the job has
 * dropped the document. Book and Text put cells into that Recorded under (sheet or table, row,
 * column), all counted from 1. Saving writes them as plain lines which read_recorded_file reads
 * back, so a later job can open what an earlier one saved. Failures are thrown as office::Error
 * and become the job's Result in run().
 */
#include "support/recording_office.h"

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#include "report/sections.h"

namespace tesk::test {

namespace fs = std::filesystem;
using office::Block;
using office::Cell;

// A cell that was not written gives "", just as one written with an empty text does; `cells`
// itself tells the two apart.
std::string Recorded::at(int sheet, int row, int col) const {
    auto it = cells.find({sheet, row, col});
    if (it == cells.end()) return {};
    const Cell& c = it->second;
    return c.kind == Cell::Kind::Number ? exact_text(c.number) : c.text;
}

// Cells given an Empty value are left out. The order is that of the map's keys: by row, then by
// column.
std::vector<std::tuple<int, int, int>> Recorded::written(int sheet) const {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& [k, v] : cells)
        if (std::get<0>(k) == sheet && v.kind != Cell::Kind::Empty) out.push_back(k);
    return out;
}

// A line is "sheet row column value": "1 12 3 40" gives {1, 12, 3} -> "40". One space after the
// column is dropped, so further leading spaces stay part of the value. Lines that do not begin
// with three integers are skipped, and a file that cannot be opened gives an empty map.
std::map<std::tuple<int, int, int>, std::string> read_recorded_file(const fs::path& file) {
    std::map<std::tuple<int, int, int>, std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        int a = 0, b = 0, c = 0;
        if (!(s >> a >> b >> c)) continue;
        std::string v;
        std::getline(s, v);
        if (!v.empty() && v[0] == ' ') v.erase(0, 1);
        out[{a, b, c}] = v;
    }
    return out;
}

namespace {

void call(RecordingOffice& o) {
    if (o.on_call) o.on_call();
}

// Both hooks run before the file is opened: one that throws leaves an existing file as it was and
// adds nothing to `saved`. The cells written by the job go into the file, not those held in
// from_file.
void save_file(RecordingOffice& o, Recorded& r, const fs::path& file) {
    call(o);
    if (o.before_save) o.before_save(file);
    std::ofstream out(file, std::ios::trunc);
    if (!out) throw office::Error("Не удалось сохранить файл " + file.string() + ".");
    for (const auto& [k, v] : r.cells) {
        if (v.kind == Cell::Kind::Empty) continue;
        out << std::get<0>(k) << ' ' << std::get<1>(k) << ' ' << std::get<2>(k) << ' '
            << (v.kind == Cell::Kind::Number ? exact_text(v.number) : v.text) << '\n';
    }
    r.saved.push_back(file);
}

class Book final : public office::Workbook {
public:
    Book(RecordingOffice& o, std::shared_ptr<Recorded> r, int sheets) : o_(o), r_(std::move(r)), sheets_(sheets) {}
    int sheet_count() override { return sheets_; }
    // Locks count here only while the sheet is protected; write_unlocked skips locked cells
    // whether it is protected or not.
    void write(int sheet, int row, int col, const Block& b) override { put(sheet, row, col, b, r_->protected_sheets.count(sheet) > 0); }
    void write_unlocked(int sheet, int row, int col, const Block& b) override { put(sheet, row, col, b, true); }
    bool is_locked(int sheet, int row, int col) override { return o_.locked.count({sheet, row, col}) > 0; }
    bool is_protected(int sheet) override { return r_->protected_sheets.count(sheet) > 0; }
    void protect(int sheet, const std::string&) override { r_->protected_sheets.insert(sheet); }
    void unprotect(int sheet, const std::string&) override { r_->protected_sheets.erase(sheet); }
    // Rects made up from the position so that cells can be told apart: row 2, column 3 gives
    // {3000, 1000, 1000, 500}.
    office::Rect cell_rect(int, int row, int col) override { return {col * 1000L, row * 500L, 1000, 500}; }
    void insert_picture(int sheet, const office::Picture& p) override { r_->pictures.emplace_back(sheet, p); }
    void save(const fs::path& file, office::Format) override { save_file(o_, *r_, file); }
    // The block counts from 1 at (row, col): with row 5 and col 2, b.at(2, 3) is the cell at row
    // 6, column 4. What the job wrote goes before what the file held, even where it wrote an Empty
    // cell.
    Block read(int sheet, int row, int col, int rows, int cols) override {
        Block b(rows, cols);
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                if (auto it = r_->cells.find({sheet, row + i - 1, col + j - 1}); it != r_->cells.end())
                    b.at(i, j) = it->second;
                else if (auto f = r_->from_file.find({sheet, row + i - 1, col + j - 1}); f != r_->from_file.end())
                    b.at(i, j) = Cell::of(f->second);
        return b;
    }
    std::vector<office::PlacedPicture> pictures(int) override { return {}; }
    void set_sheet_count(int count) override { sheets_ = count; }
    void set_locked(int, int, int, int, int, bool) override {}
    void set_number_format(int, int, int, int, int, const std::string&) override {}
    void set_sheet_name(int, const std::string&) override {}
    std::string sheet_name(int sheet) override { return "Лист" + std::to_string(sheet); }
    void style(int, int, int, int, int, const office::CellStyle&) override {}
    void merge(int, int, int, int, int) override {}
    void set_column_width(int, int, int, long) override {}
    void set_row_height(int, int, int, long) override {}
    void set_page(int, const office::PageSetup&) override {}

private:
    // The sheet is checked before on_write runs, so the hook sees existing sheets only. One call
    // adds 1 to write_calls, however many cells it holds.
    void put(int sheet, int row, int col, const Block& b, bool skip_locked) {
        call(o_);
        if (sheet < 1 || sheet > sheets_) throw office::Error("В рабочей книге нет листа " + std::to_string(sheet) + ".");
        if (o_.on_write) o_.on_write(sheet);
        ++r_->write_calls;
        for (int i = 1; i <= b.rows(); ++i)
            for (int j = 1; j <= b.cols(); ++j) {
                std::tuple<int, int, int> k{sheet, row + i - 1, col + j - 1};
                // A locked cell is passed over without an error, and the rest of the block is
                // still written.
                if (skip_locked && o_.locked.count(k)) continue;
                r_->cells[k] = b.at(i, j);
            }
    }
    RecordingOffice& o_;
    std::shared_ptr<Recorded> r_;
    int sheets_;
};

class Text final : public office::TextDocument {
public:
    Text(RecordingOffice& o, std::shared_ptr<Recorded> r, int tables) : o_(o), r_(std::move(r)), tables_(tables) {}
    int table_count() override { return tables_; }
    void write_cell(int table, int row, int col, const std::string& text) override {
        call(o_);
        if (table < 1 || table > tables_) throw office::Error("В документе нет таблицы " + std::to_string(table) + ".");
        if (row < 1 || row > row_count(table)) throw office::Error("В таблице нет строки " + std::to_string(row) + ".");
        ++r_->write_calls;
        r_->cells[{table, row, col}] = Cell::of(text);
    }
    // The check is made cell by cell: with 60 rows, a block of three rows put at row 59 records
    // rows 59 and 60, then throws at 61 without counting the call.
    void write_block(int table, int row, int col, const std::vector<std::vector<std::string>>& texts) override {
        call(o_);
        for (std::size_t r = 0; r < texts.size(); ++r)
            for (std::size_t c = 0; c < texts[r].size(); ++c) {
                if (row + static_cast<int>(r) > row_count(table) || table < 1 || table > tables_)
                    throw office::Error("В таблице " + std::to_string(table) + " нет ячейки.");
                r_->cells[{table, row + static_cast<int>(r), col + static_cast<int>(c)}] = Cell::of(texts[r][c]);
            }
        ++r_->write_calls;
    }
    std::string read_cell(int table, int row, int col) override { return r_->at(table, row, col); }
    double char_height(int, int, int) override { return 0; }
    void save(const fs::path& file, office::Format) override { save_file(o_, *r_, file); }
    void set_foot(const std::string&, const std::string&) override {}
    bool replace_in_foot(const std::string&, const std::string&) override { return false; }
    // A table has the office's rows_per_table until add_rows gives it a count of its own.
    int row_count(int table) override {
        auto it = rows_.find(table);
        return it == rows_.end() ? o_.rows_per_table : it->second;
    }
    // Since C++17 the right side of an assignment is evaluated first, so row_count still finds no
    // entry and starts from the default: 60 rows and 2 more make 62. Were rows_[table] evaluated
    // first, it would insert a 0 for row_count to find.
    void add_rows(int table, int count) override { rows_[table] = row_count(table) + count; }
    void add_table(int, int) override { ++tables_; }
    void add_paragraph(const std::string&, const office::CellStyle&) override {}
    void add_heading(const std::string&, const office::CellStyle&) override {}
    void add_column_heading(const std::vector<std::string>&, const std::vector<int>&, const office::CellStyle&) override {}
    void style_table(int, int, int, int, int, const office::CellStyle&) override {}
    void set_column_widths(int, const std::vector<int>&) override {}
    void set_heading_rows(int, int) override {}
    void keep_on_one_page(int) override {}
    void set_page(const office::PageSetup&) override {}

private:
    RecordingOffice& o_;
    std::shared_ptr<Recorded> r_;
    int tables_;
    std::map<int, int> rows_;
};

class Session final : public office::Session {
public:
    explicit Session(RecordingOffice& o) : o_(o) {}
    // A missing file throws before record(), so it leaves no entry in `documents` and does not run
    // on_call. The 40 sheets do not depend on the file.
    std::unique_ptr<office::Workbook> workbook_from(const fs::path& file) override {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) throw office::Error("Не найден файл " + file.string() + ".");
        return std::make_unique<Book>(o_, record(file, false), 40);
    }
    std::unique_ptr<office::Workbook> new_workbook() override { return std::make_unique<Book>(o_, record({}, false), 1); }
    std::unique_ptr<office::TextDocument> document_from(const fs::path& file) override {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) throw office::Error("Не найден файл " + file.string() + ".");
        return std::make_unique<Text>(o_, record(file, true), o_.table_count);
    }
    std::unique_ptr<office::TextDocument> new_document() override {
        return std::make_unique<Text>(o_, record({}, true), 0);
    }
    bool cancelled() const override { return o_.cancelled; }

private:
    // on_call runs first: if it throws, no document is added.
    std::shared_ptr<Recorded> record(const fs::path& from, bool text) {
        call(o_);
        auto r = std::make_shared<Recorded>();
        r->from = from;
        if (!from.empty()) r->from_file = read_recorded_file(from);
        r->text = text;
        o_.documents.push_back(r);
        return r;
    }
    RecordingOffice& o_;
};

}  // namespace

Result RecordingOffice::run(const office::Job& job) {
    if (!start_result) return start_result;
    // Reset before the thread starts, so that a cancel() made while the job runs is not wiped out.
    cancelled = false;
    auto body = [&]() -> Result {
        try {
            Session s(*this);
            job(s);
            return {};
        } catch (const std::exception& e) {
            // Once cancelled, whatever error ended the job is replaced by the cancel message. A
            // job that returns normally is a success even after a cancel.
            return Result::failure(cancelled ? office::cancelled_message : e.what());
        }
    };
    // Each job runs on a thread of its own, as in the real office.
    using namespace std::chrono;
    const auto began = steady_clock::now();
    if (worker_waiter) worker_waiter->began();
    // The future of std::async waits for its thread when destroyed, so `body`, `job` and this
    // office outlive the thread even if the waiter throws.
    std::future<Result> done = std::async(std::launch::async, body);
    if (!worker_waiter) return done.get();
    // The waiter is called on the caller's thread between waits of 100 ms; a job that ends within
    // the first wait gets no waiting() call.
    while (done.wait_for(milliseconds(100)) != std::future_status::ready)
        worker_waiter->waiting({"", duration_cast<milliseconds>(steady_clock::now() - began), {}, {}});
    worker_waiter->done();
    return done.get();
}

}  // namespace tesk::test
