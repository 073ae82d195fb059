/*
 * Deletes the rows of a region, of one district or of the data tables and fills them again from
 * another copy's database folder. The three loads follow one path: check the chosen code, open and
 * check the source, ask the user, then delete and insert inside in_load_transaction, which turns
 * the report text or an exception into the LoadingOutcome. Refusals of the source and answers
 * other than Yes therefore come before the first delete. Boxes, ticks and counts share one index
 * from 0 to 7, so the header's box 1 is index 0 here.
 */
#include "exchange/load_list.h"

#include <optional>
#include <set>

#include "exchange/procedures.h"
#include "exchange/table_load.h"
#include "exchange/zap.h"
#include "proc/journals.h"
#include "util/text.h"

namespace tesk {

// The order of the entries is part of the logic: ticks and counts use the same positions, and the
// code below names 0, 6 and 7 as literals. Moving or inserting an entry changes which tables those
// literals reach.
const std::array<LoadListBox, load_list_box_count>& load_list_boxes() {
    static const std::array<LoadListBox, load_list_box_count> b{{
        {"Справочник по административно-территориальным делениям", {"subreg"},
         "административно-территориальных делений - ", false},
        {"Справочник по учреждениям, отчитывающимся по форме ОШ-1", {"unit_osh1"},
         "учреждений, отчитывающихся по форме № ОШ-1 - ", false},
        {"Справочник по учреждениям, отчитывающимся по форме ОШ-5", {"unit_osh5"},
         "учреждений, отчитывающихся по форме № ОШ-5 - ", false},
        {"Справочник по учреждениям, отчитывающимся по форме ОШ-9", {"unit_osh9"},
         "учреждений, отчитывающихся по форме № ОШ-9 - ", false},
        {"Справочник по учреждениям, отчитывающимся по форме 1-ДО (первичная)", {"unit_do"},
         "учреждений, отчитывающихся по форме № 1-ДО (первичная) - ", false},
        {"Справочник по учреждениям, отчитывающимся по форме 1-од", {"unit_od"},
         "учреждений, отчитывающихся по форме № 1-од - ", false},
        {"Документы по первичным формам", {"performs"}, "документы по первичным формам - ", true},
        {"Документы по сводным формам", {"jornform", "jorncorr", "allforms"}, "документы по сводным формам - ", true},
    }};
    return b;
}

LoadListTicks load_list_start_ticks() {
    LoadListTicks t{};
    t[0] = true;
    return t;
}

// Only adds ticks, never clears one. Index 6 alone comes back as 0 to 6 set and 7 clear; index 7
// alone comes back as 0 and 7, since summary documents pull in no registers.
LoadListTicks set_check(LoadListTicks t) {
    t[0] = true;
    if (t[6])
        for (std::size_t i = 1; i <= 5; ++i) t[i] = true;
    return t;
}

std::string region_question(const LoadListRequest& r) {
    std::string q =
        "Сейчас будет проведена процедура загрузки справочников и документов по формам федерального "
        "государственного статистического наблюдения. Все существующие документы и справочники будут удалены и "
        "добавлены только те справочники, которые помечены галочкой!!!";
    if (r.ticked[6] || r.ticked[7])
        q += " Документы региона будут удалены за все отчетные годы, а загружены только за " + r.year + " год.";
    // The journal tables belong to index 7 alone, so a load with only index 6 ticked shows the
    // year sentence without this one. For year "2024" the date handed to shown_date is
    // "2024-09-01".
    if (r.ticked[7]) q += " Записи журналов будут загружены только начиная с " + shown_date(r.year + "-09-01") + ".";
    return q + " Продолжать?";
}

std::string district_question(const std::string& name) {
    return "Сейчас будет проведена процедура загрузки справочников и документов по формам ФГСН.\n"
           "Все существующие документы и справочники по объекту - \"" +
           name +
           "\" будут удалены!\n"
           "Добавлены будут только те элементы, которые помечены галочкой!\n"
           "Продолжать?";
}

std::string load_report(const std::array<long long, load_list_box_count>& counts) {
    std::string s = "Загрузка выполнена! ";
    for (std::size_t i = 0; i < load_list_box_count; ++i) {
        // Skips 0 as well as -1: a box that ran but loaded no row is not mentioned, and with no
        // positive count the report is just its opening words.
        if (counts[i] <= 0) continue;
        const LoadListBox& b = load_list_boxes()[i];
        const std::string n = std::to_string(counts[i]);
        // counts[1] = 12 adds " Загружено: учреждений, отчитывающихся по форме № ОШ-1 - 12.";
        // counts[6] = 40 adds " Загружено: документы по первичным формам - (40)."
        s += std::string(" Загружено: ") + b.words + (b.in_parentheses ? "(" + n + ")." : n + ".");
    }
    return s;
}

namespace {

// An empty reason leaves the head alone, without a trailing blank; the loads pass one when the
// user's answer is not Yes.
LoadingOutcome refused(const char* head, const std::string& reason) {
    return {false, false, std::string(head) + (reason.empty() ? "" : " " + reason), 16, true};
}

// open_source sets missing_table both for a folder with no database and for a database without the
// table, so the source's state has to decide which of the two is reported.
std::string lacks(const SourceDatabase& src, const std::string& table) {
    if (src.state() == SourceDatabase::State::NoDatabase)
        return "В директории " + src.folder_text() + " нет базы данных.";
    return "В базе данных директории " + src.folder_text() + " нет таблицы " + table + ".";
}

std::vector<std::string> tables_of(const LoadListTicks& ticked, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < load_list_box_count; ++i)
        if (ticked[i])
            for (const std::string& t : load_list_boxes()[i].tables) out.push_back(t);
    return out;
}

// The refusal of a source whose district directory lists no district of the region.
std::optional<LoadingOutcome> without_districts(const SourceDatabase& src, const std::string& region) {
    try {
        // One row proves that the region is listed, hence LIMIT 1. A region whose districts are
        // all marked deleted is refused like one that is not there.
        SourceReader r(src, "subreg", {{"num_of_subreg", true, false}},
                       " WHERE num_of_region = ?1 COLLATE BINARY AND deleted = 0 LIMIT 1");
        r.statement().bind(1, region);
        SourceRow row;
        if (r.next(row)) return std::nullopt;
    } catch (const SourceError& e) {
        return refused(load_not_done, e.what());
    }
    return refused(load_no_data, "В справочнике районов базы данных директории " + src.folder_text() +
                                     " нет районов региона " + region + ".");
}

// The districts whose rows the tables hold (rows marked deleted left out).
std::set<std::string> districts_in(const SourceDatabase& src, const std::vector<std::string>& tables) {
    std::set<std::string> out;
    for (const std::string& t : tables) {
        const std::vector<Column> cols{{"num_of_subreg", true, false}};
        // The condition on deleted is left out for the document and journal tables; a table not
        // named here is read with it, so it must have that column.
        const bool flagged = t != "allforms" && t != "performs" && t != "jornform" && t != "jorncorr";
        // Grouping yields one row per code within a table, and the set merges the codes across
        // tables, so its size is the number of distinct districts in the whole source.
        SourceReader r(src, t, cols,
                       std::string(flagged ? " WHERE deleted = 0" : "") + " GROUP BY num_of_subreg COLLATE BINARY");
        SourceRow row;
        while (r.next(row)) out.insert(row[0].text);
    }
    return out;
}

template <class Work>
LoadingOutcome in_load_transaction(const Database& db, const SourceDatabase& src, Work&& work) {
    try {
        WriteTransaction tx(db);
        // Held for the whole of the work, so that all the source tables are read as of one moment
        // even if another program writes to the source meanwhile.
        ReadTransaction snapshot(src.db());
        std::string report = work();
        // Reached only when the work returned its report. An exception from it skips the commit,
        // and both transactions are already destroyed when a handler below builds the outcome.
        tx.commit();
        return {true, false, report, 64, true};
    } catch (const LoadCancelled&) {
        return {false, true, load_not_done, 16, true};
    } catch (const SourceError& e) {
        return refused(load_not_done, e.what());
    } catch (const DbError& e) {
        return refused(load_not_done, e.what());
    }
}

LoadingOutcome region_load(const Database& db, const LoadListRequest& r, const YesNoCancelAsker& ask,
                           const ProgressReport& progress) {
    // The tie is applied again here, so the load does not depend on the caller having passed its
    // ticks through set_check.
    LoadListTicks ticked = set_check(r.ticked);
    if (char_count(r.region) != 3) return refused(load_not_done, "Не выбран регион.");
    SourceOpened o = open_source(db, r.folder, tables_of(ticked, 0));
    if (!o.missing_table.empty()) return refused(load_no_data, lacks(o.src, o.missing_table));
    if (!o.refusal.empty()) return refused(load_not_done, o.refusal);
    // Index 0 is ticked by set_check, so subreg was among the tables just checked, and the
    // region's rows in it are about to be deleted. Without this test a source of another region
    // would leave the directory without districts.
    if (auto no = without_districts(o.src, r.region)) return *no;
    LoadListRequest asked = r;
    asked.ticked = ticked;
    // A missing asker counts as a refusal: nothing is deleted without an explicit Yes.
    if (!ask || ask({"Внимание", region_question(asked)}) != Reply::Yes) return refused(load_not_done, "");

    return in_load_transaction(db, o.src, [&] {
        for (std::size_t i = 0; i < load_list_box_count; ++i)
            if (ticked[i])
                for (const std::string& t : load_list_boxes()[i].tables) {
                    report_progress(progress, {"", std::string("Удаление: ") + load_list_boxes()[i].caption});
                    // No year is passed: the region's rows go for all years, while the append
                    // below is given r.year.
                    delete_subreg_rows(db, t, "num_of_region", r.region);
                }
        std::array<long long, load_list_box_count> counts;
        // load_report reads all eight counts, and the array has no initial values of its own.
        counts.fill(-1);
        for (std::size_t i = 0; i < load_list_box_count; ++i)
            if (ticked[i])
                for (const std::string& t : load_list_boxes()[i].tables)
                    counts[i] = append_from_table(db, o.src, t, r.region, r.year, progress,
                                                  load_list_boxes()[i].caption);
        return load_report(counts);
    });
}

LoadingOutcome district_load(const Database& db, const LoadListRequest& r, const YesNoCancelAsker& ask,
                             const ProgressReport& progress) {
    LoadListTicks ticked = set_check(r.ticked);
    if (char_count(r.district) != 6) return refused(load_not_done, "Не выбран район.");
    // The registers are required and searched for districts whether ticked or not, so a stray row
    // of a second district in an unticked register still refuses the folder. The journals join
    // only when their box is ticked.
    std::vector<std::string> needed{"unit_osh1", "unit_osh5", "unit_osh9", "unit_do", "unit_od", "performs",
                                    "allforms"};
    if (ticked[7]) needed.insert(needed.end(), {"jornform", "jorncorr"});
    SourceOpened o = open_source(db, r.folder, needed);
    if (!o.missing_table.empty()) return refused(load_bad_data, lacks(o.src, o.missing_table));
    if (!o.refusal.empty()) return refused(load_bad_data, o.refusal);
    std::set<std::string> districts;
    try {
        districts = districts_in(o.src, needed);
    } catch (const SourceError& e) {
        return refused(load_bad_data, e.what());
    }
    if (districts.empty())
        return refused(load_no_data, "В директории " + o.src.folder_text() + " нет данных ни одного объекта.");
    // Every row will be stored under the one chosen code, so rows of several districts would be
    // mixed together. They are refused with the codes listed, as "045001, 045002".
    if (districts.size() > 1) {
        std::string codes;
        for (const std::string& d : districts) codes += (codes.empty() ? "" : ", ") + d;
        return refused(load_bad_data,
                       "В директории " + o.src.folder_text() + " данные не одного объекта, а нескольких: " + codes + ".");
    }
    // Exactly one code is left at this point. If it differs from the chosen one the user must
    // answer Yes twice, here and to the general question below.
    if (districts.size() == 1 && *districts.begin() != r.district) {
        const std::string code = *districts.begin();
        const std::string name = o.src.name_of_subreg(code);
        const std::string text = "В директории " + o.src.folder_text() + " находятся данные по объекту " +
                                 (name.empty() ? std::string() : "\"" + name + "\" ") + "(код " + code +
                                 "), а выбран объект \"" + r.district_name + "\" (код " + r.district +
                                 "). Загрузить эти данные как данные объекта \"" + r.district_name + "\"?";
        if (!ask || ask({"Внимание", text}) != Reply::Yes) return refused(load_not_done, "");
    }
    if (!ask || ask({"Внимание", district_question(r.district_name)}) != Reply::Yes) return refused(load_not_done, "");

    return in_load_transaction(db, o.src, [&] {
        // Starts at 1: the district directory is neither cleared nor loaded when a single district
        // is replaced.
        for (std::size_t i = 1; i < load_list_box_count; ++i)
            if (ticked[i])
                for (const std::string& t : load_list_boxes()[i].tables) {
                    report_progress(progress, {r.district_name, std::string("Удаление: ") + load_list_boxes()[i].caption});
                    // Deletes under the chosen code, not the source's, because insert_from_table
                    // is given the same r.district below.
                    delete_subreg_rows(db, t, "num_of_subreg", r.district);
                }
        std::array<long long, load_list_box_count> counts;
        counts.fill(-1);
        // Set by hand, as the loops skip index 0: the report counts the one district being loaded.
        counts[0] = 1;
        for (std::size_t i = 1; i < load_list_box_count; ++i)
            if (ticked[i])
                for (const std::string& t : load_list_boxes()[i].tables)
                    counts[i] = insert_from_table(db, o.src, t, r.district, progress, r.district_name,
                                                  load_list_boxes()[i].caption);
        return load_report(counts);
    });
}

LoadingOutcome directory_load(const Database& db, const std::string& region, const std::string& year,
                              const std::filesystem::path& folder, const YesNoCancelAsker& ask) {
    if (char_count(region) != 3) return refused(load_not_done, "Не выбран регион.");
    SourceOpened o = open_source(db, folder, {"subreg"});
    if (!o.missing_table.empty()) return refused(load_no_data, lacks(o.src, o.missing_table));
    if (!o.refusal.empty()) return refused(load_not_done, o.refusal);
    if (auto no = without_districts(o.src, region)) return *no;
    const std::string q = "Из базы данных " + db.file().string() +
                          " будут удалены все документы, журналы и справочники учреждений всех регионов за все "
                          "годы, а справочник районов региона " +
                          region + " загружен заново из директории " + o.src.folder_text() + ". Продолжать?";
    if (!ask || ask({"Внимание", q}) != Reply::Yes) return refused(load_not_done, "");
    return in_load_transaction(db, o.src, [&] {
        empty_tables(db, data_tables());
        // The directory is cleared for this region by its own delete, so that the append below
        // meets no earlier rows of it.
        delete_subreg_rows(db, "subreg", "num_of_region", region);
        std::array<long long, load_list_box_count> counts;
        counts.fill(-1);
        counts[0] = append_from_table(db, o.src, "subreg", region, year);
        return load_report(counts);
    });
}

}  // namespace

LoadingOutcome load_all_erase_all(const Database& db, const LoadListRequest& r, const YesNoCancelAsker& ask,
                                  const ProgressReport& progress) {
    return without_escape(load_not_done, [&] { return region_load(db, r, ask, progress); });
}

// The "not correct" head is for errors that escape before the transaction, such as a DbError while
// the districts are searched; in_load_transaction already reports its own with load_not_done.
LoadingOutcome load_subreg(const Database& db, const LoadListRequest& r, const YesNoCancelAsker& ask,
                           const ProgressReport& progress) {
    return without_escape(load_bad_data, [&] { return district_load(db, r, ask, progress); });
}

LoadingOutcome loading_all(const Database& db, const std::string& region, const std::string& year,
                           const std::filesystem::path& folder, const YesNoCancelAsker& ask) {
    return without_escape(load_not_done, [&] { return directory_load(db, region, year, folder, ask); });
}

}  // namespace tesk
