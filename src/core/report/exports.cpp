/*
 * Writes check results and region totals into workbooks made from templates or from a file the
 * user picks. The protocol export only builds a two-column table and leaves the rest to the common
 * report routine. The section export checks the file, reads everything from the database, ends
 * that read, and then starts the office, fills a new workbook, saves and shows it. Each stage that
 * fails returns its own outcome kind, so the caller can tell them apart.
 */
#include "report/exports.h"

#include "office/files.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "report/query.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {
constexpr const char* section_lead = "Формирование отчета не возможно! ";
}

Shown export_protocol(const OfficePlace& place, const std::vector<check::ProtocolRow>& protocol,
                      const std::string& file_stem) {
    ExportTable table;
    table.reserve(protocol.size());
    for (const auto& line : protocol) table.push_back({office::Cell::of(line.cmust), office::Cell::of(line.cis)});
    return get_report_for_value(place, "result.xlt", table, 0, 1, "Результат проверки", 0, file_stem);
}

SectionExportOutcome section_export_workbook(const OfficePlace& place, const Database& db, const Context& ctx,
                                             const fs::path& chosen) {
    auto fail = [](SectionExport kind, std::string message) {
        return SectionExportOutcome{kind, Result::failure(std::move(message)), {}, {}};
    };
    if (chosen.empty())
        return fail(SectionExport::NoFile, "Преобразование не выполнено! Файлов с данными не обнаруженно!");
    // With the error code the file test returns false instead of throwing, so a missing or
    // unreachable path ends as "not a workbook".
    std::error_code ec;
    if (!fs::is_regular_file(chosen, ec) || !office::is_workbook_file(chosen))
        return fail(SectionExport::NotWorkbook,
                    std::string(section_lead) + "Файл " + chosen.string() + " не является рабочей книгой.");
    // Everything the workbook shows is read at once, before the office is asked anything.
    ReadTransaction read(db);
    const int ncols = Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz);
    const std::vector<AllformsRow> total = Load_Summary_Allforms(db, ctx, ncols);
    const int section = Get_razdel_dig(ctx.current_raz);
    const std::string printed = printed_section(ctx.current_form, section);
    // The smaller of the directory's row count and the rows loaded, so the filling loop never
    // indexes past the loaded rows: 40 in the directory and 35 loaded give 35.
    const int nrows = std::min<int>(Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz),
                                    static_cast<int>(total.size()));
    const std::string form_name = name_of_form(db, ctx.current_form);
    const std::string region_name = trim(name_of_region(db, ctx.current_reg));
    // The read ends here so that it is not held open while the office starts and works.
    read.end();
    if (total.empty())
        return fail(SectionExport::NoRows, std::string(section_lead) + "В регионе нет сохраненных строк раздела " +
                                               printed + ".");
    if (Result started = start_office(place, report_lead); !started)
        return fail(SectionExport::NoOffice, started.message());

    const int first_row = trim(ctx.current_form) == "nd1" ? 5 : 4;
    office::Format format = office::format_of(chosen);
    std::string ext = chosen.extension().string();
    // Format and extension change together, so the saved name matches its content: a chosen file
    // of any format but these three is saved as .xlsx.
    if (format != office::Format::Xls && format != office::Format::Xlsx && format != office::Format::Ods) {
        format = office::Format::Xlsx;
        ext = ".xlsx";
    }
    fs::path saved;
    Result done = place.office.run([&](office::Session& session) {
        auto book = session.workbook_from(chosen);
        // Negative counts become an empty block. Block rows and columns count from 1, while the
        // loaded rows count from 0.
        office::Block block(std::max(nrows, 0), std::max(ncols, 0));
        for (int j = 1; j <= block.rows(); ++j)
            for (int c = 1; c <= block.cols(); ++c)
                block.at(j, c) = office::Cell::of(total[static_cast<std::size_t>(j - 1)].figure(c));
        // Every cell is marked locked until a workbook says otherwise: only a
        // protected sheet keeps its locked cells.
        book->write(section, first_row, 3, block);
        // A form without a name in the database is named by its trimmed code.
        const std::string stem =
            office::document_stem({form_name.empty() ? trim(ctx.current_form) : form_name,
                                   "раздел " + printed,
                                   region_name, ctx.current_year});
        fs::path file = office::document_file(office::output_folder(place.settings), stem, ext);
        book->save(file, format);
        office::note_saved_document(file);
        saved = file;
    });
    if (!done) return {SectionExport::Failed, done, {}, {}};
    // The workbook is already saved, so a failure to open it does not fail the export; the reason
    // is added to the note.
    office::Showing showing = office::show_document(saved, place.settings);
    std::string note = "Итог региона по разделу " + printed + " выгружен в файл " + saved.string() + ".";
    if (!showing.why.empty()) note += "\n" + showing.why;
    return {SectionExport::Done, {}, saved, note};
}

}  // namespace tesk
