// The whole-document control: every stored section's checks, then the form-level checks, in one protocol.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "proc/context.h"

namespace tesk {

// One row of the gathered and of the combined protocol.
struct ControlRow {
    std::string cmust;  // the formula's message, or "По всем формулам коррекции"
    std::string cis;    // the formula with the actual figures, or "Ошибок нет"
    std::string craz;   // the section that gave the row; "00" for the form-level checks
    friend bool operator==(const ControlRow&, const ControlRow&) = default;
};

// Where the protocol goes: the preview of the interactive run, or the text
// file of the batch run (which never waits for a person).
enum class RunMode { Interactive, Batch };

// The mode of a run: the batch run (current_status 1) always writes the file;
// otherwise the file is written when current_status is not 0 and setup.visible
// is not 9, and the protocol is previewed in every other case.
RunMode control_run_mode(int current_status, int setup_visible);
// setup.visible of the database (1 when setup has no row).
int setup_visible(const Database& db);

struct ControlRun {
    Result status;                          // a database or file failure, with its message
    std::vector<ControlRow> cRep_of_cor_all;  // the rows of the hidden section checks
    std::vector<ControlRow> cRep_of_cor;      // the combined protocol: "00" first, then by section
    std::vector<std::string> sections;        // the stored sections that were checked, in order
    bool form_level = false;                  // the form has a form-level step and it ran
    std::filesystem::path file;               // the protocol file written in a batch run
};

// Checks the current document of the context (year, region, district, form,
// place): for every section of the form that is stored, the section's checks
// without a window, recorded in jorncorr; then the form's form-level member.
// In a batch run the protocol is written to control_protocol_file in
// `protocol_folder`; in an interactive run it is only returned, for the
// preview. The current section runs through the section codes and is "01"
// on return.
ControlRun Correction_all(const Database& db, Context& ctx, RunMode mode,
                          const std::filesystem::path& protocol_folder = {});

// "76rik_017.txt": the form code without blanks, "_", the district's last three
// characters and ".txt"; "" unless the code is made of small Latin letters,
// digits and "_" and the district ends in three digits.
std::string control_protocol_file_name(std::string_view form, std::string_view district);
// The file's text: per row CR LF, two blanks and the message, CR LF, two blanks
// and the values text, CR LF, two blanks and LF (texts without surrounding blanks).
std::string control_protocol_text(const std::vector<ControlRow>& rows);
// Writes the protocol file in the folder, replacing one of that name; whole or
// not at all (a temporary file beside it, then renamed).
Result write_control_protocol(const std::filesystem::path& folder, std::string_view form,
                              std::string_view district, const std::vector<ControlRow>& rows,
                              std::filesystem::path* written = nullptr);

}  // namespace tesk
