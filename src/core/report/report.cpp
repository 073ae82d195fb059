/*
 * Carries a report from a job's body to saved and opened documents. make_and_show passes its
 * single document on to make_and_show_all, which starts the office, runs the body in an office
 * session, saves what the body made and opens the files once the run is over. Within a run the
 * body reads through JobOffice::database first; the first call that opens or creates a document
 * ends the reading, and the flag read_ turns a later read into an exception. The notes and saved
 * paths are kept outside the run, since the office may run a job again.
 */
#include "report/report.h"

#include <stdexcept>

#include "office/files.h"
#include "proc/journals.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;

OfficeProgram office_program_of(std::string_view name) {
    if (starts_with(name, "Microsoft Excel")) return OfficeProgram::Spreadsheet;
    if (starts_with(name, "Microsoft Word")) return OfficeProgram::WordProcessor;
    return OfficeProgram::Suite;
}

const Database& JobOffice::database() const {
    // Tested before the connection is looked at, so a late read fails even in a job that never
    // read anything before.
    if (read_) throw std::logic_error("Отчет обращается к базе данных после того, как начал писать документ.");
    if (!db_) throw office::Error("Отчету не передана база данных.");
    if (!own_) {
        // The callback holds `this`, which is sound because a JobOffice can't be copied or moved.
        own_.emplace(db_->open_again([this] { return cancelled(); }));
        reading_.emplace(*own_);
    }
    return *own_;
}

void JobOffice::end_reading() const {
    if (read_) return;
    read_ = true;
    // The transaction goes before the connection it was begun on is replaced below.
    reading_.reset();
    // What was taken of the connection refuses from now on: a closed one
    // belongs to no thread.
    if (own_) *own_ = Database();
}

std::unique_ptr<office::Workbook> JobOffice::workbook_from(const fs::path& file) {
    end_reading();
    return office_.workbook_from(file);
}

std::unique_ptr<office::Workbook> JobOffice::new_workbook() {
    end_reading();
    return office_.new_workbook();
}

std::unique_ptr<office::TextDocument> JobOffice::document_from(const fs::path& file) {
    end_reading();
    return office_.document_from(file);
}

std::unique_ptr<office::TextDocument> JobOffice::new_document() {
    end_reading();
    return office_.new_document();
}

void write_report_cells(ReportDocument& doc, int target, int row, int col, const office::Block& cells) {
    if (doc.program == OfficeProgram::WordProcessor)
        doc.text->write_cells(target, row, col, cells);
    else if (doc.program == OfficeProgram::Spreadsheet)
        doc.book->write_unlocked(target, row, col, cells);
    else
        doc.book->write(target, row, col, cells);
}

fs::path save_report(ReportDocument& doc, const fs::path& folder) {
    fs::path file = folder / doc.file_name;
    // The extension in file_name decides the format; a document holding both a book and a text is
    // saved as the book.
    if (doc.book)
        doc.book->save(file, office::format_of(file));
    else if (doc.text)
        doc.text->save(file, office::format_of(file));
    else
        throw office::Error("Документ отчета не создан.");
    return file;
}

Result start_office(const OfficePlace& place, const NoOfficeLead& lead) {
    office::Started started = place.office.start();
    if (started) return {};
    return Result::failure(std::string(started.program_missing ? lead.missing : lead.failed) + "\n" +
                           started.message());
}

Shown make_and_show(const OfficePlace& place, const Database* db, const Context& ctx, const NoOfficeLead& lead,
                    const ReportBody& body) {
    return make_and_show_all(place, db, ctx, lead, [&](ReportJob& job, std::vector<ReportDocument>& docs) {
        // The one document exists before the body runs, so a body that leaves it unfilled ends in
        // save_report's exception, not in the empty-list message.
        docs.resize(1);
        body(job, docs.front());
    });
}

Shown make_and_show_all(const OfficePlace& place, const Database* db, const Context& ctx, const NoOfficeLead& lead,
                        const ReportBodies& body) {
    if (Result started = start_office(place, lead); !started) return {started, {}, {}};
    std::vector<fs::path> saved;
    std::vector<std::string> notes;
    const Context given = ctx;  // taken on the caller's thread
    Result done = place.office.run([&](office::Session& session) {
        // A repeated run starts its list afresh, while notes keeps what was already told.
        saved.clear();
        // Declared before the job and its documents, hence destroyed after them: the folder
        // outlasts everything that may use its files.
        office::PrivateFolder work;
        ReportJob job{session, db, given, place.settings, place.templates, work.path(), today_iso()};
        job.notes = &notes;
        std::vector<ReportDocument> docs;
        body(job, docs);
        // Needed for a body that made no office call; the saving below goes through the documents
        // and would not end the reading itself.
        job.session.end_reading();
        fs::path folder = office::output_folder(place.settings);
        for (ReportDocument& doc : docs) {
            const fs::path name = doc.file_name;
            // The free name is sought just before each save, so a second document of the same name
            // already finds the first one in the folder.
            doc.file_name =
                office::document_file(folder, name.stem().string(), name.extension().string()).filename().string();
            saved.push_back(save_report(doc, folder));
            office::note_saved_document(saved.back());
        }
    });
    auto told = [&](std::string text) {
        for (const std::string& n : notes) text += (text.empty() ? "" : "\n") + n;
        return text;
    };
    // What the job told is said even when it did not end well: it is not said again.
    if (!done && done.message() != office::cancelled_message) return {Result::failure(told(done.message())), {}, {}};
    // A cancelled job keeps what it told (a template made elsewhere is told of once).
    if (!done) return {done, {}, told({})};
    // Reached when the body succeeded but left the list of documents empty.
    if (saved.empty()) return {Result::failure(told("Документ отчета не создан.")), {}, {}};
    Shown shown{{}, saved.front(), told({})};
    for (const fs::path& file : saved) {
        std::string note = office::saved_note(file, office::show_document(file, place.settings));
        if (!note.empty()) shown.note += (shown.note.empty() ? "" : "\n") + note;
        if (file != saved.front()) shown.others.push_back(file);
    }
    return shown;
}

}  // namespace tesk
