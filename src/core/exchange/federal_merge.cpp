/*
 * Selects the forms and districts of a merge and adds another folder's figures for every pair of
 * them to the stored ones. The two selecting functions read the directory tables into plain lists,
 * and merge_regions takes such lists as its arguments. One write transaction on the target spans
 * the whole run while a read transaction holds the source. A cancel or a load error leaves by
 * exception before the commit and is turned into a LoadingOutcome.
 */
#include "exchange/federal_merge.h"

#include <algorithm>
#include <array>

#include "exchange/merge.h"
#include "util/text.h"

namespace tesk {

std::vector<MergeForm> merge_forms(const Database& db, int bar) {
    static const std::array<const char*, 14> general{"76rik", "76rii", "83rik", "d4",  "d6",  "d7",  "d7s",
                                                     "d8",    "d9",    "sv_1",  "d3",  "d12", "d11", "1dosv"};
    // Codes are matched by prefix, so one entry of the list also takes the longer codes that begin
    // with it. A bar outside 4 to 7 takes nothing, which gives an empty list and no error.
    auto taken = [bar](const std::string& code, const std::string& per) {
        switch (bar) {
            case 4: return starts_with(code, "pt");
            case 5:
                return per == "0" && std::any_of(general.begin(), general.end(),
                                                 [&](const char* p) { return starts_with(code, p); });
            case 6: return starts_with(code, "osh2s");
            case 7: return starts_with(code, "d3");
            default: return false;
        }
    };
    std::vector<MergeForm> out;
    auto st = db.prepare("SELECT code_of_form, per, name_of_bar FROM nameform ORDER BY num_of_bar, code_of_form");
    while (st.step()) {
        // The padding guarantees a sixth character to read the place from. "76rik2" gives form
        // "76rik " and place "2"; "d4" is padded with four blanks and gets place "1".
        const std::string code = pad_right(st.text(0), 6);
        if (!taken(code, st.text(1))) continue;
        std::string place = code.substr(5, 1);
        if (place == " ") place = "1";
        MergeForm f{cut_chars(code, 5) + " ", place, trim(st.text(2))};
        // A pair listed twice would add the source's figures twice.
        if (std::none_of(out.begin(), out.end(),
                         [&](const MergeForm& o) { return o.form == f.form && o.place == f.place; }))
            out.push_back(std::move(f));
    }
    return out;
}

std::vector<MergeDistrict> federal_districts(const Database& db) {
    std::vector<MergeDistrict> out;
    auto st = db.prepare(
        "SELECT num_of_subreg, name_of_subreg FROM subreg WHERE num_of_region = '000' AND deleted = 0 "
        "ORDER BY num_of_subreg");
    while (st.step()) out.push_back({st.text(0), trim(st.text(1))});
    return out;
}

LoadingOutcome merge_regions(const Database& db, const std::string& year, const std::vector<MergeForm>& forms,
                             const std::vector<MergeDistrict>& districts, const std::filesystem::path& folder,
                             const ProgressReport& progress) {
    // A missing table or a refused folder is answered before any transaction begins, so the target
    // is not touched.
    SourceOpened o = open_source(db, folder, {"allforms", "jornform", "jorncorr"});
    if (!o.missing_table.empty())
        return {false, false, loading_not_done + no_data_files_text(o.src.folder_text()), 16, true};
    if (!o.refusal.empty()) return {false, false, loading_not_done + (" " + o.refusal), 16, true};
    try {
        WriteTransaction tx(db);
        ReadTransaction snapshot(o.src.db());
        const long long total = static_cast<long long>(forms.size() * districts.size());
        long long step = 0;
        TableMerge merge(db, o.src, "allforms");
        for (const MergeForm& f : forms)
            for (const MergeDistrict& d : districts) {
                // The step reported is the number of loads already finished: the first report says
                // 0, and the closing one after the loops says total.
                report_progress(progress, {d.name, f.name.empty() ? trim(f.form) : f.name, step++, total});
                merge.load({"add_all", year, "000", d.code, "", f.form, f.place});
            }
        report_progress(progress, {"", "", total, total});
        // The commit follows the closing report, so an exception from that report also leaves
        // nothing merged.
        tx.commit();
    } catch (const LoadCancelled&) {
        // A cancel carries its own flag and no message, since the user already knows why nothing
        // was merged.
        return {false, true, "", 16, false};
    } catch (const SourceError& e) {
        return {false, false, loading_not_done + (std::string(" ") + e.what()), 16, true};
    } catch (const DbError& e) {
        return {false, false, loading_not_done + (std::string(" ") + e.what()), 16, true};
    }
    return {true, false, loading_done, 64, false};
}

}  // namespace tesk
