#include "office/uno_layout.h"

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/style/NumberingType.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/style/TabStop.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/TableBorderDistances.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/util/NumberFormatter.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <rtl/ustring.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "office/foot_fit.h"
#include "office/text_width.h"
#include "office/uno_support.h"
#include "util/text.h"

namespace tesk::office::uno {

using css::uno::Any;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

// A4 in hundredths of a millimetre, and the margins of every page.
constexpr sal_Int32 a4_short = 21000, a4_long = 29700, margin = 1000;
// A page's foot: its own margin below, and the space between it and the page's body.
constexpr sal_Int32 foot_margin = 500, foot_distance = 150;
// Where a sheet's foot begins and ends, from the paper's edges: where a
// workbook file of Excel 97 has it (which keeps no place of its own for it).
constexpr sal_Int32 sheet_foot_side = 1905;
static_assert(a4_short - 2 * margin == page_width_portrait && a4_long - 2 * margin == page_width_landscape);

css::table::BorderLine2 thin_line() {
    css::table::BorderLine2 l;
    l.Color = 0;
    l.LineStyle = css::table::BorderLineStyle::SOLID;
    l.LineWidth = 18;  // about half a point
    l.OuterLineWidth = 18;
    return l;
}

Reference<css::beans::XPropertySet> range_of(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col,
                                             int rows, int cols) {
    Reference<css::beans::XPropertySet> ps(
        sheet->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2), UNO_QUERY_THROW);
    return ps;
}

// Properties set together in one call: every single one makes the office
// lay the document out again.
class Properties {
public:
    void add(const char* name, Any value) { list_.emplace_back(OUString::createFromAscii(name), std::move(value)); }
    void set_on(const Reference<css::uno::XInterface>& target) {
        if (list_.empty()) return;
        std::sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Sequence<OUString> names(static_cast<sal_Int32>(list_.size()));
        Sequence<Any> values(static_cast<sal_Int32>(list_.size()));
        for (std::size_t i = 0; i < list_.size(); ++i) {
            names.getArray()[i] = list_[i].first;
            values.getArray()[i] = list_[i].second;
        }
        Reference<css::beans::XMultiPropertySet> m(target, UNO_QUERY);
        if (m.is()) {
            m->setPropertyValues(names, values);
            return;
        }
        Reference<css::beans::XPropertySet> ps(target, UNO_QUERY_THROW);
        for (const auto& [name, value] : list_) ps->setPropertyValue(name, value);
    }

private:
    std::vector<std::pair<OUString, Any>> list_;
};

// The font, weight and paragraph alignment that cells of both kinds of
// document take alike.
void add_characters(Properties& props, const CellStyle& style) {
    if (style.font_size > 0) props.add("CharHeight", Any(static_cast<float>(style.font_size)));
    if (style.bold) props.add("CharWeight", Any(static_cast<float>(css::awt::FontWeight::BOLD)));
}

sal_Int16 paragraph_adjust(CellStyle::Align a) {
    switch (a) {
        case CellStyle::Align::Center: return static_cast<sal_Int16>(css::style::ParagraphAdjust_CENTER);
        case CellStyle::Align::Right: return static_cast<sal_Int16>(css::style::ParagraphAdjust_RIGHT);
        default: return static_cast<sal_Int16>(css::style::ParagraphAdjust_LEFT);
    }
}

Reference<css::container::XNameContainer> page_styles(const Reference<css::lang::XComponent>& doc) {
    Reference<css::style::XStyleFamiliesSupplier> families(doc, UNO_QUERY_THROW);
    Reference<css::container::XNameContainer> styles(families->getStyleFamilies()->getByName(OUString("PageStyles")),
                                                     UNO_QUERY_THROW);
    return styles;
}

// A page style's foot, on or off.
void add_foot_props(Properties& props, bool foot) {
    props.add("FooterIsOn", Any(foot));
    if (!foot) {
        props.add("BottomMargin", Any(margin));
        return;
    }
    // The foot stands in the lower half of the margin and the space above it,
    // so that a page with a foot of one line holds as much as one without.
    props.add("BottomMargin", Any(foot_margin));
    props.add("FooterIsDynamicHeight", Any(false));
    props.add("FooterHeight", Any(margin - foot_margin));
    props.add("FooterBodyDistance", Any(foot_distance));
}

void add_page_props(Properties& props, const PageSetup& page, bool foot = false) {
    props.add("IsLandscape", Any(page.landscape));
    props.add("Width", Any(page.landscape ? a4_long : a4_short));
    props.add("Height", Any(page.landscape ? a4_short : a4_long));
    for (const char* m : {"LeftMargin", "RightMargin", "TopMargin"}) props.add(m, Any(margin));
    props.add("HeaderIsOn", Any(false));
    add_foot_props(props, foot);
}

// A new text field of the document: "com.sun.star.text.TextField.PageNumber" …
Reference<css::text::XTextContent> new_field(const Reference<css::lang::XComponent>& doc, const char* service) {
    Reference<css::lang::XMultiServiceFactory> factory(doc, UNO_QUERY_THROW);
    Reference<css::text::XTextContent> f(factory->createInstance(OUString::createFromAscii(service)), UNO_QUERY_THROW);
    return f;
}

// What stands between the text of a sheet's foot's middle and the sheet's name.
constexpr const char* middle_separator = " — ";
// The page's number at the right of a sheet's foot, as wide as it may print.
constexpr const char* widest_page_number = "Стр. 999 из 999";
constexpr const char* sheet_name_field = "com.sun.star.text.TextField.SheetName";

// Texts and fields one after another at the end of a part of a sheet's foot,
// in place of what it held, at `points`; a text's "\n" is a line break.
struct FootItem {
    std::string text;
    bool field = false;  // `text` names the field's service
};
void fill_foot_part(const Reference<css::lang::XComponent>& doc, const Reference<css::text::XText>& part,
                    const std::vector<FootItem>& items, double points) {
    part->setString(OUString());
    auto cursor = part->createTextCursor();
    const Reference<css::text::XTextRange> at(cursor.get());
    for (const FootItem& item : items) {
        cursor->gotoEnd(false);
        if (item.field) {
            part->insertTextContent(at, new_field(doc, item.text.c_str()), false);
            continue;
        }
        for (std::size_t from = 0, nl;; from = nl + 1) {
            nl = std::min(item.text.find('\n', from), item.text.size());
            part->insertString(at, ou(std::string_view(item.text).substr(from, nl - from)), false);
            if (nl == item.text.size()) break;
            cursor->gotoEnd(false);
            part->insertControlCharacter(at, css::text::ControlCharacter::LINE_BREAK, false);
            cursor->gotoEnd(false);
        }
    }
    cursor->gotoStart(false);
    cursor->gotoEnd(true);
    Reference<css::beans::XPropertySet>(cursor, UNO_QUERY_THROW)
        ->setPropertyValue(OUString("CharHeight"), Any(static_cast<float>(points)));
}

// The ems of the longest name of the document's sheets.
double longest_sheet_name(const Reference<css::lang::XComponent>& doc) {
    Reference<css::sheet::XSpreadsheetDocument> sd(doc, UNO_QUERY_THROW);
    double most = 0;
    for (const OUString& name : sd->getSheets()->getElementNames()) most = std::max(most, text_ems(utf8(name)));
    return most;
}

// A workbook file keeps a foot of 255 characters, its codes (for the parts,
// the fields and the character heights) counted.
constexpr std::size_t foot_characters = 255 - 24;

// The middle's text cut at a blank, "…" in place of the rest, where the foot
// would hold more than a workbook file keeps; what stands before the sheet's
// name after it still.
std::string kept_in_file(std::string text, const std::string& left) {
    const std::size_t others = char_count(left) + char_count(widest_page_number);
    if (others + char_count(text) <= foot_characters) return text;
    std::string after;
    if (text.size() >= std::strlen(middle_separator) &&
        text.compare(text.size() - std::strlen(middle_separator), std::string::npos, middle_separator) == 0) {
        after = middle_separator;
        text.resize(text.size() - after.size());
    }
    const std::size_t room = foot_characters > others + char_count(after) + 1 ? foot_characters - others - char_count(after) - 1 : 0;
    std::string cut = cut_chars(text, room);
    if (const std::size_t blank = cut.rfind(' '); blank != std::string::npos && blank > 0) cut.resize(blank);
    return cut + "…" + after;
}

// A sheet's foot: `left` at the left; in the middle `text` and, where
// `sheet_name` gives the ems of the longest of the document's sheet names,
// the sheet's name, whole between the other two (fit_foot_middle); "Стр. N из
// M" at the right, from the office's fields of the page's number and of the
// document's page count.
void fill_sheet_foot(const Reference<css::lang::XComponent>& doc, const Reference<css::beans::XPropertySet>& style,
                     const Reference<css::sheet::XHeaderFooterContent>& content, const std::string& left,
                     std::string text, std::optional<double> sheet_name) {
    text = kept_in_file(std::move(text), left);
    auto get = [&](const char* name) { return style->getPropertyValue(OUString::createFromAscii(name)).get<sal_Int32>(); };
    const long width = get("Width") - get("LeftMargin") - get("RightMargin") - get("FooterLeftMargin") -
                       get("FooterRightMargin");
    const FootMiddle middle =
        fit_foot_middle(text, sheet_name.value_or(0), text_ems(left), text_ems(widest_page_number), width);
    for (std::size_t at : middle.breaks) text[at] = '\n';
    // A line more for each further line of the middle (the office centres
    // each part between the foot's top and bottom); a foot of one line keeps
    // the height add_foot_props gives it. Of a foot that grows, a workbook
    // file keeps the height its own estimate gives, which may be less.
    const double further = static_cast<double>(middle.breaks.size()) * middle.points * foot_line_ems * hmm_per_point;
    Properties foot;
    foot.add("FooterIsDynamicHeight", Any(false));
    foot.add("FooterBodyDistance", Any(foot_distance));
    foot.add("FooterHeight", Any(margin - foot_margin + static_cast<sal_Int32>(std::ceil(further))));
    foot.set_on(style);
    fill_foot_part(doc, content->getLeftText(), {{left}}, foot_points);
    std::vector<FootItem> items{{text}};
    if (sheet_name) items.push_back({sheet_name_field, true});
    fill_foot_part(doc, content->getCenterText(), items, middle.points);
    fill_foot_part(doc, content->getRightText(),
                   {{"Стр. "},
                    {"com.sun.star.text.TextField.PageNumber", true},
                    {" из "},
                    {"com.sun.star.text.TextField.PageCount", true}},
                   foot_points);
    style->setPropertyValue(OUString("RightPageFooterContent"), Any(content));
}

Reference<css::sheet::XHeaderFooterContent> sheet_foot(const Reference<css::beans::XPropertySet>& style) {
    Reference<css::sheet::XHeaderFooterContent> content;
    style->getPropertyValue(OUString("RightPageFooterContent")) >>= content;
    if (!content.is()) throw Error("Офисная программа не дала нижний колонтитул страницы.");
    return content;
}

void set_sheet_foot(const Reference<css::lang::XComponent>& doc, const Reference<css::beans::XPropertySet>& style,
                    const PageSetup& page) {
    const std::string text = page.foot_middle.empty() ? std::string() : page.foot_middle + middle_separator;
    fill_sheet_foot(doc, style, sheet_foot(style), page.foot, text, longest_sheet_name(doc));
}

// What the middle of a sheet's foot holds: its text up to its first field,
// on one line, and whether that field is the sheet's name.
struct FootMiddleText {
    std::string text;
    bool sheet_name = false;
};
FootMiddleText middle_of(const Reference<css::text::XText>& part) {
    FootMiddleText m;
    Reference<css::container::XEnumerationAccess> paragraphs(part, UNO_QUERY_THROW);
    auto ps = paragraphs->createEnumeration();
    for (bool field = false; !field && ps->hasMoreElements();) {
        if (!m.text.empty()) m.text += ' ';
        Reference<css::container::XEnumerationAccess> paragraph(ps->nextElement(), UNO_QUERY_THROW);
        auto portions = paragraph->createEnumeration();
        while (!field && portions->hasMoreElements()) {
            Reference<css::beans::XPropertySet> portion(portions->nextElement(), UNO_QUERY_THROW);
            field = portion->getPropertyValue(OUString("TextPortionType")).get<OUString>() == "TextField";
            if (!field) {
                m.text += utf8(Reference<css::text::XTextRange>(portion, UNO_QUERY_THROW)->getString());
                continue;
            }
            Reference<css::lang::XServiceInfo> info(portion->getPropertyValue(OUString("TextField")), UNO_QUERY);
            m.sheet_name = info.is() && info->supportsService(ou(sheet_name_field));
        }
    }
    // The lines of an earlier layout are laid out anew.
    std::replace(m.text.begin(), m.text.end(), '\n', ' ');
    return m;
}

}  // namespace

bool replace_in_sheet_foot(const Reference<css::lang::XComponent>& doc, const std::string& mark,
                           const std::string& text) {
    if (mark.empty()) return false;
    auto styles = page_styles(doc);
    bool found = false;
    std::optional<double> sheet_names;
    for (const OUString& name : styles->getElementNames()) {
        Reference<css::beans::XPropertySet> style(styles->getByName(name), UNO_QUERY);
        if (!style.is() || !style->getPropertyValue(OUString("FooterIsOn")).get<bool>()) continue;
        auto content = sheet_foot(style);
        FootMiddleText middle = middle_of(content->getCenterText());
        bool here = false;
        for (std::size_t at = 0; (at = middle.text.find(mark, at)) != std::string::npos; at += text.size()) {
            // Nothing to name: the separator after the mark goes with it.
            std::size_t length = mark.size();
            if (text.empty() && middle.text.compare(at + length, std::strlen(middle_separator), middle_separator) == 0)
                length += std::strlen(middle_separator);
            middle.text.replace(at, length, text);
            here = true;
        }
        if (!here) continue;
        std::string left = utf8(content->getLeftText()->getString());
        left.erase(0, left.find_first_not_of("\r\n"));
        if (!sheet_names) sheet_names = longest_sheet_name(doc);
        fill_sheet_foot(doc, style, content, left, middle.text,
                        middle.sheet_name ? sheet_names : std::optional<double>());
        found = true;
    }
    return found;
}

sal_Int32 number_format_key(const Reference<css::lang::XComponent>& doc, const std::string& code) {
    Reference<css::util::XNumberFormatsSupplier> supplier(doc, UNO_QUERY_THROW);
    // The code is read in the notation it is written in (American English)
    // and the document gets the same format in the office's own notation (the
    // empty locale): the office shows the figures as its user writes them,
    // and a file saved by an office of any language keeps the same format.
    const css::lang::Locale written(OUString("en"), OUString("US"), OUString());
    return supplier->getNumberFormats()->addNewConverted(ou(code), written, css::lang::Locale());
}

std::string number_text(const Reference<css::uno::XComponentContext>& context,
                        const Reference<css::lang::XComponent>& doc, const std::string& code, double value) {
    auto formatter = css::util::NumberFormatter::create(context);
    formatter->attachNumberFormatsSupplier(Reference<css::util::XNumberFormatsSupplier>(doc, UNO_QUERY_THROW));
    return utf8(formatter->convertNumberToString(number_format_key(doc, code), value));
}

void style_cells(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                 int row, int col, int rows, int cols, const CellStyle& style) {
    if (rows <= 0 || cols <= 0) return;
    Properties props;
    add_characters(props, style);
    if (style.align != CellStyle::Align::Keep) {
        auto h = style.align == CellStyle::Align::Left     ? css::table::CellHoriJustify_LEFT
                 : style.align == CellStyle::Align::Center ? css::table::CellHoriJustify_CENTER
                                                           : css::table::CellHoriJustify_RIGHT;
        props.add("HoriJustify", Any(h));
    }
    if (style.vcenter) props.add("VertJustify", Any(css::table::CellVertJustify2::CENTER));
    if (style.wrap) props.add("IsTextWrapped", Any(true));
    if (style.shrink) props.add("ShrinkToFit", Any(true));
    if (style.borders) {
        css::table::TableBorder2 b;
        b.TopLine = b.BottomLine = b.LeftLine = b.RightLine = b.HorizontalLine = b.VerticalLine = thin_line();
        b.IsTopLineValid = b.IsBottomLineValid = b.IsLeftLineValid = b.IsRightLineValid = true;
        b.IsHorizontalLineValid = b.IsVerticalLineValid = true;
        props.add("TableBorder2", Any(b));
    }
    if (!style.number_format.empty()) props.add("NumberFormat", Any(number_format_key(doc, style.number_format)));
    props.set_on(range_of(sheet, row, col, rows, cols));
}

void merge_cells(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col, int rows, int cols) {
    if (rows <= 0 || cols <= 0 || (rows == 1 && cols == 1)) return;
    Reference<css::util::XMergeable> m(range_of(sheet, row, col, rows, cols), UNO_QUERY_THROW);
    m->merge(true);
}

void unmerge_cells(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return;
    Reference<css::util::XMergeable> m(range_of(sheet, row, col, rows, cols), UNO_QUERY_THROW);
    m->merge(false);
}

std::vector<long> fit_columns(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int cols) {
    std::vector<long> widths;
    if (cols <= 0) return widths;
    Reference<css::table::XColumnRowRange> crr(range_of(sheet, 1, col, 1, cols), UNO_QUERY_THROW);
    auto columns = crr->getColumns();
    Reference<css::beans::XPropertySet>(columns, UNO_QUERY_THROW)->setPropertyValue(OUString("OptimalWidth"), Any(true));
    for (int i = 0; i < cols; ++i) {
        Reference<css::beans::XPropertySet> ps(columns->getByIndex(i), UNO_QUERY_THROW);
        widths.push_back(ps->getPropertyValue(OUString("Width")).get<sal_Int32>());
    }
    return widths;
}

void column_width(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int cols, long width) {
    if (cols <= 0) return;
    Reference<css::table::XColumnRowRange> crr(range_of(sheet, 1, col, 1, cols), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> ps(crr->getColumns(), UNO_QUERY_THROW);
    if (width <= 0) {
        ps->setPropertyValue(OUString("IsVisible"), Any(false));
        return;
    }
    ps->setPropertyValue(OUString("IsVisible"), Any(true));
    ps->setPropertyValue(OUString("Width"), Any(static_cast<sal_Int32>(width)));
}

void row_height(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int rows, long height) {
    if (rows <= 0) return;
    Reference<css::table::XColumnRowRange> crr(range_of(sheet, row, 1, rows, 1), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> ps(crr->getRows(), UNO_QUERY_THROW);
    if (height == 0) {
        ps->setPropertyValue(OUString("IsVisible"), Any(false));
        return;
    }
    ps->setPropertyValue(OUString("IsVisible"), Any(true));
    if (height < 0)
        ps->setPropertyValue(OUString("OptimalHeight"), Any(true));
    else
        ps->setPropertyValue(OUString("Height"), Any(static_cast<sal_Int32>(height)));
}

void sheet_page(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                int sheet_index, const PageSetup& page) {
    // Sheets of one set-up share its page style; the plain portrait page is
    // the document's default style, which every sheet has unless told otherwise.
    // A foot's text is the same on every sheet of a document that has one.
    auto styles = page_styles(doc);
    const bool fitted = page.pages_wide > 0 || page.pages_tall > 0;
    const bool foot = !page.foot.empty();
    const bool plain = !page.landscape && page.pages_wide == 1 && page.pages_tall == 0 && !foot;
    OUString name = plain ? OUString("Default")
                          : ou(std::string(page.landscape ? "ТЕСК альбомная " : "ТЕСК книжная ") +
                               (fitted ? std::to_string(page.pages_wide) + "x" + std::to_string(page.pages_tall)
                                       : std::to_string(page.scale > 0 ? page.scale : 100) + "%") +
                               (foot ? " с номерами страниц" : ""));
    bool configured = styles->hasByName(name);
    if (plain) {
        Reference<css::beans::XPropertySet> ps(styles->getByName(name), UNO_QUERY_THROW);
        configured = !ps->getPropertyValue(OUString("HeaderIsOn")).get<bool>() &&
                     !ps->getPropertyValue(OUString("FooterIsOn")).get<bool>() &&
                     ps->getPropertyValue(OUString("ScaleToPagesX")).get<sal_Int16>() == 1;
    }
    if (!configured) {
        Reference<css::uno::XInterface> style;
        if (styles->hasByName(name)) {
            style = styles->getByName(name).get<Reference<css::uno::XInterface>>();
        } else {
            Reference<css::lang::XMultiServiceFactory> factory(doc, UNO_QUERY_THROW);
            style = factory->createInstance(OUString("com.sun.star.style.PageStyle"));
            styles->insertByName(name, Any(style));
        }
        Properties props;
        add_page_props(props, page, foot);
        if (foot) {
            props.add("FooterLeftMargin", Any(sheet_foot_side - margin));
            props.add("FooterRightMargin", Any(sheet_foot_side - margin));
        }
        props.add("PrintGrid", Any(false));
        // The pages numbered on from the sheets before, not from 1 on every sheet.
        if (foot) props.add("FirstPageNumber", Any(static_cast<sal_Int16>(0)));
        props.add("PrintHeaders", Any(false));
        if (fitted) {
            props.add("ScaleToPagesX", Any(static_cast<sal_Int16>(page.pages_wide)));
            props.add("ScaleToPagesY", Any(static_cast<sal_Int16>(page.pages_tall)));
        } else {
            props.add("PageScale", Any(static_cast<sal_Int16>(page.scale > 0 ? page.scale : 100)));
        }
        props.set_on(style);
        if (foot) set_sheet_foot(doc, Reference<css::beans::XPropertySet>(style, UNO_QUERY_THROW), page);
    }
    Reference<css::beans::XPropertySet> sp(sheet, UNO_QUERY_THROW);
    if (sp->getPropertyValue(OUString("PageStyle")).get<OUString>() != name)
        sp->setPropertyValue(OUString("PageStyle"), Any(name));
    Reference<css::sheet::XPrintAreas> areas(sheet, UNO_QUERY_THROW);
    // Rows first … last (from 1) and columns likewise, as the office counts them.
    auto area = [&](int row, int last_row, int col, int last_col) {
        css::table::CellRangeAddress a;
        a.Sheet = static_cast<sal_Int16>(sheet_index);
        a.StartRow = std::max(row, 1) - 1;
        a.EndRow = std::max(last_row, row) - 1;
        a.StartColumn = std::max(col, 1) - 1;
        a.EndColumn = std::max(last_col, col) - 1;
        return a;
    };
    if (page.title_row_first > 0) {
        areas->setTitleRows(area(page.title_row_first, page.title_row_last, 1, 1));
        areas->setPrintTitleRows(true);
    }
    if (page.title_col_first > 0) {
        areas->setTitleColumns(area(1, 1, page.title_col_first, page.title_col_last));
        areas->setPrintTitleColumns(true);
    }
    Reference<css::table::XColumnRowRange> crr(sheet, UNO_QUERY_THROW);
    auto columns = crr->getColumns();
    Reference<css::beans::XPropertySet>(columns, UNO_QUERY_THROW)->setPropertyValue(OUString("IsStartOfNewPage"), Any(false));
    for (int c : page.page_break_cols) {
        Reference<css::beans::XPropertySet> ps(columns->getByIndex(c - 1), UNO_QUERY_THROW);
        ps->setPropertyValue(OUString("IsStartOfNewPage"), Any(true));
    }
}

namespace {

Reference<css::beans::XPropertySet> standard_page(const Reference<css::lang::XComponent>& doc) {
    Reference<css::beans::XPropertySet> page(page_styles(doc)->getByName(OUString("Standard")), UNO_QUERY_THROW);
    return page;
}

}  // namespace

void text_page(const Reference<css::lang::XComponent>& doc, const PageSetup& page) {
    // A foot the page has stays on it.
    auto style = standard_page(doc);
    Properties props;
    add_page_props(props, page, style->getPropertyValue(OUString("FooterIsOn")).get<bool>());
    props.set_on(style);
}

void text_foot(const Reference<css::lang::XComponent>& doc, const std::string& left, const std::string& middle) {
    auto style = standard_page(doc);
    Properties props;
    add_foot_props(props, true);
    props.set_on(style);
    Reference<css::text::XText> foot;
    style->getPropertyValue(OUString("FooterText")) >>= foot;
    if (!foot.is()) throw Error("Офисная программа не дала нижний колонтитул страницы.");
    auto field = [&](const char* service) {
        auto f = new_field(doc, service);
        Reference<css::beans::XPropertySet>(f, UNO_QUERY_THROW)
            ->setPropertyValue(OUString("NumberingType"), Any(css::style::NumberingType::ARABIC));
        return f;
    };
    // One line: the texts on a centred tab stop in the middle of the text's
    // width and the page's number on a right one at its end; the texts before
    // the fields, where replace_in_text_foot finds them.
    foot->setString(ou(left + "\t" + middle + "\tСтр. "));
    foot->insertTextContent(foot->getEnd(), field("com.sun.star.text.TextField.PageNumber"), false);
    foot->insertString(foot->getEnd(), ou(" из "), false);
    foot->insertTextContent(foot->getEnd(), field("com.sun.star.text.TextField.PageCount"), false);
    const sal_Int32 width = text_area_width(doc);
    Sequence<css::style::TabStop> tabs(2);
    tabs.getArray()[0].Position = width / 2;
    tabs.getArray()[0].Alignment = css::style::TabAlign_CENTER;
    tabs.getArray()[1].Position = width;
    tabs.getArray()[1].Alignment = css::style::TabAlign_RIGHT;
    for (css::style::TabStop& t : tabs) {
        t.DecimalChar = ',';
        t.FillChar = ' ';
    }
    auto all = foot->createTextCursor();
    all->gotoStart(false);
    all->gotoEnd(true);
    Properties look;
    look.add("CharHeight", Any(static_cast<float>(foot_points)));
    look.add("ParaTabStops", Any(tabs));
    look.set_on(all);
}

bool replace_in_text_foot(const Reference<css::lang::XComponent>& doc, const std::string& mark,
                          const std::string& text) {
    if (mark.empty()) return false;
    auto styles = page_styles(doc);
    const OUString m = ou(mark), by = ou(text);
    bool found = false;
    for (const OUString& name : styles->getElementNames()) {
        Reference<css::beans::XPropertySet> style(styles->getByName(name), UNO_QUERY);
        if (!style.is() || !style->getPropertyValue(OUString("FooterIsOn")).get<bool>()) continue;
        auto info = style->getPropertySetInfo();
        // The foot of right pages, and of left and first pages where they have their own.
        for (const char* part : {"FooterText", "FooterTextLeft", "FooterTextFirst"}) {
            if (!info->hasPropertyByName(OUString::createFromAscii(part))) continue;
            Reference<css::text::XText> foot;
            style->getPropertyValue(OUString::createFromAscii(part)) >>= foot;
            if (!foot.is()) continue;
            // A mark stands before any field of its paragraph, so that its
            // place in the text is its place among the characters.
            for (sal_Int32 from = 0, at; (at = foot->getString().indexOf(m, from)) >= 0; from = at + by.getLength()) {
                auto c = foot->createTextCursor();
                c->gotoStart(false);
                c->goRight(static_cast<sal_Int16>(at), false);
                c->goRight(static_cast<sal_Int16>(m.getLength()), true);
                c->setString(by);
                found = true;
            }
        }
    }
    return found;
}

namespace {

Reference<css::text::XText> body(const Reference<css::lang::XComponent>& doc) {
    Reference<css::text::XTextDocument> td(doc, UNO_QUERY_THROW);
    return td->getText();
}

// Whether the document's last paragraph holds text, or a table stands before it.
bool end_is_taken(const Reference<css::lang::XComponent>& doc) {
    auto text = body(doc);
    Reference<css::text::XParagraphCursor> c(text->createTextCursorByRange(text->getEnd()), UNO_QUERY_THROW);
    c->gotoStartOfParagraph(true);
    if (!c->getString().isEmpty()) return true;
    Reference<css::text::XTextTablesSupplier> tables(doc, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> all(tables->getTextTables(), UNO_QUERY_THROW);
    return all->getCount() > 0;
}

}  // namespace

namespace {

// The last paragraph of the text, holding s, looks as the style says; tab
// stops where given.
void end_paragraph(const Reference<css::lang::XComponent>& doc, const std::string& s, const CellStyle& style,
                   bool keep_with_next, const Sequence<css::style::TabStop>& tabs = {}) {
    auto text = body(doc);
    if (end_is_taken(doc))
        text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
    text->insertString(text->getEnd(), ou(s), false);
    Reference<css::text::XParagraphCursor> c(text->createTextCursorByRange(text->getEnd()), UNO_QUERY_THROW);
    c->gotoStartOfParagraph(true);
    Properties props;
    add_characters(props, style);
    props.add("ParaAdjust", Any(paragraph_adjust(style.align)));
    props.add("ParaKeepTogether", Any(keep_with_next));
    if (tabs.hasElements()) props.add("ParaTabStops", Any(tabs));
    props.set_on(c);
}

}  // namespace

sal_Int32 text_area_width(const Reference<css::lang::XComponent>& doc) {
    Reference<css::beans::XPropertySet> page(page_styles(doc)->getByName(OUString("Standard")), UNO_QUERY_THROW);
    auto get = [&](const char* name) { return page->getPropertyValue(OUString::createFromAscii(name)).get<sal_Int32>(); };
    return get("Width") - get("LeftMargin") - get("RightMargin");
}

void text_paragraph(const Reference<css::lang::XComponent>& doc, const std::string& s, const CellStyle& style,
                    bool keep_with_next) {
    end_paragraph(doc, s, style, keep_with_next);
}

void text_column_line(const Reference<css::lang::XComponent>& doc, const std::vector<std::string>& texts,
                      const std::vector<int>& parts, const CellStyle& style) {
    long total = 0;
    for (int p : parts) total += p;
    if (total <= 0 || texts.empty()) return;
    const sal_Int32 width = text_area_width(doc);
    // A centred tab stop in the middle of every column; the text after each tab stands centred on it.
    Sequence<css::style::TabStop> tabs(static_cast<sal_Int32>(parts.size()));
    std::string line;
    long at = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        css::style::TabStop& t = tabs.getArray()[i];
        t.Position = static_cast<sal_Int32>((2 * at + parts[i]) * width / (2 * total));
        t.Alignment = css::style::TabAlign_CENTER;
        t.DecimalChar = ',';
        t.FillChar = ' ';
        at += parts[i];
        line += "\t" + (i < texts.size() ? texts[i] : std::string());
    }
    CellStyle left = style;
    left.align = CellStyle::Align::Left;
    end_paragraph(doc, line, left, true, tabs);
}

void end_paragraph_for_table(const Reference<css::lang::XComponent>& doc) {
    if (!end_is_taken(doc)) return;
    auto text = body(doc);
    text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
    // The paragraph that stays after the table keeps nothing of a heading before it.
    Reference<css::text::XParagraphCursor> c(text->createTextCursorByRange(text->getEnd()), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> ps(c, UNO_QUERY_THROW);
    ps->setPropertyValue(OUString("ParaKeepTogether"), Any(false));
    ps->setPropertyValue(OUString("ParaTabStops"), Any(Sequence<css::style::TabStop>()));
}

void new_table_cells(const Reference<css::text::XTextTable>& table) {
    css::table::TableBorderDistances d;
    d.LeftDistance = d.RightDistance = static_cast<sal_Int16>(table_cell_padding);
    d.IsLeftDistanceValid = d.IsRightDistanceValid = true;
    Properties props;
    props.add("TableBorderDistances", Any(d));
    props.add("RepeatHeadline", Any(false));
    props.set_on(table);
}

void style_table_cells(const Reference<css::text::XTextTable>& table, int row, int col, int rows, int cols,
                       const CellStyle& style) {
    if (rows <= 0 || cols <= 0) return;
    Reference<css::table::XCellRange> range(table, UNO_QUERY_THROW);
    Properties props;
    add_characters(props, style);
    if (style.align != CellStyle::Align::Keep) props.add("ParaAdjust", Any(paragraph_adjust(style.align)));
    props.set_on(range->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2));
}

void table_column_widths(const Reference<css::text::XTextTable>& table, const std::vector<int>& parts) {
    Reference<css::beans::XPropertySet> ps(table, UNO_QUERY_THROW);
    Sequence<css::text::TableColumnSeparator> seps;
    ps->getPropertyValue(OUString("TableColumnSeparators")) >>= seps;
    if (parts.size() != static_cast<std::size_t>(seps.getLength()) + 1) return;
    sal_Int16 sum = 0;
    ps->getPropertyValue(OUString("TableColumnRelativeSum")) >>= sum;
    long total = 0;
    for (int p : parts) total += p;
    if (total <= 0) return;
    long at = 0;
    auto* s = seps.getArray();
    for (sal_Int32 i = 0; i < seps.getLength(); ++i) {
        at += parts[static_cast<std::size_t>(i)];
        s[i].Position = static_cast<sal_Int16>(at * sum / total);
    }
    ps->setPropertyValue(OUString("TableColumnSeparators"), Any(seps));
}

void table_heading_rows(const Reference<css::text::XTextTable>& table, int rows) {
    Reference<css::beans::XPropertySet> ps(table, UNO_QUERY_THROW);
    ps->setPropertyValue(OUString("RepeatHeadline"), Any(rows > 0));
    ps->setPropertyValue(OUString("HeaderRowCount"), Any(static_cast<sal_Int32>(rows)));
}

}  // namespace tesk::office::uno
