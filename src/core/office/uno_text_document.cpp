// The word-processor side of the UNO driver: a text document open in the office.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/IndexOutOfBoundsException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>

#include <map>
#include <optional>
#include <utility>

#include "office/figure_text.h"
#include "office/uno_documents.h"
#include "office/uno_layout.h"
#include "office/uno_table_fit.h"

namespace tesk::office::uno {

namespace fs = std::filesystem;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Tables, rows and columns count from 1 here and from 0 in the office; table_of, cell and
// put_texts make the shift. Work on the document goes through impl_, and the private helpers
// tables, table_of, cell and no_cell open no call of their own, so they have to run inside one.
// Writing a figure only notes it in figures_; the costly fitting to one line waits until save or
// char_height needs the result.
class UnoTextDocument final : public TextDocument {
public:
    UnoTextDocument(Impl& impl, Reference<css::lang::XComponent> doc, fs::path origin)
        : impl_(impl), doc_(std::move(doc)), origin_(std::move(origin)) {
        impl_.call([&] {
            // The reference is not used afterwards: the query is there to throw when the component
            // is not a text document.
            Reference<css::text::XTextDocument> td(doc_, UNO_QUERY_THROW);
            // Nobody looks at the document while the program works on it: the
            // office neither redraws nor records undo steps after every call.
            Reference<css::frame::XModel> model(doc_, UNO_QUERY_THROW);
            model->lockControllers();
            // Undo support is optional: a plain UNO_QUERY gives an empty reference where the
            // interface is lacking, and the locking is then skipped.
            Reference<css::document::XUndoManagerSupplier> undo(doc_, UNO_QUERY);
            if (undo.is()) undo->getUndoManager()->lock();
        });
    }
    ~UnoTextDocument() override { close_document(impl_, doc_); }

    int table_count() override {
        return impl_.call([&] { return static_cast<int>(tables()->getCount()); });
    }

    void write_cell(int table, int row, int col, const std::string& text) override {
        impl_.call_doing("Запись таблицы " + std::to_string(table), [&] {
            // setString replaces the whole text of the cell, not just a part of it.
            Reference<css::text::XText> t(cell(table, row, col), UNO_QUERY_THROW);
            t->setString(ou(text));
        });
        // Noted only after the call has returned, so a write that threw leaves no figure to fit.
        note_written(table, row, col, text, is_figure_text(text));
    }

    // texts[r][c] lands in cell (row + r, col + c): in a block written at (3, 2), texts[1][0] goes
    // to (4, 2).
    void write_block(int table, int row, int col, const std::vector<std::vector<std::string>>& texts) override {
        put_texts(table, row, col, texts);
        for (std::size_t r = 0; r < texts.size(); ++r)
            for (std::size_t c = 0; c < texts[r].size(); ++c)
                note_written(table, row + static_cast<int>(r), col + static_cast<int>(c), texts[r][c],
                             is_figure_text(texts[r][c]));
    }

    void write_cells(int table, int row, int col, const Block& cells) override {
        bool hundredths = false;
        for (int r = 1; r <= cells.rows(); ++r)
            for (int c = 1; c <= cells.cols(); ++c) {
                const Cell& cell = cells.at(r, c);
                // Looks for a number with a fractional part: 12.50 is held as 1250, and 1250 % 100
                // = 50 counts, while 12.00 is 1200 and gives 0. A negative remainder is also
                // non-zero, so negative numbers are covered.
                hundredths |= cell.kind == Cell::Kind::Number && cell.number.hundredths() % 100 != 0;
            }
        // The document's notation may take a call to the office, so it is asked for only when some
        // number has hundredths to show.
        const auto texts = texts_of(cells, hundredths ? notation() : Notation{});
        put_texts(table, row, col, texts);
        for (int r = 1; r <= cells.rows(); ++r)
            for (int c = 1; c <= cells.cols(); ++c) {
                const std::string& text = texts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                // A cell of kind Number counts as a figure whatever its text looks like; a text
                // cell does so only if is_figure_text recognises it.
                note_written(table, row + r - 1, col + c - 1, text,
                             cells.at(r, c).kind == Cell::Kind::Number || is_figure_text(text));
            }
    }

    std::string read_cell(int table, int row, int col) override {
        return impl_.call([&] {
            Reference<css::text::XText> t(cell(table, row, col), UNO_QUERY_THROW);
            return utf8(t->getString());
        });
    }

    double char_height(int table, int row, int col) override {
        // Pending figures are fitted first, since fitting may shrink this very cell and the height
        // read before it would be out of date.
        fit_figures();
        return impl_.call([&] {
            // The result is dropped on purpose: the lookup throws the error that names the missing
            // cell before the height is read.
            cell(table, row, col);
            return uno::cells_char_height(table_of(table), row, col, 1, 1);
        });
    }

    void set_user_property(const std::string& name, const std::string& value) override {
        uno::set_user_property(impl_, doc_, name, value);
    }

    void save(const fs::path& file, Format format) override {
        // Pdf passes this check, as it is neither a spreadsheet nor a text format; the `true`
        // given to filter_of below then selects the Writer export.
        if (is_spreadsheet_format(format)) throw Error("Документ сохраняется только в формате текстов.");
        // Has to come before store, or the file would be written with figures still wrapping in
        // their cells.
        fit_figures();
        store(impl_, doc_, file, filter_of(format, true));
    }

    void set_foot(const std::string& left, const std::string& middle) override {
        impl_.call([&] { uno::text_foot(doc_, left, middle); });
    }

    bool replace_in_foot(const std::string& mark, const std::string& text) override {
        return impl_.call([&] { return uno::replace_in_text_foot(doc_, mark, text); });
    }

    int row_count(int table) override {
        return impl_.call([&] { return static_cast<int>(table_of(table)->getRows()->getCount()); });
    }

    void add_rows(int table, int count) override {
        if (count <= 0) return;
        impl_.call([&] {
            auto rows = table_of(table)->getRows();
            // Inserting at the index equal to the row count appends the rows after the last one.
            rows->insertByIndex(rows->getCount(), count);
        });
    }

    void add_table(int rows, int cols) override {
        impl_.call([&] {
            Reference<css::lang::XMultiServiceFactory> factory(doc_, UNO_QUERY_THROW);
            Reference<css::text::XTextTable> table(factory->createInstance(OUString("com.sun.star.text.TextTable")),
                                                   UNO_QUERY_THROW);
            // The office gives the first row of a new table of several rows
            // the style of table headings: the table is made with a row more
            // and that first row dropped.
            const bool spare = rows > 1;
            // For 4 rows the table is made with 5, and row 0 is removed once the table stands in
            // the text. A table of one row is made at its own size, with nothing to remove.
            table->initialize(spare ? rows + 1 : rows, cols);
            Reference<css::text::XTextDocument> td(doc_, UNO_QUERY_THROW);
            auto text = td->getText();
            // A paragraph between tables keeps them apart in every format.
            uno::end_paragraph_for_table(doc_);
            Reference<css::text::XTextContent> content(table, UNO_QUERY_THROW);
            text->insertTextContent(text->getEnd(), content, false);
            if (spare) table->getRows()->removeByIndex(0, 1);
            // Runs after the spare row is gone, so it works on the rows that stay.
            uno::new_table_cells(table);
        });
    }

    void add_paragraph(const std::string& text, const CellStyle& style) override {
        impl_.call([&] { uno::text_paragraph(doc_, text, style); });
    }

    void add_heading(const std::string& text, const CellStyle& style) override {
        impl_.call([&] { uno::text_paragraph(doc_, text, style, true); });
    }

    void add_column_heading(const std::vector<std::string>& texts, const std::vector<int>& parts,
                            const CellStyle& style) override {
        impl_.call([&] { uno::text_column_line(doc_, texts, parts, style); });
    }

    void style_table(int table, int row, int col, int rows, int cols, const CellStyle& style) override {
        impl_.call([&] { uno::style_table_cells(table_of(table), row, col, rows, cols, style); });
    }

    void set_column_widths(int table, const std::vector<int>& parts) override {
        impl_.call([&] { uno::table_column_widths(table_of(table), parts); });
    }

    void set_heading_rows(int table, int rows) override {
        impl_.call([&] { uno::table_heading_rows(table_of(table), rows); });
    }

    void keep_on_one_page(int table) override {
        impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(table_of(table), UNO_QUERY_THROW);
            // With Split off the office does not break the table across pages.
            ps->setPropertyValue(OUString("Split"), Any(false));
        });
    }

    void set_page(const PageSetup& page) override {
        impl_.call([&] { uno::text_page(doc_, page); });
    }

private:
    // The texts written row by row from (row, col), in one call.
    void put_texts(int table, int row, int col, const std::vector<std::vector<std::string>>& texts) {
        // The column count is taken from the first row, so each later row must hold at least as
        // many texts. An empty block makes no call at all.
        if (texts.empty() || texts.front().empty()) return;
        const int rows = static_cast<int>(texts.size()), cols = static_cast<int>(texts.front().size());
        impl_.call_doing("Запись таблицы " + std::to_string(table), [&] {
            auto t = table_of(table);
            Reference<css::table::XCellRange> all(t, UNO_QUERY_THROW);
            Reference<css::table::XCellRange> range;
            try {
                // The far corner is inclusive and 0-based, hence the - 2: 4 rows and 2 columns
                // from row 2, column 3 cover rows 1..4 and columns 2..3.
                range = all->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2);
            } catch (const css::lang::IndexOutOfBoundsException&) {
            }
            // The exception swallowed above leaves the range empty, and no_cell turns that into a
            // message naming the cell. It does not return, so the range is valid below.
            if (!range.is()) no_cell(table, t, row, col, cols);
            Sequence<Sequence<Any>> data(rows);
            auto* out = data.getArray();
            for (int r = 0; r < rows; ++r) {
                Sequence<Any> line(cols);
                auto* cells = line.getArray();
                // Each value is passed as a string, numbers included, so the cell shows exactly
                // the text prepared here.
                for (int c = 0; c < cols; ++c) cells[c] <<= ou(texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
                out[r] = line;
            }
            Reference<css::sheet::XCellRangeData> target(range, UNO_QUERY_THROW);
            // setDataArray needs data of the same shape as the range, which is why both are built
            // from the same rows and cols.
            target->setDataArray(data);
        });
    }

    // How the office writes a number with hundredths in this document: learnt
    // from its text of one number in the format of figures, once.
    const Notation& notation() {
        if (!notation_)
            notation_ = impl_.call([&] {
                // If the office's text of the probe number cannot be understood, the default
                // notation is used and kept, so the question is not asked again.
                return notation_of(uno::number_text(impl_.remote, doc_, figures_number_format, notation_probe))
                    .value_or(Notation{});
            });
        return *notation_;
    }

    // The figures written since the last fitting, by table and cell; a cell
    // written again with a text that is no figure leaves them.
    void note_written(int table, int row, int col, const std::string& text, bool figure) {
        // A figure written twice keeps only its latest text. Erasing can leave a table's inner map
        // empty, which fit_figures allows for.
        if (figure)
            figures_[table][{row, col}] = text;
        else if (auto it = figures_.find(table); it != figures_.end())
            it->second.erase({row, col});
    }

    // Every figure written kept on one line in its cell, table by table.
    void fit_figures() {
        for (auto& [n, cells] : figures_) {
            if (cells.empty()) continue;
            // A plain copy for the lambda below, since C++17 does not let a lambda capture a
            // structured binding.
            const int table = n;
            std::vector<TableText> texts;
            for (auto& [at, text] : cells) texts.push_back({at.first, at.second, std::move(text)});
            impl_.call_doing("Запись таблицы " + std::to_string(table),
                             [&] { uno::fit_cells_on_one_line(doc_, table_of(table), texts); });
        }
        // Forgetting the figures keeps a second save from fitting them again; only cells written
        // after this point are looked at next time.
        figures_.clear();
    }

    Reference<css::container::XIndexAccess> tables() {
        // The office hands the tables out by name; the second query asks the same collection for
        // access by index.
        Reference<css::text::XTextTablesSupplier> s(doc_, UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> t(s->getTextTables(), UNO_QUERY_THROW);
        return t;
    }

    std::string of_file() const { return origin_.empty() ? std::string() : " из файла " + origin_.string(); }

    Reference<css::text::XTextTable> table_of(int table) {
        auto all = tables();
        // Checked here so that a wrong number ends in a message with the table count instead of an
        // exception from getByIndex.
        if (table < 1 || table > all->getCount())
            throw Error("В документе" + of_file() + " нет таблицы " + std::to_string(table) + " (таблиц в нем: " +
                        std::to_string(all->getCount()) + ").");
        Reference<css::text::XTextTable> t(all->getByIndex(table - 1), UNO_QUERY_THROW);
        return t;
    }

    // A block of `cols` columns from (row, col) does not fit the table: names
    // its first cell, row by row, that the table lacks.
    [[noreturn]] void no_cell(int table, const Reference<css::text::XTextTable>& t, int row, int col, int cols) {
        const int have_rows = static_cast<int>(t->getRows()->getCount());
        const int have_cols = static_cast<int>(t->getColumns()->getCount());
        int r = row, c = col;  // the block's first cell, unless the table holds it
        // Example for a table of 5 rows and 3 columns: a block 3 columns wide from (4, 2) reaches
        // column 4, so cell (4, 4) is named. If its columns fit, the rows must be what runs out,
        // and (6, 2) is named. A block that starts outside the table is named by its own first
        // cell.
        if (row <= have_rows && col <= have_cols) {
            if (col + cols - 1 > have_cols)
                c = have_cols + 1;
            else
                r = have_rows + 1;
        }
        throw Error("В таблице " + std::to_string(table) + " документа" + of_file() + " нет ячейки (" +
                    std::to_string(r) + ", " + std::to_string(c) + "): строк в таблице " + std::to_string(have_rows) +
                    ", столбцов " + std::to_string(have_cols) + ".");
    }

    Reference<css::table::XCell> cell(int table, int row, int col) {
        auto t = table_of(table);
        Reference<css::table::XCellRange> range(t, UNO_QUERY_THROW);
        Reference<css::table::XCell> c;
        try {
            c = range->getCellByPosition(col - 1, row - 1);
        } catch (const css::lang::IndexOutOfBoundsException&) {
        }
        // A single cell is treated as a block one column wide, so the message is built the same
        // way as for put_texts.
        if (!c.is()) no_cell(table, t, row, col, 1);
        return c;
    }

    // Held by reference and used by the destructor, so it has to outlive the document.
    Impl& impl_;
    Reference<css::lang::XComponent> doc_;
    fs::path origin_;
    // Table number, then (row, column), all from 1, to the text written there.
    std::map<int, std::map<std::pair<int, int>, std::string>> figures_;
    // Empty until notation() is first needed, then fixed for the life of the document.
    std::optional<Notation> notation_;
};

}  // namespace

std::unique_ptr<TextDocument> make_text_document(Impl& impl, Reference<css::lang::XComponent> doc,
                                                 const fs::path& origin) {
    return std::make_unique<UnoTextDocument>(impl, std::move(doc), origin);
}

}  // namespace tesk::office::uno
