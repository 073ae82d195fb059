// What reports and exports into the office share: the program a report is made
// for, the job's surroundings and the open report document.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"
#include "office/office.h"
#include "proc/context.h"
#include "util/settings.h"

namespace tesk {

// The program a report is made for, as the shared office object current_wordapp
// names it: a name beginning "Microsoft Excel" is the spreadsheet program, one
// beginning "Microsoft Word" the word processor, any other the office suite.
// All three are carried out by the one office program; they differ in what the
// report writes where.
enum class OfficeProgram { Spreadsheet, WordProcessor, Suite };
OfficeProgram office_program_of(std::string_view wordapp_name);

// What a printed document stands for: one district's or institution's
// document, or a total, and of which territory. A total's document key names
// the territory of the total, its title sheet says so.
enum class ReportTotal { None, District, Region, FederalDistrict, Everything };

// Where reports and exports find what they need outside the database.
struct OfficePlace {
    office::Office& office;
    const Settings& settings;
    std::filesystem::path templates;  // the report templates (office::templates_folder)
};

// The office as a report job reaches it. The job reads the database first,
// all its document prints, then writes the document: the first call of the
// office ends the job's reading, so that the database is never held while
// the office works (another copy's store waits only for the reading).
class JobOffice final : public office::Session {
public:
    JobOffice(office::Session& office, const Database* db) : office_(office), db_(db) {}
    JobOffice(const JobOffice&) = delete;
    JobOffice& operator=(const JobOffice&) = delete;

    std::unique_ptr<office::Workbook> workbook_from(const std::filesystem::path& file) override;
    std::unique_ptr<office::Workbook> new_workbook() override;
    std::unique_ptr<office::TextDocument> document_from(const std::filesystem::path& file) override;
    std::unique_ptr<office::TextDocument> new_document() override;
    bool cancelled() const override { return office_.cancelled(); }

    // See ReportJob::database().
    const Database& database() const;
    // Ends the reading (the office's first call does so too); the database
    // is not reached again by this job.
    void end_reading() const;

private:
    office::Session& office_;
    const Database* db_;
    mutable std::optional<Database> own_;
    mutable std::optional<ReadTransaction> reading_;
    mutable bool read_ = false;  // the reading is over
};

// A job's surroundings while it runs in the office.
struct ReportJob {
    ReportJob(office::Session& session, const Database* db, const Context& ctx, const Settings& settings,
              std::filesystem::path templates, std::filesystem::path work, std::string today_iso)
        : session(session, db),
          ctx(ctx),
          settings(settings),
          templates(std::move(templates)),
          work(std::move(work)),
          today_iso(std::move(today_iso)) {}

    // The office: its first call ends the reading of the caller's database
    // (none for the exports that need no database).
    JobOffice session;
    // The job's own copy of the caller's context: a printout sets its form
    // and sections here, never in the application's while the windows run.
    Context ctx;
    const Settings& settings;
    std::filesystem::path templates;
    std::filesystem::path work;  // a private folder for the job's own files
    std::string today_iso;       // the print date
    ReportTotal total = ReportTotal::None;  // what the document stands for: the printout says
    // Where the job's notes go (a template made again, and where the earlier
    // one is kept): the caller's, kept over the runs of a job that the office
    // makes run again, so that each is told once. None: they are not told.
    std::vector<std::string>* notes = nullptr;
    void tell(std::string note) const {
        if (notes && !note.empty()) notes->push_back(std::move(note));
    }

    // What the job reads the caller's database through: a connection of the
    // job's own thread, opened on first use, and one read transaction over
    // all it reads, so that the document shows one state of the database (a
    // store made meanwhile, here or by another copy, is wholly in it or
    // wholly out of it). Both end with the office's first call: from then on
    // this refuses (std::logic_error), so that a read left among the office
    // work fails every time rather than hold the database through it. A wait
    // for another copy that holds the database ends with the job's cancel.
    const Database& database() const { return session.database(); }
};

// The report document being made: a workbook (spreadsheet program, office suite)
// or a text document (word processor), and the name it is saved under.
struct ReportDocument {
    OfficeProgram program = OfficeProgram::Spreadsheet;
    std::unique_ptr<office::Workbook> book;
    std::unique_ptr<office::TextDocument> text;
    std::string file_name;
    std::filesystem::path from;  // the template it was opened from
    // The workbook comes from a template the program made (its title sheet
    // says so): the section sheets are fitted to the figures written into them.
    bool made_sheets = false;
    // What the middle of the pages' feet names (report/page_foot.h), where
    // the template's feet were made to name it; "" where they were not.
    std::string foot_middle;
};

// Writes the cells into sheet (word processor: table) `target` of the
// document, the first at (row, col), as its program takes figures: the
// spreadsheet program leaves the cells its template locks as they are; the
// word processor writes each figure in the office's own notation.
void write_report_cells(ReportDocument& doc, int target, int row, int col, const office::Block& cells);

// Saves the document into the folder under its file name ("MS Excel 97" for a
// workbook, "MS Word 97" for a text) and returns the file.
std::filesystem::path save_report(ReportDocument& doc, const std::filesystem::path& folder);

// What a report or export says when the office it needs did not start:
// `missing` when the office program is not there, `failed` when it is there
// but stopped while it started or did not answer.
struct NoOfficeLead {
    const char* missing;
    const char* failed;
};

// Starts the place's office unless it runs. When it does not start, the
// failure says the lead text for why, then on a line of its own what the
// office layer told.
Result start_office(const OfficePlace& place, const NoOfficeLead& lead);

// The messages of a report that cannot be made without the office.
inline constexpr NoOfficeLead report_lead{"Формирование отчета не возможно! LibreOffice не установлен!",
                                          "Формирование отчета не возможно! LibreOffice не запустился."};

// The outcome of a report or export that ends with a document for the user.
struct Shown {
    Result result;
    std::filesystem::path file;  // the saved document, when done
    // When done: what the job told (a template made again), then, for a
    // document not opened, where it was saved and why (information); when
    // cancelled, what the job told before.
    std::string note;
    std::vector<std::filesystem::path> others{};  // the further documents of a report of several, in order
};

// Runs a report job in the office and shows its document: saves it into the
// output folder under the file name the job gave it, or the next free one
// (office::document_file), and opens it, unless headless. A failure to start the office
// gives start_office(place, lead)'s message; a failure of the job its own message,
// and nothing saved.
using ReportBody = std::function<void(ReportJob&, ReportDocument&)>;
Shown make_and_show(const OfficePlace& place, const Database* db, const Context& ctx, const NoOfficeLead& lead,
                    const ReportBody& body);
// The same for a report of several documents, each saved and shown, in order.
using ReportBodies = std::function<void(ReportJob&, std::vector<ReportDocument>&)>;
Shown make_and_show_all(const OfficePlace& place, const Database* db, const Context& ctx, const NoOfficeLead& lead,
                        const ReportBodies& body);

}  // namespace tesk
