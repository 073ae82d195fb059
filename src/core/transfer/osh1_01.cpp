// ОШ-1 section 01 (figures by language): the institution counts of 76-РИК and Д-9, and the language rows of Д-7.
#include "transfer/programs.h"
#include "transfer/routines.h"

namespace tesk::transfer {

namespace {

constexpr int russian = 54;  // the Д-7 row of the language that has two rows, 0054 and 0055

// The Д-7 row of a language code; 0 when list_lang gives it none.
int d7_row(const Call& c, const std::string& lang) {
    auto it = c.run.dirs().d7_row.find(lang);
    return it == c.run.dirs().d7_row.end() ? 0 : it->second;
}

// The mix row of the first three languages: all "0054" 0094, none 0095, otherwise 0096.
int mix_row(const Call& c) {
    int n = 0;
    for (const std::string* l : {&c.unit.pr_lang, &c.unit.pr_lang_2, &c.unit.pr_lang_3})
        if (d7_row(c, *l) == russian) ++n;
    return n == 3 ? 94 : n == 0 ? 95 : 96;
}

// Column maps of the language rows: fields 3 … 7 into c04, 8 into c05, 9 into c06, 10 into c07 (map A);
// fields 3 … 7 into c09, 8 into c10, 9 into c11, 10 into c12 (map B).
int map_a(int field) { return field <= 7 ? 4 : field - 3; }
int map_b(int field) { return field <= 7 ? 9 : field + 2; }

// The first row of a language pair (0001, 0003, 0005). Its col_07 reaches the
// totals row 0002 and row 0055 only with the second row (`later_07`).
void first_of_pair(const Call& c, const std::string& form, const SourceRow& r, int lang, int mix) {
    Figure p = presence(r.f(10));
    c.post(form, 1, lang == russian ? russian : lang, 3, p);
    c.post(form, 1, mix, 3, p);
    for (int f = 3; f <= 10; ++f) {
        Figure v = r.f(f);
        int to = map_a(f);
        if (f != 7) c.post(form, 1, f == 3 ? 2 : 1, to, v);  // totals
        if (lang == russian) {
            if (f != 7) c.post(form, 1, f == 3 ? russian + 1 : russian, to, v);
        } else {
            c.post(form, 1, lang, to, v);
        }
        c.post(form, 1, mix, to, v);
    }
}

void second_of_pair(const Call& c, const std::string& form, const SourceRow& r, int lang, int mix, Figure later_07) {
    for (int f = 3; f <= 10; ++f) {
        Figure v = r.f(f);
        int to = map_a(f);
        if (f == 7) {
            c.post(form, 1, 2, 4, later_07);
            if (lang == russian) c.post(form, 1, russian + 1, 4, later_07);
        } else if (f != 3) {
            c.post(form, 1, 2, to, v);
            if (lang == russian) c.post(form, 1, russian + 1, to, v);
        }
        if (lang != russian) c.post(form, 1, lang, to, v);
        c.post(form, 1, mix, to, v);
    }
}

// Rows 0007 … 0011: one row each of the fourth to eighth languages, none of them the two-row language.
void single_language(const Call& c, const std::string& form, const SourceRow& r, int lang) {
    if (lang == russian) return;
    c.post(form, 1, lang, 8, presence(r.f(10)));
    for (int f = 3; f <= 10; ++f) {
        c.post(form, 1, 1, map_b(f), r.f(f));
        c.post(form, 1, lang, map_b(f), r.f(f));
    }
}

}  // namespace

void trans_osh1_svod_01(const Call& c) {
    const Unit& u = c.unit;
    pass_osh1_2009(c, "76rik ", "Unit", one());
    if (general_boarding(u)) pass_osh1_2009(c, "76rii ", "Unit", one());
    if (d9_institution(u)) pass_osh1_d9_2011(c, c.place, 3, one());
    if (!general_school(u)) return;

    const std::string form = town(u) ? "d7    " : "d7s   ";
    const std::string* langs[8] = {&u.pr_lang,   &u.pr_lang_2, &u.pr_lang_3, &u.pr_lang_4,
                                   &u.pr_lang_5, &u.pr_lang_6, &u.pr_lang_7, &u.pr_lang_8};
    const int mix = mix_row(c);
    Figure znach_07;
    for (const SourceRow& r : c.rows) {
        if (r.row >= 1 && r.row <= 6) {
            int lang = d7_row(c, *langs[(r.row - 1) / 2]);
            if (r.row % 2 == 1) {
                first_of_pair(c, form, r, lang, mix);
                znach_07 = r.f(7);
            } else {
                second_of_pair(c, form, r, lang, mix, znach_07);
                znach_07 = {};
            }
        } else if (r.row >= 7 && r.row <= 11) {
            single_language(c, form, r, d7_row(c, *langs[r.row - 4]));
        } else if (r.row == 12) {
            c.post(form, 1, 97, 12, r.f(10));
            c.post(form, 1, 97, 3, presence(r.f(10)));
        }
    }
}

}  // namespace tesk::transfer
