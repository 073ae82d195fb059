#include "report/map_documents.h"

#include "office/files.h"

namespace tesk {

namespace fs = std::filesystem;

MapLine first_table(int section, int first, int last, int table_row, int first_col, int last_col, int table_col,
                    const char* mark) {
    if (!mark) return rows(section, 1, first, last, table_row - first, {{first_col, last_col, table_col}});
    std::vector<int> cols;
    for (int c = first_col; c <= last_col; ++c) cols.push_back(table_col + (c - first_col));
    return rows(section, 1, first, last, table_row - first, {}).marking({}, std::move(cols), mark);
}

ChooserPrintout first_table_printout(std::string name, CellText text, std::vector<MapGroup> groups) {
    ChooserPrintout p;
    p.name = std::move(name);
    p.name_missing_rows = true;
    for (MapGroup& g : groups)
        for (MapDocument& d : g.documents) {
            p.documents.push_back({d.template_name, std::nullopt, {g.section, g.row}});
            const int n = static_cast<int>(p.documents.size());
            for (MapLine& l : d.lines) p.lines.push_back(l.as(text).into_document(n));
        }
    return p;
}

PrintPlan plan_printout(const ChooserPrintout& map, const LoadedSections& source, bool test_keys) {
    MapPlan made = plan_cells(map, source, test_keys);
    PrintPlan plan{{}, std::move(made.messages), std::move(made.missing_rows)};
    std::map<int, std::size_t> index;
    for (int n : made.documents) {
        index[n] = plan.documents.size();
        plan.documents.push_back({map.documents[static_cast<std::size_t>(n - 1)].template_name, {}});
    }
    for (auto& [at, cell] : made.cells) {
        auto [document, table, row, col] = at;
        if (table == 1) plan.documents[index.at(document)].cells[{row, col}] = std::move(cell.text);
    }
    return plan;
}

namespace {

// The cells of the first table in rectangles, one call each: the cells side by
// side in a row, and the rows below with cells in the same columns.
void write_cells(office::TextDocument& doc, const std::map<std::pair<int, int>, std::string>& cells) {
    struct Run {
        int row, col;
        std::vector<std::string> texts;
    };
    std::vector<Run> runs;
    for (auto it = cells.begin(); it != cells.end();) {
        Run run{it->first.first, it->first.second, {}};
        while (it != cells.end() && it->first.first == run.row &&
               it->first.second == run.col + static_cast<int>(run.texts.size())) {
            run.texts.push_back(it->second);
            ++it;
        }
        runs.push_back(std::move(run));
    }
    for (std::size_t i = 0; i < runs.size();) {
        std::vector<std::vector<std::string>> block{runs[i].texts};
        std::size_t j = i + 1;
        for (; j < runs.size(); ++j) {
            const Run& next = runs[j];
            if (next.row != runs[i].row + static_cast<int>(block.size()) || next.col != runs[i].col ||
                next.texts.size() != runs[i].texts.size())
                break;
            block.push_back(next.texts);
        }
        doc.write_block(1, runs[i].row, runs[i].col, block);
        i = j;
    }
}

}  // namespace

MadeDocuments make_documents(const OfficePlace& place, const std::vector<PlannedDocument>& documents) {
    MadeDocuments made;
    std::error_code ec;
    for (const PlannedDocument& d : documents)
        if (!fs::is_regular_file(place.templates / d.template_name, ec)) {
            made.result = Result::failure(std::string(not_made) + "нет шаблона " +
                                          (place.templates / d.template_name).string() + ".");
            return made;
        }
    if (documents.empty()) return made;
    Result started = place.office.start();
    if (!started) {
        made.result = Result::failure(office_missing_message(report_lead, started.message()));
        return made;
    }
    std::vector<fs::path> saved;
    Result done = place.office.run([&](office::Session& session) {
        saved.clear();
        try {
            const fs::path folder = office::output_folder(place.settings);
            for (const PlannedDocument& d : documents) {
                auto doc = session.document_from(place.templates / d.template_name);
                try {
                    // A document that gets no figures (a title page) is made as its template stands.
                    if (!d.cells.empty() && doc->table_count() < 1) throw office::Error("в нем нет таблицы.");
                    write_cells(*doc, d.cells);
                } catch (const office::Error& e) {
                    throw office::Error("Шаблон " + d.template_name + ": " + e.what());
                }
                const fs::path file =
                    folder / (fs::path(d.template_name).stem().string() + office::unique_suffix() + ".doc");
                doc->save(file, office::Format::Doc);
                saved.push_back(file);
            }
        } catch (...) {
            for (const fs::path& f : saved) fs::remove(f, ec);
            saved.clear();
            throw;
        }
    });
    if (!done) {
        made.result = done.message() == office::cancelled_message
                          ? done
                          : Result::failure(std::string(not_made) + done.message());
        return made;
    }
    made.files = saved;
    for (const fs::path& f : saved)
        if (std::string note = office::saved_note(f, office::show_document(f, place.settings)); !note.empty())
            made.notes.push_back(std::move(note));
    return made;
}

}  // namespace tesk
