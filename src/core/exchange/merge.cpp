#include "exchange/merge.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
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
// same key, in an add mode with its figures added to the stored ones by the
// same statement, which refuses a sum beyond the field. The rows are written
// in their order, up to `batch` of them by one statement; finish() writes
// those still held. A statement that fails writes nothing: its rows are then
// written again one by one, so that the row refused is the first that fails.
class TargetWriter {
public:
    static constexpr std::size_t batch = 64;

    TargetWriter(const Database& db, const std::string& table, const std::vector<Column>& cols, bool add)
        : db_(db), table_(table), cols_(cols), key_(unique_key(table)), add_(add) {}

    // Takes the row's values, leaving `row` a row of the same columns with others.
    void write(SourceRow& row) {
        if (held_ == rows_.size()) rows_.emplace_back();
        std::swap(rows_[held_++], row);
        if (held_ == batch) finish();
    }

    // Forgets the rows held (those of a load that failed).
    void drop() { held_ = 0; }

    void finish() {
        std::size_t done = 0;
        for (std::size_t size = batch; size > 0; size /= 2)
            while (held_ - done >= size) {
                run(done, size);
                done += size;
            }
        held_ = 0;
    }

private:
    // The statement that writes `rows` rows (a power of two up to `batch`), the connection's.
    Statement& statement(std::size_t rows) {
        std::size_t k = 0;
        while ((std::size_t(1) << k) < rows) ++k;
        if (!statements_[k]) {
            const int n = static_cast<int>(rows);
            statements_[k] =
                &db_.cached(add_ ? adding_upsert_sql(table_, cols_, key_, n) : upsert_sql(table_, cols_, key_, n));
        }
        return *statements_[k];
    }

    void run(std::size_t first, std::size_t count) {
        Statement& st = statement(count);
        for (std::size_t r = 0; r < count; ++r)
            bind_row(st, cols_, rows_[first + r], static_cast<int>(r * cols_.size()) + 1);
        try {
            st.run();
        } catch (const DbError& e) {
            if (count > 1) {
                for (std::size_t r = 0; r < count; ++r) run(first + r, 1);
                return;
            }
            if (add_ && e.not_null_failed()) refuse_sum(rows_[first]);
            throw;
        }
    }

    // Throws the refusal that names the first figure whose sum with the
    // stored one is beyond the field; returns when there is none.
    void refuse_sum(const SourceRow& row) const {
        std::string figures, sql;
        for (const Column& c : cols_)
            if (c.figure) figures += (figures.empty() ? "" : ", ") + c.name;
        sql = "SELECT " + figures + " FROM \"" + table_ + "\" WHERE ";
        for (std::size_t i = 0; i < key_.size(); ++i) sql += (i ? " AND " : "") + key_[i] + " = ?" + std::to_string(i + 1);
        Statement st = db_.prepare(sql);
        for (std::size_t i = 0; i < key_.size(); ++i)
            st.bind(static_cast<int>(i) + 1, row[static_cast<std::size_t>(position_of(cols_, key_[i]))].text);
        if (!st.step()) return;
        SourceRow sum = row;
        std::vector<std::int64_t> stored;
        for (int c = 0; c < st.column_count(); ++c) stored.push_back(st.integer(c));
        add_figures(cols_, sum, stored);
    }

    const Database& db_;
    std::string table_;
    const std::vector<Column>& cols_;
    const std::vector<std::string>& key_;
    bool add_;
    std::array<Statement*, 7> statements_{};  // by the rows they write: 1, 2, 4, …, 64
    std::vector<SourceRow> rows_;             // the first held_ of them not written yet
    std::size_t held_ = 0;
};

// The statements of the district rule, each on the source's unique index:
// a (region, district)'s rows in their stored order, and the steps from one
// stored region, and from one district of a region, to the next.
const char* const document_rows =
    " WHERE cur_year = ?1 COLLATE BINARY AND num_of_region = ?4 COLLATE BINARY AND num_of_subreg = ?5 COLLATE BINARY"
    " AND code_of_form = ?2 COLLATE BINARY AND place = ?3 COLLATE BINARY"
    " ORDER BY razdel COLLATE BINARY, num_of_row COLLATE BINARY";

const std::string& next_region(bool first) {
    static const std::string from[2] = {
        "SELECT num_of_region FROM allforms WHERE cur_year = ?1 COLLATE BINARY AND num_of_region > ?2 COLLATE BINARY "
        "ORDER BY num_of_region COLLATE BINARY LIMIT 1",
        "SELECT num_of_region FROM allforms WHERE cur_year = ?1 COLLATE BINARY AND num_of_region >= ?2 COLLATE BINARY "
        "ORDER BY num_of_region COLLATE BINARY LIMIT 1"};
    return from[first];
}

const std::string& next_district(bool first, bool bounded) {
    static const std::array<std::array<std::string, 2>, 2> from = [] {
        std::array<std::array<std::string, 2>, 2> out;
        for (int f = 0; f < 2; ++f)
            for (int b = 0; b < 2; ++b)
                out[f][b] = std::string("SELECT num_of_subreg FROM allforms WHERE cur_year = ?1 COLLATE BINARY AND "
                                        "num_of_region = ?2 COLLATE BINARY AND num_of_subreg ") +
                            (f ? ">=" : ">") + " ?3 COLLATE BINARY" +
                            (b ? " AND num_of_subreg < ?4 COLLATE BINARY" : "") +
                            " AND substr(num_of_subreg, 1, 3) = ?5 COLLATE BINARY ORDER BY num_of_subreg COLLATE "
                            "BINARY LIMIT 1";
        return out;
    }();
    return from[first ? 1 : 0][bounded ? 1 : 0];
}

// The least text above every text that starts with `prefix`, "" when there is none.
std::string above_prefix(std::string prefix) {
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF) prefix.pop_back();
    if (!prefix.empty()) prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

// The source's (region, district) pairs of the year, region other than
// "000", whose district's first three characters are `prefix`, found step by
// step on the index; `blobs` tells whether a region is stored as other than
// text (its rows are read to be refused).
std::vector<std::pair<std::string, std::string>> regional_documents(const Database& src, const std::string& year,
                                                                     const std::string& prefix, bool& blobs) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string above = above_prefix(prefix);
    std::string region;
    blobs = false;
    for (bool first = true;; first = false) {
        Statement& r = src.cached(next_region(first));
        r.bind(1, year).bind(2, region);
        const bool found = r.step();
        const bool text = found && r.is_text(0);
        if (text) region = r.text(0);
        r.reset();
        if (!text) {
            blobs = found;  // text comes before blobs; NULL is never taken
            return out;
        }
        if (region == "000") continue;
        std::string district = prefix;
        for (bool first_district = true;; first_district = false) {
            Statement& d = src.cached(next_district(first_district, !above.empty()));
            d.bind(1, year).bind(2, region).bind(3, district).bind(5, prefix);
            if (!above.empty()) d.bind(4, above);
            const bool more = d.step();
            if (more) district = d.text(0);
            d.reset();
            if (!more) break;
            out.emplace_back(region, district);
        }
    }
}

}  // namespace

struct TableMerge::State {
    State(const Database& d, const SourceDatabase& s, std::string table) : db(d), src(s), t(std::move(table)) {}

    const Database& db;
    const SourceDatabase& src;
    std::string t;
    bool document = false;
    bool present = false;
    std::vector<Column> cols;
    std::optional<CodeCheck> codes;  // of cols
    std::map<std::string, std::unique_ptr<SourceReader>, std::less<>> readers;  // by the text after "FROM table"
    std::unique_ptr<TargetWriter> writers[2];                                   // overwriting, adding

    // The reader of `rest`, whose condition holds the fields `fixed` equal to
    // its first parameters, in that order; reset, those fields given `values`.
    SourceReader& reader(const std::string& rest, const std::vector<std::string_view>& fixed,
                         const std::vector<std::string_view>& values) {
        auto it = readers.find(rest);
        if (it == readers.end())
            it = readers.emplace(rest, std::make_unique<SourceReader>(src, t, cols, rest, fixed)).first;
        SourceReader& r = *it->second;
        r.statement().reset();
        for (std::size_t i = 0; i < values.size(); ++i) {
            r.fix(i, values[i]);
            r.statement().bind(static_cast<int>(i) + 1, values[i]);
        }
        return r;
    }
    // The writer, none of its rows held.
    TargetWriter& writer(bool add) {
        if (!writers[add]) writers[add] = std::make_unique<TargetWriter>(db, t, cols, add);
        writers[add]->drop();
        return *writers[add];
    }
};

TableMerge::TableMerge(const Database& db, const SourceDatabase& src, std::string_view table)
    : state_(std::make_unique<State>(db, src, table_of_file(table))) {
    State& s = *state_;
    s.document = s.t == "allforms" || s.t == "performs";
    if (!s.document && s.t != "jornform" && s.t != "jorncorr")
        throw SourceError("Таблица \"" + std::string(table) + "\" не загружается из другой базы данных.");
    s.present = src.has_table(s.t);
    if (!s.present) return;
    src.check_layout(db, s.t);
    s.cols = layout_of(db, s.t);
    s.codes.emplace(s.cols);
}

TableMerge::~TableMerge() = default;

int load_import_table(const Database& db, const SourceDatabase& src, const MergeKey& k, std::string_view table) {
    return TableMerge(db, src, table).load(k);
}

int TableMerge::load(const MergeKey& k) {
    State& s = *state_;
    if (!s.present) return 0;
    const SourceDatabase& src = s.src;
    const std::string& t = s.t;
    const bool document = s.document;
    const std::vector<Column>& cols = s.cols;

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
            summed = true;
            extra = Extra::DistrictRule;
        }
        rest += " ORDER BY razdel COLLATE BINARY, num_of_row COLLATE BINARY";
    } else if (t == "performs") {
        rest += " ORDER BY num_of_region COLLATE BINARY, num_of_subreg COLLATE BINARY, num_of_unit COLLATE BINARY, "
                "place COLLATE BINARY, razdel COLLATE BINARY, num_of_row COLLATE BINARY";
    } else {
        rest += " ORDER BY num_of_region COLLATE BINARY, num_of_subreg COLLATE BINARY, place COLLATE BINARY, "
                "num_of_raz COLLATE BINARY";
    }

    const auto at = [&](const char* f) { return position_of(cols, f); };
    const int year = at("cur_year"), region = at("num_of_region"), district = at("num_of_subreg"),
              unit = at("num_of_unit"), razdel = at("razdel"), row_code = at("num_of_row");
    TargetWriter& writer = s.writer(document && is_add_mode(k.mode));
    auto flush = [&](SourceRow& row) {
        row[static_cast<std::size_t>(year)].text = k.year;
        row[static_cast<std::size_t>(region)].text = k.region;
        row[static_cast<std::size_t>(district)].text = k.district;
        if (unit >= 0) row[static_cast<std::size_t>(unit)].text = k.unit;
        s.codes->check(t, row, src.folder_text());
        writer.write(row);
    };
    auto same_line = [&](const SourceRow& a, const SourceRow& b) {
        return a[static_cast<std::size_t>(razdel)].text == b[static_cast<std::size_t>(razdel)].text &&
               a[static_cast<std::size_t>(row_code)].text == b[static_cast<std::size_t>(row_code)].text;
    };

    // Writes the rows of a reader ordered by section and row, those of one
    // (section, row) summed when the selection is summed.
    long long selected = 0;
    auto stream = [&](SourceReader& reader) {
        SourceRow row, pending;
        bool have = false;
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
    };

    if (extra != Extra::DistrictRule) {
        SourceReader& reader =
            extra == Extra::Simple
                ? s.reader(rest, {"cur_year", "code_of_form", "place", "num_of_region", "num_of_subreg"},
                           {k.year, k.form, k.place, k.region, k.district})
                : s.reader(rest, {"cur_year", "code_of_form", "place"}, {k.year, k.form, k.place});
        stream(reader);
        writer.finish();
        return document && selected == 0 ? 0 : 1;
    }

    // The district rule, one level at a time: a source row of region "000"
    // (a federal-level source) is taken when its district is the target
    // district; another when its district's first three characters are the
    // target district's. Each document is read on the unique index.
    const std::string prefix = cut_chars(k.district, 3);
    bool blobs = false;
    const auto regional = regional_documents(src.db(), k.year, prefix, blobs);
    SourceReader* reader = nullptr;
    auto select = [&](const std::string& r, const std::string& d) {
        reader = &s.reader(document_rows, {"cur_year", "code_of_form", "place", "num_of_region", "num_of_subreg"},
                             {k.year, k.form, k.place, r, d});
    };
    select("000", k.district);
    if (regional.empty() && !blobs) {
        stream(*reader);
        writer.finish();
        return selected == 0 ? 0 : 1;
    }
    // Several documents: summed by (section, row) in that order.
    std::map<std::pair<std::string, std::string>, SourceRow> lines;
    auto gather = [&](SourceReader& from) {
        SourceRow row;
        while (from.next(row)) {
            ++selected;
            auto [it, added] = lines.try_emplace(
                {row[static_cast<std::size_t>(razdel)].text, row[static_cast<std::size_t>(row_code)].text}, row);
            if (!added) add_figures(cols, it->second, figures_of(cols, row));
        }
    };
    gather(*reader);
    for (const auto& [r, d] : regional) {
        select(r, d);
        gather(*reader);
    }
    if (blobs) {
        // Regions stored as other than text: their rows of the selection are refused as they are read.
        SourceReader& odd = s.reader(
            " WHERE cur_year = ?1 COLLATE BINARY AND num_of_region >= x'' AND "
            "substr(num_of_subreg, 1, 3) = ?4 COLLATE BINARY AND code_of_form = ?2 COLLATE BINARY AND "
            "place = ?3 COLLATE BINARY",
            {"cur_year", "code_of_form", "place"}, {k.year, k.form, k.place});
        odd.statement().bind(4, prefix);
        gather(odd);
    }
    for (auto& [line, row] : lines) flush(row);
    writer.finish();
    return selected == 0 ? 0 : 1;
}

}  // namespace tesk
