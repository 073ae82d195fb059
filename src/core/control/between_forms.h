// The inter-form control: the groups of formulas across a district's summary forms, and the run over them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/engine.h"
#include "check/rules.h"
#include "control/form_level.h"
#include "db/database.h"
#include "forms/form.h"
#include "proc/context.h"

namespace tesk {

// The pseudo-form under which the inter-form control keeps its messages
// (section: the group code) and its journal row (place "1", section "00").
inline constexpr const char* between_forms_code = "000000";

// One section a group reads: a form (six characters) and a section number.
struct GroupRead {
    std::string form;
    int section = 0;
};

// A group as its folder writes it. Its formulas are those of one place, in
// evaluation order, their cells written as the forms print them: a cell is
// "d6 s01 r06 c06" (the form's code without blanks, section, row, figure
// field); "76rik s01: r02 c03 + r04 c03" names the form and section once for
// the terms that follow, up to the next relation; "d7 s01: r03..93 c03" is
// the sum of field c03 over rows 3 to 93.
struct GroupDef {
    std::string code;              // "01" … "10", "12"
    std::vector<GroupRead> reads;  // in the order they are read
    check::Table table;
    // How the wordings name the places "1", "2" and "3".
    std::vector<std::string> place_names{"государственные", "ДМиВ", "негосударственные"};
};

// A group compiled for running: formula k of place p carries the number (p − 1) × N + k.
class BetweenFormsGroup {
public:
    explicit BetweenFormsGroup(GroupDef def);
    const GroupDef& def() const { return def_; }
    const std::vector<FormLevelRead>& reads() const { return reads_; }
    const check::SectionSizes& sizes() const { return sizes_; }
    const check::Rules& rules() const { return rules_; }
    int count() const { return rules_.formula_count(); }  // N, the formulas of one place
    // A message for every number of the three places, worded from the formulas.
    std::vector<CheckMessage> messages() const;

private:
    GroupDef def_;
    std::vector<FormLevelRead> reads_;
    check::SectionSizes sizes_;
    check::Rules rules_;
};

// A formula in the group notation put into the engine's, each read named by
// its key (its position in `reads`, from 1). Throws std::invalid_argument for
// a form or section the reads lack and for a term that names no section.
std::string engine_formula(std::string_view formula, const std::vector<GroupRead>& reads);

// The groups in the order the run evaluates them.
const std::vector<std::unique_ptr<BetweenFormsGroup>>& between_forms_groups();

// The messages of every group, for the default database.
std::vector<CheckMessage> between_forms_messages();

// One formula of a group as a run evaluated it.
struct GroupOutcome {
    std::string group;  // "01"
    std::string place;  // "1", "2", "3"
    int number = 0;     // (p − 1) × N + k
    bool passed = true;
    std::string values_text;
};

struct BetweenFormsRun {
    Result status;  // a database failure; nothing is recorded then
    bool correction_ok = true;
    // The failures that have a message, the comparison's failures, or the no-error row.
    std::vector<check::ProtocolRow> cRep_of_cor;
    std::vector<GroupOutcome> formulas;  // every formula of the groups, in evaluation order
};

// The width of the protocol's texts.
inline constexpr std::size_t between_forms_width = 254;

// The inter-form control of the district of the context (its year, region
// and district): the groups and the comparison of 76-РИК (интернаты) with
// 76-РИК for the places "1", "2" and "3"; the result is recorded in jorncorr
// under form "000000", place "1", section "00". The context is left as it is.
BetweenFormsRun between_form_correction(const Database& db, const Context& ctx,
                                        check::Texts texts = check::Texts::Failed);

// The comparison of 76-РИК (интернаты) with 76-РИК at one place of the
// district of the context: a row for every figure of the first above the
// figure in the same position of the second. DbError on a database failure.
std::vector<check::ProtocolRow> compare_76rii_with_76rik(const Database& db, const Context& ctx,
                                                         const std::string& place);
// The same over the sections of the district that a run reads once.
class SectionReads;
std::vector<check::ProtocolRow> compare_76rii_with_76rik(const Database& db, const std::string& place,
                                                         SectionReads& sections);

}  // namespace tesk
