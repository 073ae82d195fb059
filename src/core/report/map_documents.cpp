/*
 * Turns planned documents into saved files in three stages: all templates are checked, the
 * documents are filled and saved in one office run, and only after that run succeeds are they
 * shown. The list of saved files links the stages, serving both to undo a failed run and to drive
 * the showing.
 */
#include "report/map_documents.h"

#include "office/files.h"
#include "report/report_window.h"

namespace tesk {

namespace fs = std::filesystem;

MadeDocuments make_documents(const OfficePlace& place, const std::vector<PlannedDocument>& documents) {
    MadeDocuments made;
    std::error_code ec;
    for (const PlannedDocument& d : documents)
        if (!fs::is_regular_file(place.templates / d.template_name, ec)) {
            made.result = Result::failure(std::string(not_made) + "нет шаблона " +
                                          (place.templates / d.template_name).string() + ".");
            return made;
        }
    // An empty plan returns here with the default result, without starting the office.
    if (documents.empty()) return made;
    made.result = start_office(place, report_lead);
    if (!made.result) return made;
    std::vector<fs::path> saved;
    Result done = place.office.run([&](office::Session& session) {
        // The list lives outside the function handed to the office, so it is emptied in case that
        // function is entered more than once.
        saved.clear();
        try {
            const fs::path folder = office::output_folder(place.settings);
            for (const PlannedDocument& d : documents) {
                ReportDocument doc;
                doc.program = OfficeProgram::WordProcessor;
                doc.text = session.document_from(place.templates / d.template_name);
                // Errors from filling the table gain the template's path here, so the message
                // tells which of several documents failed.
                try {
                    // A document that gets no figures (a title page) is made as its template stands.
                    if (!d.cells.empty() && doc.text->table_count() < 1) throw office::Error("в нем нет таблицы.");
                    // The cells of the first table in rectangles, one call each.
                    SingleFigures cells;
                    for (const auto& [at, cell] : d.cells) cells.add_cell(1, at.first, at.second, cell);
                    cells.flush(doc);
                } catch (const office::Error& e) {
                    throw office::Error("Шаблон " + (place.templates / d.template_name).string() + ": " + e.what());
                }
                // A template "a.dot" gives "a", then the unique suffix, then ".doc".
                const fs::path file =
                    folder / (fs::path(d.template_name).stem().string() + office::unique_suffix() + ".doc");
                doc.text->save(file, office::Format::Doc);
                saved.push_back(file);
            }
        } catch (...) {
            // The error-code form of remove does not throw on a file it cannot delete, so the
            // original exception is the one passed on.
            for (const fs::path& f : saved) fs::remove(f, ec);
            saved.clear();
            throw;
        }
    });
    if (!done) {
        // A cancel keeps its own message, without the failure prefix.
        made.result = done.message() == office::cancelled_message
                          ? done
                          : Result::failure(std::string(not_made) + done.message());
        return made;
    }
    made.files = saved;
    // A note from showing is only collected: the result stays a success and the files stay saved.
    for (const fs::path& f : saved)
        if (std::string note = office::saved_note(f, office::show_document(f, place.settings)); !note.empty())
            made.notes.push_back(std::move(note));
    return made;
}

}  // namespace tesk
