#include "report/map_documents.h"

#include "office/files.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

// The cells of one table row that stand side by side, written in one call each.
void write_cells(office::TextDocument& doc, const std::map<std::pair<int, int>, std::string>& cells) {
    for (auto it = cells.begin(); it != cells.end();) {
        const auto [row, col] = it->first;
        std::vector<std::string> run;
        int next = col;
        while (it != cells.end() && it->first.first == row && it->first.second == next) {
            run.push_back(it->second);
            ++it;
            ++next;
        }
        doc.write_block(1, row, col, {run});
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
                    if (doc->table_count() < 1) throw office::Error("в нем нет таблицы.");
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
