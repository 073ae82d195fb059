// Form-level checks (section "00"): the members as data, the frame that runs them, the dispatch by form code.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/engine.h"
#include "check/rules.h"
#include "db/database.h"
#include "forms/form.h"
#include "proc/context.h"

namespace tesk {

// A section a member reads. Every read is of the current district; by
// default of the current year and of the form being checked. `form` "" is the
// form being checked, otherwise the six-character code of the form read;
// `place` "" is the current place, otherwise the place read whatever the
// current one is. A section that is not stored reads as zeros. A member that
// reads one section twice (under two places, years or forms) names a read in
// its formulas by the number `as` ("s103" for `as` 103); 0 names it by its section.
struct FormLevelRead {
    int section = 0;
    std::string place;
    int as = 0;
    std::string form{};      // "": the form checked; otherwise this form's document (six characters)
    bool last_year = false;  // the previous reporting year's document, from the same table
    int key() const { return as ? as : section; }
};

// What a form's folder says of its form-level checks.
struct FormLevelDef {
    std::vector<std::string> forms;    // six-character form codes it serves
    std::size_t width = 250;           // characters of cmust and cis
    std::vector<FormLevelRead> reads;  // the sections the formulas read
    check::Table table;                // the formulas, in evaluation order; cells in field notation
    // false: the member only prepares an empty protocol; it leaves the current
    // section as it was, records nothing and adds no row.
    bool records = true;
    // Checks without a number that the table cannot state, run after the
    // numbered formulas: they read the document themselves and give one row,
    // with texts of their own, for every failure, listed whatever table
    // correct holds (cut at `width` characters). A database failure throws DbError.
    std::function<std::vector<check::ProtocolRow>(const Database&, const Context&)> unnumbered;
    // The row a run without failures leaves in place of the no-error row.
    std::optional<check::ProtocolRow> passed_row;
};

// A definition compiled for running: its rules over the sizes of the sections it reads.
class FormLevelMember {
public:
    explicit FormLevelMember(FormLevelDef def);
    const FormLevelDef& def() const { return def_; }
    const check::Rules& rules() const { return rules_; }
    // The sections the member reads with their sizes (rows × columns of the form directory).
    const check::SectionSizes& sizes() const { return sizes_; }
    // Whether a read of the member names this section (under its own number or another).
    bool reads_section(int section) const;
    // The messages of its numbered formulas for one of its forms, worded from the rules.
    std::vector<CheckMessage> messages(const std::string& form) const;
    // How its formulas run: control_run_options at its width.
    check::RunOptions options() const;

private:
    FormLevelDef def_;
    check::SectionSizes sizes_;
    check::Rules rules_;
};

// How the controls over a document's sections run their formulas (the
// form-level members, the inter-form groups): texts cut at `width`, every
// figure of a values text in whole digits however long ("0>=20000000000").
check::RunOptions control_run_options(std::size_t width);

// The sizes of the sections `reads` names (rows × columns of the form
// directory), under their keys; a read that names no form reads `form`.
// Throws std::logic_error, naming `who`, for a form or section the catalogue
// lacks and for a key read twice.
check::SectionSizes read_sizes(const std::vector<FormLevelRead>& reads, std::string_view form,
                               const std::string& who);

// The stored sections `reads` names, for the current year, region and district
// of the context, each under its key on a grid of its size; a read that names
// no form or place reads the current one. A section not stored is left out
// (its cells read as zeros). `loaded`, when given, holds sections of the
// current document at the current place as a control already read them.
// Database failures throw DbError.
check::Document read_sections(const Database& db, const Context& ctx, const std::vector<FormLevelRead>& reads,
                              const check::SectionSizes& sizes, const check::Document* loaded = nullptr);

// "correct_" followed by the form code without blanks: the member's name.
std::string member_name(std::string_view form);

// The member of a form (compared at six characters), or nullptr for a form
// that has no form-level step.
const FormLevelMember* find_form_level_member(std::string_view form);
// Every registered member.
const std::vector<std::unique_ptr<FormLevelMember>>& form_level_members();

// The forms of the system that have no form-level step at all.
const std::vector<std::string>& forms_without_form_level();

// What a member leaves behind.
struct FormLevelRun {
    Result status;                               // a database failure; nothing else fails
    bool correction_ok = true;
    std::vector<check::ProtocolRow> cRep_of_cor;  // the failed formulas that have a message, or the no-error row
    std::vector<check::Outcome> formulas;         // every formula evaluated, in order
};

// Runs a member for the current document of the context: sets the current
// section to "00", reads its sections, evaluates the formulas, looks their
// messages up under form + "00" + number, records the result in jorncorr for
// section "00" and adds the no-error row when every formula held. `texts`
// says whose values texts the outcomes keep (the protocol needs the failed ones).
FormLevelRun run_form_level(const Database& db, Context& ctx, const FormLevelMember& member,
                            check::Texts texts = check::Texts::Failed);

// The same without the journal, for a control that records all its results
// at once. `loaded` holds the current document's stored sections at the
// current place (a section it lacks is not stored), as the control read
// them; the member takes the grids it reads from there and reads the others.
FormLevelRun check_form_level(const Database& db, Context& ctx, const FormLevelMember& member,
                              check::Document* loaded, check::Texts texts = check::Texts::Failed);

}  // namespace tesk
