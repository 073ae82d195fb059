#include "exchange/merge.h"

#include <utility>

#include "db/figure.h"
#include "exchange/procedures.h"
#include "exchange/row_copy.h"
#include "util/text.h"

namespace tesk {

bool is_add_mode(std::string_view mode) {
    return mode == "add_svod" || mode == "simple_add_svod" || mode == "add_all";
}

namespace {

const std::vector<std::string>& unique_key(const std::string& table) {
    static const std::vector<std::string> allforms{"cur_year", "num_of_region", "num_of_subreg", "code_of_form",
                                                   "place",    "razdel",        "num_of_row"};
    static const std::vector<std::string> performs{"cur_year",     "num_of_region", "num_of_subreg", "num_of_unit",
                                                   "code_of_form", "place",         "razdel",        "num_of_row"};
    static const std::vector<std::string> journal{"cur_year", "num_of_region", "num_of_subreg",
                                                  "code_of_form", "place", "num_of_raz"};
    if (table == "allforms") return allforms;
    if (table == "performs") return performs;
    return journal;
}

std::string sum_too_large(const std::vector<Column>& cols, const SourceRow& row, std::size_t figure) {
    const int raz = position_of(cols, "razdel"), r = position_of(cols, "num_of_row");
    return "Сумма графы " + cols[figure].name + " раздела " + row[static_cast<std::size_t>(raz)].text + " строки " +
           row[static_cast<std::size_t>(r)].text + " выходит за разрядность поля.";
}

// Adds the figures of `from` to those of `to`.
void add_figures(const std::vector<Column>& cols, SourceRow& to, const std::vector<std::int64_t>& from) {
    std::size_t f = 0;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (!cols[i].figure) continue;
        Figure sum = Figure::from_hundredths(to[i].number) + Figure::from_hundredths(from[f++]);
        if (!sum.fits()) throw SourceError(sum_too_large(cols, to, i));
        to[i].number = sum.hundredths();
    }
}

std::vector<std::int64_t> figures_of(const std::vector<Column>& cols, const SourceRow& row) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].figure) out.push_back(row[i].number);
    return out;
}

// Writes re-keyed rows into the target table: overwriting the row of the
// same key, in an add mode after adding its figures.
class TargetWriter {
public:
    TargetWriter(const Database& db, const std::string& table, const std::vector<Column>& cols, bool add)
        : db_(db), cols_(cols), key_(unique_key(table)), add_(add) {
        upsert_ = upsert_sql(table, cols, key_);
        std::string figures;
        for (const Column& c : cols)
            if (c.figure) figures += (figures.empty() ? "" : ", ") + c.name;
        stored_ = "SELECT " + figures + " FROM \"" + table + "\" WHERE ";
        for (std::size_t i = 0; i < key_.size(); ++i)
            stored_ += (i ? " AND " : "") + key_[i] + " = ?" + std::to_string(i + 1);
    }

    void write(SourceRow& row) {
        if (add_) {
            Statement& st = db_.cached(stored_);
            for (std::size_t i = 0; i < key_.size(); ++i)
                st.bind(static_cast<int>(i) + 1, row[static_cast<std::size_t>(position_of(cols_, key_[i]))].text);
            if (st.step()) {
                std::vector<std::int64_t> stored;
                for (int c = 0; c < st.column_count(); ++c) stored.push_back(st.integer(c));
                st.reset();
                add_figures(cols_, row, stored);
            }
            st.reset();
        }
        Statement& up = db_.cached(upsert_);
        bind_row(up, cols_, row);
        up.run();
    }

private:
    const Database& db_;
    const std::vector<Column>& cols_;
    const std::vector<std::string>& key_;
    bool add_;
    std::string upsert_, stored_;
};

}  // namespace

int load_import_table(const Database& db, const SourceDatabase& src, const MergeKey& k, std::string_view table) {
    const std::string t = table_of_file(table);
    const bool document = t == "allforms" || t == "performs";
    if (!document && t != "jornform" && t != "jorncorr")
        throw SourceError("Таблица \"" + std::string(table) + "\" не загружается из другой базы данных.");
    if (!src.has_table(t)) return 0;
    src.check_layout(db, t);
    const std::vector<Column> cols = layout_of(db, t);

    std::string rest =
        " WHERE cur_year = ?1 COLLATE BINARY AND code_of_form = ?2 COLLATE BINARY AND place = ?3 COLLATE BINARY";
    bool summed = false;
    enum class Extra { None, Simple, DistrictRule } extra = Extra::None;
    if (t == "allforms") {
        if (k.mode == "summa_svod") {
            summed = true;
        } else if (k.mode == "simple_svod" || k.mode == "simple_add_svod") {
            extra = Extra::Simple;
            rest += " AND num_of_region = ?4 COLLATE BINARY AND num_of_subreg = ?5 COLLATE BINARY";
        } else {
            // A federal-level source gives the target district's own rows,
            // a regional one the rows of every district of the target's region.
            summed = true;
            extra = Extra::DistrictRule;
            rest += " AND ((num_of_region = '000' COLLATE BINARY AND num_of_subreg = ?5 COLLATE BINARY) OR "
                    "(num_of_region <> '000' COLLATE BINARY AND substr(num_of_subreg, 1, 3) = ?4 COLLATE BINARY))";
        }
        rest += " ORDER BY razdel COLLATE BINARY, num_of_row COLLATE BINARY";
    } else if (t == "performs") {
        rest += " ORDER BY num_of_region COLLATE BINARY, num_of_subreg COLLATE BINARY, num_of_unit COLLATE BINARY, "
                "place COLLATE BINARY, razdel COLLATE BINARY, num_of_row COLLATE BINARY";
    } else {
        rest += " ORDER BY num_of_region COLLATE BINARY, num_of_subreg COLLATE BINARY, place COLLATE BINARY, "
                "num_of_raz COLLATE BINARY";
    }

    SourceReader reader(src, t, cols, rest);
    Statement& st = reader.statement();
    st.bind(1, k.year).bind(2, k.form).bind(3, k.place);
    if (extra == Extra::Simple) st.bind(4, k.region).bind(5, k.district);
    if (extra == Extra::DistrictRule) st.bind(4, cut_chars(k.district, 3)).bind(5, k.district);

    const auto at = [&](const char* f) { return position_of(cols, f); };
    const int year = at("cur_year"), region = at("num_of_region"), district = at("num_of_subreg"),
              unit = at("num_of_unit"), razdel = at("razdel"), row_code = at("num_of_row");
    TargetWriter writer(db, t, cols, document && is_add_mode(k.mode));
    auto flush = [&](SourceRow& row) {
        row[static_cast<std::size_t>(year)].text = k.year;
        row[static_cast<std::size_t>(region)].text = k.region;
        row[static_cast<std::size_t>(district)].text = k.district;
        if (unit >= 0) row[static_cast<std::size_t>(unit)].text = k.unit;
        check_codes(t, cols, row, src.folder_text());
        writer.write(row);
    };
    auto same_line = [&](const SourceRow& a, const SourceRow& b) {
        return a[static_cast<std::size_t>(razdel)].text == b[static_cast<std::size_t>(razdel)].text &&
               a[static_cast<std::size_t>(row_code)].text == b[static_cast<std::size_t>(row_code)].text;
    };

    SourceRow row, pending;
    bool have = false;
    long long selected = 0;
    while (reader.next(row)) {
        ++selected;
        if (summed && have && same_line(pending, row)) {
            add_figures(cols, pending, figures_of(cols, row));
            continue;
        }
        if (have) flush(pending);
        std::swap(pending, row);
        have = true;
    }
    if (have) flush(pending);
    return document && selected == 0 ? 0 : 1;
}

}  // namespace tesk
