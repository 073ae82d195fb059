#include "report/map_documents.h"

#include "office/files.h"

namespace tesk {

namespace fs = std::filesystem;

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
