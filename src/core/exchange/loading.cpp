/*
 * Brings one summary or primary document from another copy's database into this one, and provides
 * open_source, the source check that the bulk loads share. Both public loads go through
 * load_document, which opens the source, asks before touching a stored document, then merges by
 * key in one transaction. The mode steers it: "add_all" asks nothing and hides most outcomes,
 * "svod" brings the journals too.
 */
#include "exchange/loading.h"

#include "exchange/merge.h"
#include "exchange/procedures.h"

namespace tesk {

std::string no_data_files_text(const std::string& folder_text) {
    return " В директории " + folder_text + " файлов с данными не обнаруженно!";
}

SourceOpened open_source(const Database& db, const std::filesystem::path& folder,
                         const std::vector<std::string>& tables) {
    SourceOpened o{SourceDatabase::open(folder, db), {}, {}};
    if (o.src.state() == SourceDatabase::State::NoDatabase) {
        // Callers recognise a missing database by a non-empty missing_table, so a name is needed
        // even when no tables were asked for.
        o.missing_table = tables.empty() ? std::string("about") : tables.front();
        return o;
    }
    if (!o.src.ready()) {
        o.refusal = o.src.refusal();
        return o;
    }
    try {
        // Presence is tested for all tables before format and layout, so an absent table is
        // reported by name and not as a layout error.
        for (const std::string& t : tables)
            if (!o.src.has_table(t)) {
                o.missing_table = t;
                return o;
            }
        o.src.check_format(db);
        for (const std::string& t : tables) o.src.check_layout(db, t);
    } catch (const SourceError& e) {
        o.refusal = e.what();
    } catch (const DbError& e) {
        o.refusal = "Файл базы данных в директории " + o.src.folder_text() + " не читается: " + e.what();
    }
    return o;
}

namespace {

LoadingOutcome not_done(const std::string& reason, bool show) {
    return {false, false, loading_not_done + reason, 16, show};
}

LoadingOutcome load_document(const Database& db, const LoadingArgs& a, const YesNoCancelAsker& ask, bool primary) {
    const bool silent = a.mode == "add_all";
    const std::string data = primary ? "performs" : "allforms";
    SourceOpened o = open_source(db, a.folder, {data, "jornform", "jorncorr"});
    // In mode "add_all" a folder without the data is passed over without a message, but an
    // unusable source is still shown.
    if (!o.missing_table.empty()) return not_done(no_data_files_text(o.src.folder_text()), !silent);
    if (!o.refusal.empty()) return not_done(" " + o.refusal, true);

    if (!silent && test_exist_forms(db, a.year, a.region, a.district, a.unit, a.form, a.place, data) == 1) {
        const std::string unit = primary ? " " + a.unit_name : std::string();
        Question q{"Внимание", "По региону: " + a.district_name + unit + " документ " + a.form_name +
                                   " существует! Продолжить?"};
        if (!ask || ask(q) != Reply::Yes) return not_done("", true);
    }
    try {
        WriteTransaction tx(db);
        ReadTransaction snapshot(o.src.db());
        // A summary document is keyed with an empty unit, whatever a.unit holds.
        const MergeKey key{a.mode, a.year, a.region, a.district, primary ? a.unit : std::string(), a.form, a.place};
        // Returns before the commit when the source has no rows of the document, so the journals
        // are not touched either.
        if (load_import_table(db, o.src, key, data) == 0)
            return not_done(" Данных по документу: " + a.form_name + " нет!", !silent);
        if (!primary && a.mode == "svod") {
            load_import_table(db, o.src, key, "jornform");
            load_import_table(db, o.src, key, "jorncorr");
        }
        tx.commit();
    } catch (const SourceError& e) {
        return not_done(std::string(" ") + e.what(), true);
    } catch (const DbError& e) {
        return not_done(std::string(" ") + e.what(), true);
    }
    return {true, false, loading_done, 64, !silent};
}

}  // namespace

LoadingOutcome loading_svod_forms(const Database& db, const LoadingArgs& args, const YesNoCancelAsker& ask) {
    return without_escape(loading_not_done, [&] { return load_document(db, args, ask, false); });
}

LoadingOutcome loading_per_forms(const Database& db, const LoadingArgs& args, const YesNoCancelAsker& ask) {
    return without_escape(loading_not_done, [&] { return load_document(db, args, ask, true); });
}

}  // namespace tesk
