// The inter-form control run: every group for the three places, the comparison of the boarding schools, the journal.
#include "control/between_forms.h"

#include "control/section_reads.h"
#include "editor/messages_cache.h"
#include "proc/journals.h"
#include "util/text.h"

namespace tesk {

namespace {

const char* const places[] = {"1", "2", "3"};

// One group for the three places: formula k of place p is looked up and
// numbered (p − 1) × N + k.
void run_group(const Database& db, SectionReads& sections, const BetweenFormsGroup& g, check::Texts texts,
               BetweenFormsRun& out) {
    const check::Messages& all = cached_messages(db, between_forms_code, g.def().code);
    const int n = g.count();
    check::CheckResult res;
    for (int p = 1; p <= 3; ++p) {
        const std::string place = places[p - 1];
        const int shift = (p - 1) * n;
        check::Messages messages;
        for (auto it = all.upper_bound(shift); it != all.end() && it->first <= shift + n; ++it)
            messages.emplace(it->first - shift, it->second);
        check::Document doc;
        for (const FormLevelRead& r : g.reads()) {
            auto [nrows, ncols] = g.sizes().at(r.key());
            const Grid* grid = sections.grid(r.form, r.place.empty() ? place : r.place, r.section, nrows, ncols);
            if (grid) doc.emplace(r.key(), *grid);
        }
        check::RunOptions options = control_run_options(between_forms_width);
        options.messages = &messages;
        options.others = &doc;
        options.texts = texts;
        g.rules().run(Grid(), check::CellMask(), options, res);
        if (!res.correction_ok) {
            out.correction_ok = false;
            for (check::ProtocolRow& row : res.protocol) out.cRep_of_cor.push_back(std::move(row));
        }
        for (check::Outcome& o : res.formulas)
            out.formulas.push_back({g.def().code, place, shift + o.number, o.passed, std::move(o.values_text)});
    }
}

}  // namespace

BetweenFormsRun between_form_correction(const Database& db, const Context& ctx, check::Texts texts) {
    BetweenFormsRun out;
    try {
        // Every section is read in one state of the database, and once.
        ReadTransaction reading(db);
        SectionReads sections(db, ctx);
        for (const auto& g : between_forms_groups()) {
            run_group(db, sections, *g, texts, out);
            if (g->def().code != "10") continue;
            // After group 10: 76-РИК (интернаты) cell by cell against 76-РИК.
            for (const char* p : places) {
                std::vector<check::ProtocolRow> rows = compare_76rii_with_76rik(db, p, sections);
                if (rows.empty()) continue;
                out.correction_ok = false;
                for (check::ProtocolRow& row : rows) out.cRep_of_cor.push_back(std::move(row));
            }
        }
        reading.end();
    } catch (const DbError& e) {
        BetweenFormsRun failed;
        failed.status = Result::failure(e.what());
        return failed;
    }
    // The journal row of the district: form "000000", place "1", section "00".
    Context journal = ctx;
    journal.current_form = between_forms_code;
    journal.current_type_of_place = "1";
    journal.current_raz = "00";
    if (Result r = Write_jorncorr(db, journal, out.correction_ok); !r) {
        BetweenFormsRun failed;
        failed.status = r;
        return failed;
    }
    if (out.correction_ok) out.cRep_of_cor.push_back(check::no_error_row());
    return out;
}

}  // namespace tesk
