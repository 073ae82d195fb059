// Every check table over fixed figures, and the whole-document control over the test workbook, against
// recorded outputs (tests/fixtures/check, hashes of the texts): values texts, red cells, tool tips, protocols and journals byte for byte.
// TESK_RECORD_CHECKS=1 writes the records anew from the engine as it stands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "check/section.h"
#include "control/correction_all.h"
#include "control/form_level.h"
#include "exchange/import.h"
#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

fs::path record(const std::string& name) { return fs::path(TESK_TEST_FIXTURES) / "check" / name; }
bool recording() {
    const char* r = std::getenv("TESK_RECORD_CHECKS");
    return r && std::string(r) == "1";
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

// The figure sets: every cell from (section, row, column).
using Maker = Figure (*)(int s, int r, int c);
struct Set {
    const char* name;
    Maker make;
};
const Set sets[] = {
    {"zeros", [](int, int, int) { return Figure(); }},
    // Most formulas fail: halves to round, a few negative figures.
    {"scattered",
     [](int s, int r, int c) {
         std::int64_t h = ((s * 7919 + r * 131 + c * 17) % 500) * 100;
         if ((r * c) % 7 == 3) h += 50;
         if ((r + c) % 13 == 0) h = -h;
         return Figure::from_hundredths(h);
     }},
    // The pattern of the test workbooks' figures (tests/fixtures/exchange/make_fixtures.py).
    {"workbook", [](int s, int r, int c) { return Figure::from_whole(s * 10000 + r * 100 + c); }},
    // A few ones: small sums, most of them failing.
    {"sparse", [](int, int r, int c) { return Figure::from_whole((r * 3 + c) % 5 == 0 ? 1 : 0); }},
    // Beyond ten digits: the exponent form of the section editors, the whole digits of the form-level checks.
    {"large", [](int, int r, int c) { return Figure::from_whole(1000000000000ll + r * c * 1000000007ll); }},
};

Grid grid_of(int s, int rows, int cols, Maker make) {
    Grid g(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g.at(r, c) = make(s, r, c);
    return g;
}

// A message for every formula but every fifth, so that unlisted failures show too.
check::Messages messages_of(int count) {
    check::Messages m;
    for (int n = 1; n <= count; ++n)
        if (n % 5) m[n] = "формула " + std::to_string(n);
    return m;
}

std::string dump(const check::CheckResult& res, int cols) {
    std::ostringstream out;
    out << "ok " << res.correction_ok << "\n";
    for (const auto& f : res.formulas)
        if (!f.passed) out << "F " << f.number << " " << f.values_text << "\n";
    out << "R";
    for (std::size_t i = 0; i < res.colours.size(); ++i)
        if (res.colours[i] == check::colour_red) out << " " << i / static_cast<std::size_t>(cols) + 1 << "," << i % static_cast<std::size_t>(cols) + 1;
    out << "\n";
    for (const auto& [cell, tip] : res.tooltips) out << "T " << cell.first << "," << cell.second << " " << tip << "\n";
    for (const auto& p : res.protocol) out << "P " << p.cmust << "\t" << p.cis << "\n";
    return out.str();
}

// The table as written in its form's folder: a table changed since the record is not compared.
std::uint64_t table_hash(const check::Table& t, int rows, int cols) {
    std::ostringstream out;
    out << rows << "x" << cols << "\n";
    for (const check::Block& b : t)
        out << b.numbers << "|" << b.loop << "|" << static_cast<int>(b.kind) << "|" << b.formula << "|"
            << b.visibility.sum_visible_only << b.visibility.red_visible_only << b.visibility.list_visible_only << "|"
            << b.tooltip << "|" << b.lower.hundredths() << "|" << b.upper.hundredths() << "|" << b.suffix << "|"
            << b.label_first << "|" << b.label_second << "|" << b.unused << "\n";
    return fnv1a(out.str());
}

struct Recorded {
    std::string key;  // table and set
    std::uint64_t hash;
    std::uint64_t table;
    std::string text;
};

std::vector<Recorded> runs_now() {
    std::vector<Recorded> out;
    for (const auto& e : section_editors()) {
        int section = Get_razdel_dig(e->def().sections.front());
        check::Messages messages = messages_of(e->rules().formula_count());
        for (const Set& set : sets) {
            Grid g = grid_of(section, e->rows(), e->cols(), set.make);
            std::string text = dump(e->rules().run(g, e->mask()), e->cols()) +
                               dump(e->rules().run(g, e->mask(), &messages, 40), e->cols());
            out.push_back({e->def().name + " " + set.name, fnv1a(text), table_hash(e->def().table, e->rows(), e->cols()),
                           text});
        }
    }
    for (const auto& m : form_level_members()) {
        check::Messages messages = messages_of(m->rules().formula_count());
        for (const Set& set : sets)
            for (bool partial : {false, true}) {
                check::Document doc;
                for (auto [s, size] : m->sizes())
                    if (!partial || s % 2) doc.emplace(s, grid_of(s, size.first, size.second, set.make));
                check::RunOptions options = m->options();
                options.messages = &messages;
                options.others = &doc;
                std::string text = dump(m->rules().run(Grid(), check::CellMask(), options), 1);
                out.push_back({member_name(m->def().forms.front()) + " " + set.name + (partial ? " partial" : ""),
                               fnv1a(text), table_hash(m->def().table, 0, 0), text});
            }
    }
    return out;
}

TEST(RecordedRuns, EveryTableGivesItsRecordedOutputs) {
    std::vector<Recorded> now = runs_now();
    if (recording()) {
        std::ofstream out(record("runs.txt"), std::ios::binary | std::ios::trunc);
        for (const Recorded& r : now) out << r.key << "\t" << std::hex << r.hash << "\t" << r.table << std::dec << "\n";
        GTEST_SKIP() << "recorded " << now.size() << " runs";
    }
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> recorded;  // outputs, table
    std::istringstream in(read_file(record("runs.txt")));
    for (std::string line; std::getline(in, line);) {
        auto tab = line.find('\t'), tab2 = line.rfind('\t');
        ASSERT_TRUE(tab != std::string::npos && tab2 > tab) << line;
        recorded[line.substr(0, tab)] = {std::stoull(line.substr(tab + 1, tab2 - tab - 1), nullptr, 16),
                                         std::stoull(line.substr(tab2 + 1), nullptr, 16)};
    }
    ASSERT_FALSE(recorded.empty());
    std::map<std::string, const Recorded*> by_key;
    for (const Recorded& r : now) by_key[r.key] = &r;
    // Tables added or rewritten after the record have no record to meet;
    // every recorded one must still be there.
    int compared = 0;
    for (const auto& [key, hashes] : recorded) {
        auto it = by_key.find(key);
        ASSERT_NE(it, by_key.end()) << "no table for the record " << key;
        if (it->second->table != hashes.second) continue;
        ++compared;
        EXPECT_EQ(it->second->hash, hashes.first) << key << " now gives:\n" << it->second->text;
    }
    EXPECT_GT(compared, 0);
}

// The control of the test workbook's document after its import: the protocol
// file of the batch run and the journal of the checks.
TEST(RecordedRuns, TheControlOfTheTestWorkbook) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    ImpExcelArgs a;
    a.ccurrent_pr = 99;
    a.ccur_year = "2010";
    a.cccur_reg = "000";
    a.ccur_subreg = "000093";
    a.ccur_form = "76rik ";
    a.cplace = "1";
    a.ccur_name_of_subreg = "Район 93";
    a.ccur_name_of_form = "Форма № 76-рик";
    a.cname_of_file = fs::path(TESK_TEST_FIXTURES) / "exchange" / "rik76_full.xlsx";
    a.choice_form_type = true;
    ASSERT_EQ(Imp_excel(db, a, 1).result, import_done);

    Context ctx;
    ctx.current_year = "2010";
    ctx.current_reg = "000";
    ctx.current_subreg = "000093";
    ctx.current_form = "76rik ";
    ctx.current_type_of_place = "1";
    ctx.current_status = 1;
    ControlRun run = Correction_all(db, ctx, RunMode::Batch, dir.path());
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    std::string text = read_file(run.file);
    auto st = db.prepare("SELECT num_of_raz, correction_ok FROM jorncorr ORDER BY num_of_raz");
    text += "jorncorr:";
    while (st.step()) text += " " + st.text(0) + "=" + std::to_string(st.integer(1));
    text += "\n";
    // The text runs to some 175,000 bytes: the record keeps its size and hash.
    std::string now = std::to_string(text.size()) + " " + std::to_string(fnv1a(text)) + "\n";
    if (recording()) {
        std::ofstream(record("control_76rik_full.txt"), std::ios::binary | std::ios::trunc) << now;
        GTEST_SKIP() << "recorded";
    }
    EXPECT_EQ(now, read_file(record("control_76rik_full.txt"))) << text.substr(0, 4000);
}

}  // namespace
}  // namespace tesk
