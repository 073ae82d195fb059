// The spreadsheet side of the UNO driver: a workbook open in the office.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/io/SequenceInputStream.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/util/CellProtection.hpp>
#include <com/sun/star/util/XProtectable.hpp>

#include "office/uno_documents.h"
#include "office/uno_layout.h"
#include "util/files.h"

namespace tesk::office::uno {

namespace fs = std::filesystem;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The description of the work that both ways of writing cells hand to call_doing.
std::string writing(int sheet) { return "Запись ячеек на лист " + std::to_string(sheet); }

// Sheets, rows and columns count from 1 in the methods and from 0 in the office, and each method
// shifts them where it reaches for a cell or range itself. Work on the document goes through
// impl_; sheet_of, put and put_unlocked open no call of their own and have to run inside one. Cell
// contents travel as whole rectangles through the office's data arrays, because a request per cell
// would be far slower. Styling, sizes and page setup are handed on to the layout functions with
// sheet_of finding the sheet.
class UnoWorkbook final : public Workbook {
public:
    UnoWorkbook(Impl& impl, Reference<css::lang::XComponent> doc, fs::path origin)
        : impl_(impl), doc_(std::move(doc)), origin_(std::move(origin)) {
        impl_.call([&] {
            Reference<css::sheet::XSpreadsheetDocument> sd(doc_, UNO_QUERY_THROW);
            // Two views of one collection: sheets_ inserts and removes sheets by name, index_
            // counts and finds them by position. The throwing query also rejects a component that
            // is not a spreadsheet document.
            sheets_ = sd->getSheets();
            index_.set(sheets_, UNO_QUERY_THROW);
        });
    }
    ~UnoWorkbook() override { close_document(impl_, doc_); }

    int sheet_count() override {
        return impl_.call([&] { return static_cast<int>(index_->getCount()); });
    }

    void write(int sheet, int row, int col, const Block& block) override {
        // An empty block has no rectangle to address: its last row or column would come before its
        // first.
        if (block.rows() == 0 || block.cols() == 0) return;
        impl_.call_doing(writing(sheet), [&] {
            auto sh = sheet_of(sheet);
            // A protected sheet refuses its locked cells: write the others, the
            // same way every time.
            if (Reference<css::util::XProtectable>(sh, UNO_QUERY_THROW)->isProtected())
                put_unlocked(sh, row, col, block);
            else
                put(sh, row, col, block, 1, 1, block.rows(), block.cols());
        });
    }

    // Leaves locked cells alone even when the sheet is not protected, where write would fill them.
    void write_unlocked(int sheet, int row, int col, const Block& block) override {
        if (block.rows() == 0 || block.cols() == 0) return;
        impl_.call_doing(writing(sheet), [&] { put_unlocked(sheet_of(sheet), row, col, block); });
    }

    // The office groups the cells of the block's range by identical formatting, so the lock flag
    // is read once per group and not once per cell. Each rectangle of an unlocked group is then
    // written with one put.
    static void put_unlocked(const Reference<css::sheet::XSpreadsheet>& sh, int row, int col, const Block& block) {
        {
            auto range = sh->getCellRangeByPosition(col - 1, row - 1, col - 1 + block.cols() - 1,
                                                    row - 1 + block.rows() - 1);
            Reference<css::sheet::XUniqueCellFormatRangesSupplier> formats(range, UNO_QUERY_THROW);
            auto groups = formats->getUniqueCellFormatRanges();
            for (sal_Int32 i = 0; i < groups->getCount(); ++i) {
                Reference<css::beans::XPropertySet> ps(groups->getByIndex(i), UNO_QUERY_THROW);
                css::util::CellProtection protection;
                ps->getPropertyValue(OUString("CellProtection")) >>= protection;
                // Protection is part of the formatting, so the flag holds for every cell of the
                // group.
                if (protection.IsLocked) continue;
                Reference<css::sheet::XSheetCellRanges> ranges(ps, UNO_QUERY_THROW);
                for (const auto& a : ranges->getRangeAddresses()) {
                    // Positions inside the block, from 1.
                    int r1 = a.StartRow - (row - 1) + 1, r2 = a.EndRow - (row - 1) + 1;
                    int c1 = a.StartColumn - (col - 1) + 1, c2 = a.EndColumn - (col - 1) + 1;
                    put(sh, row, col, block, r1, c1, r2, c2);
                }
            }
        }
    }

    // Reports the cell's own flag, which has an effect only while the sheet is protected;
    // is_protected tells that part.
    bool is_locked(int sheet, int row, int col) override {
        return impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(sheet_of(sheet)->getCellByPosition(col - 1, row - 1),
                                                   UNO_QUERY_THROW);
            css::util::CellProtection protection;
            ps->getPropertyValue(OUString("CellProtection")) >>= protection;
            return static_cast<bool>(protection.IsLocked);
        });
    }

    bool is_protected(int sheet) override {
        return impl_.call([&] {
            Reference<css::util::XProtectable> p(sheet_of(sheet), UNO_QUERY_THROW);
            return static_cast<bool>(p->isProtected());
        });
    }

    void protect(int sheet, const std::string& password) override {
        impl_.call([&] {
            Reference<css::util::XProtectable> p(sheet_of(sheet), UNO_QUERY_THROW);
            p->protect(ou(password));
        });
    }

    void unprotect(int sheet, const std::string& password) override {
        // A refused password can show in two ways, as an exception or as a sheet that simply stays
        // protected, and both are taken as wrong. The error is raised after the call has returned,
        // not from inside it.
        bool wrong = impl_.call([&] {
            Reference<css::util::XProtectable> p(sheet_of(sheet), UNO_QUERY_THROW);
            try {
                p->unprotect(ou(password));
            } catch (const css::lang::IllegalArgumentException&) {
                return true;
            }
            return static_cast<bool>(p->isProtected());
        });
        if (wrong) throw WrongPassword("Неверный пароль защиты листа " + std::to_string(sheet) + ".");
    }

    Rect cell_rect(int sheet, int row, int col) override {
        return impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(sheet_of(sheet)->getCellByPosition(col - 1, row - 1),
                                                   UNO_QUERY_THROW);
            css::awt::Point pos;
            css::awt::Size size;
            ps->getPropertyValue(OUString("Position")) >>= pos;
            ps->getPropertyValue(OUString("Size")) >>= size;
            // Position and size come from the office in hundredths of a millimetre, measured from
            // the sheet's top-left corner.
            return Rect{pos.X, pos.Y, size.Width, size.Height};
        });
    }

    void insert_picture(int sheet, const Picture& pic) override {
        impl_.call_doing("Вставка рисунка на лист " + std::to_string(sheet), [&] {
            auto sh = sheet_of(sheet);
            auto cell = sh->getCellByPosition(pic.col - 1, pic.row - 1);
            Reference<css::beans::XPropertySet> cps(cell, UNO_QUERY_THROW);
            // The corner of the cell is the origin for the picture's offsets dx and dy.
            css::awt::Point pos;
            cps->getPropertyValue(OUString("Position")) >>= pos;

            // The picture goes to the office as bytes in memory, with no temporary file. The
            // sequence's length is a signed 32-bit number, which bounds the size of a picture.
            Sequence<sal_Int8> bytes(reinterpret_cast<const sal_Int8*>(pic.png.data()),
                                     static_cast<sal_Int32>(pic.png.size()));
            auto stream = css::io::SequenceInputStream::createStreamFromSequence(impl_.remote, bytes);
            auto provider = css::graphic::GraphicProvider::create(impl_.remote);
            auto graphic = provider->queryGraphic(props({prop("InputStream", Any(stream))}));
            // An image the provider cannot read comes back as an empty reference, not as an
            // exception. Checking before the shape is created leaves the sheet untouched in that
            // case.
            if (!graphic.is()) throw Error("Офисная программа не приняла рисунок.");

            Reference<css::lang::XMultiServiceFactory> factory(doc_, UNO_QUERY_THROW);
            Reference<css::drawing::XShape> shape(
                factory->createInstance(OUString("com.sun.star.drawing.GraphicObjectShape")), UNO_QUERY_THROW);
            // The shape joins the sheet's draw page before its properties are set, since they are
            // applied to a shape that already belongs to the document.
            draw_page(sh)->add(shape);
            Reference<css::beans::XPropertySet> sps(shape, UNO_QUERY_THROW);
            sps->setPropertyValue(OUString("Graphic"), Any(graphic));
            sps->setPropertyValue(OUString("Anchor"), Any(cell));
            // Placed after anchoring, in sheet coordinates: a cell at (5000, 2000) with dx 150 and
            // dy 50 puts the picture at (5150, 2050).
            shape->setPosition(css::awt::Point(static_cast<sal_Int32>(pos.X + pic.dx),
                                               static_cast<sal_Int32>(pos.Y + pic.dy)));
            shape->setSize(css::awt::Size(static_cast<sal_Int32>(pic.width), static_cast<sal_Int32>(pic.height)));
        });
    }

    void set_user_property(const std::string& name, const std::string& value) override {
        uno::set_user_property(impl_, doc_, name, value);
    }

    void save(const fs::path& file, Format format) override {
        // Pdf is not a text format, so it passes; filter_of with its default argument then picks
        // the Calc export.
        if (is_text_format(format)) throw Error("Рабочая книга сохраняется только в формате таблиц.");
        store(impl_, doc_, file, filter_of(format));
    }

    Block read(int sheet, int row, int col, int rows, int cols) override {
        // The block has the requested size from the start, and cells for which nothing is read
        // keep their initial state.
        Block b(rows, cols);
        if (rows == 0 || cols == 0) return b;
        impl_.call_doing("Чтение ячеек листа " + std::to_string(sheet), [&] {
            auto range = sheet_of(sheet)->getCellRangeByPosition(col - 1, row - 1, col - 1 + cols - 1,
                                                                 row - 1 + rows - 1);
            Reference<css::sheet::XCellRangeData> data(range, UNO_QUERY_THROW);
            // Fetches the whole rectangle in one request; a formula cell yields its result, not
            // the formula.
            auto array = data->getDataArray();
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const Any& v = array[r][c];
                    double d = 0;
                    OUString s;
                    // The order of the tests matters: a number is tried first, then a non-empty
                    // string, and only an empty string needs the extra look at the cell.
                    if (v >>= d) {
                        // Rounds to the nearest hundredth: 12.346 becomes 1234.6 and is kept as
                        // 1235. Further digits are lost, and a date arrives here as its serial
                        // number.
                        b.at(r + 1, c + 1) = Cell::of(Figure::from_hundredths(std::llround(d * 100)));
                    } else if ((v >>= s) && !s.isEmpty()) {
                        b.at(r + 1, c + 1) = Cell::of(utf8(s));
                    } else if (v >>= s) {
                        // "" is an empty cell or an empty text: the cell's type tells.
                        auto cell = range->getCellByPosition(c, r);
                        if (cell->getType() == css::table::CellContentType_TEXT) b.at(r + 1, c + 1) = Cell::of("");
                    }
                }
        });
        return b;
    }

    std::vector<PlacedPicture> pictures(int sheet) override {
        std::vector<PlacedPicture> out;
        // The process id and random letters keep concurrent runs apart. One name serves all
        // pictures of the sheet, as the file is removed after each is read.
        fs::path tmp = temp_root() / ("tesk-picture-" + std::to_string(::getpid()) + "-" + random_letters(8) + ".png");
        impl_.call([&] {
            auto page = draw_page(sheet_of(sheet));
            auto provider = css::graphic::GraphicProvider::create(impl_.remote);
            for (sal_Int32 i = 0; i < page->getCount(); ++i) {
                Reference<css::drawing::XShape> shape(page->getByIndex(i), UNO_QUERY);
                Reference<css::lang::XServiceInfo> info(shape, UNO_QUERY);
                // A draw page holds other shapes too, such as charts and lines; they are passed
                // over, so positions in the result do not match positions on the page.
                if (!shape.is() || !info.is() ||
                    !info->supportsService(OUString("com.sun.star.drawing.GraphicObjectShape")))
                    continue;
                Reference<css::beans::XPropertySet> sps(shape, UNO_QUERY_THROW);
                Reference<css::graphic::XGraphic> graphic;
                sps->getPropertyValue(OUString("Graphic")) >>= graphic;
                PlacedPicture p;
                auto pos = shape->getPosition();
                auto size = shape->getSize();
                p.rect = Rect{pos.X, pos.Y, size.Width, size.Height};
                // A shape without a graphic is still returned, with its rectangle and no image
                // bytes.
                if (graphic.is()) {
                    // The provider writes to a URL, so the image passes through a file that the
                    // office and this process must both be able to reach. Whatever its original
                    // format, it is stored as PNG.
                    provider->storeGraphic(graphic, props({prop("URL", Any(file_url(tmp))),
                                                           prop("MimeType", Any(OUString("image/png")))}));
                    std::ifstream in(tmp, std::ios::binary);
                    p.png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                    std::error_code ec;
                    // The error code overload keeps a failed removal from ending the read.
                    fs::remove(tmp, ec);
                }
                out.push_back(std::move(p));
            }
        });
        return out;
    }

    void set_sheet_count(int count) override {
        impl_.call([&] {
            Reference<css::container::XNameAccess> names(sheets_, UNO_QUERY_THROW);
            int n = static_cast<int>(index_->getCount());
            // Adds sheets at the end: going from 2 to 4 inserts "Лист3" at index 2 and "Лист4" at
            // index 3.
            for (; n < count; ++n) {
                OUString name = ou("Лист" + std::to_string(n + 1));
                while (names->hasByName(name)) name += "_";
                sheets_->insertNewByName(name, static_cast<sal_Int16>(n));
            }
            // Removes from the end, so the sheets that stay keep their numbers. The n > 1 test
            // keeps the first sheet even for a count of 0, as a workbook needs at least one.
            for (; n > count && n > 1; --n) {
                Reference<css::container::XNamed> named(index_->getByIndex(n - 1), UNO_QUERY_THROW);
                sheets_->removeByName(named->getName());
            }
        });
    }

    void set_locked(int sheet, int row, int col, int rows, int cols, bool locked) override {
        impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(
                sheet_of(sheet)->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2),
                UNO_QUERY_THROW);
            // Starts from a fresh structure and replaces the cells' whole protection, so the flags
            // for hiding formulas, content or printing are reset along with the lock.
            css::util::CellProtection protection;
            protection.IsLocked = locked;
            ps->setPropertyValue(OUString("CellProtection"), Any(protection));
        });
    }

    void set_number_format(int sheet, int row, int col, int rows, int cols, const std::string& format) override {
        // Goes through style() with a CellStyle in which only the number format is filled in, so
        // both share one path to the office.
        CellStyle s;
        s.number_format = format;
        style(sheet, row, col, rows, cols, s);
    }

    void set_sheet_name(int sheet, const std::string& name) override {
        impl_.call([&] {
            Reference<css::container::XNamed> named(sheet_of(sheet), UNO_QUERY_THROW);
            named->setName(ou(name));
        });
    }

    std::string sheet_name(int sheet) override {
        return impl_.call([&] {
            Reference<css::container::XNamed> named(sheet_of(sheet), UNO_QUERY_THROW);
            return utf8(named->getName());
        });
    }

    void style(int sheet, int row, int col, int rows, int cols, const CellStyle& s) override {
        impl_.call([&] { uno::style_cells(doc_, sheet_of(sheet), row, col, rows, cols, s); });
    }

    void merge(int sheet, int row, int col, int rows, int cols) override {
        impl_.call([&] { uno::merge_cells(sheet_of(sheet), row, col, rows, cols); });
    }

    void unmerge(int sheet, int row, int col, int rows, int cols) override {
        impl_.call([&] { uno::unmerge_cells(sheet_of(sheet), row, col, rows, cols); });
    }

    std::vector<long> fit_column_widths(int sheet, int col, int cols) override {
        return impl_.call([&] { return uno::fit_columns(sheet_of(sheet), col, cols); });
    }

    void set_column_width(int sheet, int col, int cols, long width) override {
        impl_.call([&] { uno::column_width(sheet_of(sheet), col, cols, width); });
    }

    void set_row_height(int sheet, int row, int rows, long height) override {
        impl_.call([&] { uno::row_height(sheet_of(sheet), row, rows, height); });
    }

    void set_page(int sheet, const PageSetup& page) override {
        // sheet_page is given the sheet and also its index from 0. A wrong number has already
        // thrown in sheet_of by the time it runs.
        impl_.call([&] { uno::sheet_page(doc_, sheet_of(sheet), sheet - 1, page); });
    }

    bool replace_in_foot(const std::string& mark, const std::string& text) override {
        // Takes the document and not a sheet, which is why this method has no sheet number.
        return impl_.call([&] { return uno::replace_in_sheet_foot(doc_, mark, text); });
    }

private:
    Reference<css::sheet::XSpreadsheet> sheet_of(int n) {
        // Both ends are checked so that a wrong number gives a message with the sheet count. The
        // file is named only when the workbook has an origin.
        if (n < 1 || n > index_->getCount())
            throw Error("В рабочей книге" + (origin_.empty() ? std::string() : " из файла " + origin_.string()) +
                        " нет листа " + std::to_string(n) + " (листов в ней: " + std::to_string(index_->getCount()) +
                        ").");
        Reference<css::sheet::XSpreadsheet> s(index_->getByIndex(n - 1), UNO_QUERY_THROW);
        return s;
    }

    static Reference<css::drawing::XDrawPage> draw_page(const Reference<css::sheet::XSpreadsheet>& sheet) {
        Reference<css::drawing::XDrawPageSupplier> s(sheet, UNO_QUERY_THROW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return s->getDrawPage();
#pragma GCC diagnostic pop
    }

    // Writes the part r1..r2 x c1..c2 of the block (positions inside it, from 1),
    // whose top-left cell stands at (row, col) of the sheet, in one call.
    static void put(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col, const Block& block, int r1,
                    int c1, int r2, int c2) {
        // Cuts the part down to the block, so callers may pass more than it holds: rows 0..5 of a
        // block of 3 rows become 1..3.
        r1 = std::max(r1, 1);
        c1 = std::max(c1, 1);
        r2 = std::min(r2, block.rows());
        c2 = std::min(c2, block.cols());
        // Nothing is left of a part that lies wholly outside the block, and the sizes below would
        // then be zero or negative.
        if (r1 > r2 || c1 > c2) return;
        Sequence<Sequence<Any>> data(r2 - r1 + 1);
        auto* rows = data.getArray();
        for (int r = r1; r <= r2; ++r) {
            Sequence<Any> line(c2 - c1 + 1);
            auto* cells = line.getArray();
            for (int c = c1; c <= c2; ++c) {
                const Cell& v = block.at(r, c);
                // The arrays count from the start of the part, not of the block, hence the
                // subtraction here and for the rows.
                Any& a = cells[c - c1];
                switch (v.kind) {
                    case Cell::Kind::Number:
                        // Sent as a real number, 1250 hundredths as 12.5, so formulas can use the
                        // cell and its number format decides how it looks.
                        a <<= static_cast<double>(v.number.hundredths()) / 100.0;
                        break;
                    case Cell::Kind::Text:
                        a <<= ou(v.text);
                        break;
                    case Cell::Kind::Empty:
                        // An empty cell still sends an empty string, because the array must cover
                        // the whole rectangle. It therefore clears what stood there instead of
                        // leaving it.
                        a <<= OUString();
                        break;
                }
            }
            rows[r - r1] = line;
        }
        // Adds the part's offset to the block's place: for a block at row 5, r1 = 3 gives 5 - 1 +
        // 3 - 1 = 6, the sheet's row 7. The range must have exactly the shape of data.
        auto range = sheet->getCellRangeByPosition(col - 1 + c1 - 1, row - 1 + r1 - 1, col - 1 + c2 - 1,
                                                   row - 1 + r2 - 1);
        Reference<css::sheet::XCellRangeData> target(range, UNO_QUERY_THROW);
        target->setDataArray(data);
    }

    // Used by the destructor to close the document, so it has to outlive the workbook.
    Impl& impl_;
    Reference<css::lang::XComponent> doc_;
    // Serves only the text of error messages; empty when there is no file to name.
    fs::path origin_;
    Reference<css::sheet::XSpreadsheets> sheets_;
    Reference<css::container::XIndexAccess> index_;
};

}  // namespace

std::unique_ptr<Workbook> make_workbook(Impl& impl, Reference<css::lang::XComponent> doc, const fs::path& origin) {
    return std::make_unique<UnoWorkbook>(impl, std::move(doc), origin);
}

}  // namespace tesk::office::uno
