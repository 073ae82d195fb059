/*
 * Reads the form sizes and code tables, sums an institution's postings into zeroed grids in memory
 * and writes the grids to the database. A DistrictRun needs its target documents added before the
 * first posting, and begin_unit before the programs of each institution. Those programs reach the
 * run through Call, which also looks up their source rows. A posting without a cell goes to a list
 * instead of stopping the run, and nothing is stored before write_documents.
 */
#include "transfer/district.h"

#include <algorithm>

#include "proc/codes.h"
#include "util/text.h"

namespace tesk::transfer {

Directories Directories::read(const Database& db) {
    Directories d;
    auto st = db.prepare("SELECT code_of_form, razdel, count_of_row, count_of_col FROM razdel");
    while (st.step()) {
        int s = Get_razdel_dig(st.text_view(1));
        // The number becomes an index below, so a section that is not positive, or whose text is
        // not two characters long, is skipped.
        if (s <= 0 || st.text_view(1).size() != 2) continue;
        auto& v = d.sections[form_code(st.text_view(0))];
        // The directory rows may come in any order: the vector grows to the highest section met,
        // and a gap keeps the size 0 by 0.
        if (static_cast<int>(v.size()) < s) v.resize(static_cast<std::size_t>(s));
        v[static_cast<std::size_t>(s - 1)] = {static_cast<int>(st.integer(2)), static_cast<int>(st.integer(3))};
    }
    // A form's sections are those the form directory counts.
    auto forms = db.prepare("SELECT code_of_form, count_raz FROM nameform");
    while (forms.step()) {
        auto it = d.sections.find(form_code(forms.text_view(0)));
        // This cuts or pads. With sections up to 5 read, a count_raz of 3 drops sections 4 and 5,
        // while 7 adds two of size 0; a negative count leaves none. A form without a nameform row
        // keeps what was read.
        if (it != d.sections.end()) it->second.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, forms.integer(1))));
    }
    auto lang = db.prepare("SELECT pr_lang, pr_d7 FROM list_lang");
    while (lang.step()) {
        std::string v = trim(lang.text_view(1));
        d.d7_row[lang.text(0)] = all_digits(v) ? Get_row_dig(v) : 0;
    }
    auto kinds = db.prepare("SELECT type_of_unit, pr_num FROM list_do");
    while (kinds.step()) {
        std::string v = trim(kinds.text_view(1));
        d.do_kind[kinds.text(0)] = all_digits(v) ? Get_row_dig(v) : 0;
    }
    return d;
}

namespace {

const Directories::Size* size_of(const Directories& d, std::string_view form, int section) {
    auto it = d.sections.find(form);
    if (it == d.sections.end() || section < 1 || section > static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<std::size_t>(section - 1)];
}

}  // namespace

int Directories::rows(std::string_view form, int section) const {
    const Size* s = size_of(*this, form, section);
    return s ? s->rows : 0;
}

int Directories::cols(std::string_view form, int section) const {
    const Size* s = size_of(*this, form, section);
    return s ? s->cols : 0;
}

int Directories::count_of_razdel(std::string_view form) const {
    auto it = sections.find(form);
    return it == sections.end() ? 0 : static_cast<int>(it->second.size());
}

int Directories::rows_of_form(std::string_view form) const {
    int n = 0;
    auto it = sections.find(form);
    if (it != sections.end())
        for (const Size& s : it->second) n += s.rows;
    return n;
}

// The directories are held by reference and must outlive the run.
DistrictRun::DistrictRun(const Directories& dirs, std::string year, std::string region, std::string district)
    : dirs_(dirs), year_(std::move(year)), region_(std::move(region)), district_(std::move(district)) {}

void DistrictRun::add_document(std::string_view form, std::string_view place) {
    TargetDocument doc{std::string(form), std::string(place), {}};
    auto it = dirs_.sections.find(form);
    // A form the directory lacks gets a document without sections, so every non-zero posting to it
    // is recorded as not posted.
    if (it != dirs_.sections.end())
        for (const auto& s : it->second) doc.sections.emplace_back(s.rows, std::min(s.cols, allforms_figure_columns));
    documents_.push_back(std::move(doc));
}

void DistrictRun::begin_unit(const Unit& unit) {
    // Only the pointer is kept: the unit must stay alive while its programs post. Clearing the
    // counters keeps one institution's figures out of the next one's programs.
    unit_ = &unit;
    counters = {};
}

void DistrictRun::post(std::string_view form, std::string_view place, int section, int row, int field, Figure v) {
    // Postings come in runs into one document: the last one found is tried first.
    TargetDocument* doc = nullptr;
    if (last_ < documents_.size() && documents_[last_].form == form && documents_[last_].place == place) {
        doc = &documents_[last_];
    } else {
        for (std::size_t i = 0; i < documents_.size(); ++i)
            if (documents_[i].form == form && documents_[i].place == place) {
                doc = &documents_[i];
                last_ = i;
                break;
            }
    }
    if (doc && section >= 1 && section <= static_cast<int>(doc->sections.size())) {
        Grid& g = doc->sections[static_cast<std::size_t>(section - 1)];
        // Figure fields start at col_3 and grid columns at 1, so col_5 is grid column 3.
        if (g.contains(row, field - 2)) {
            g.at(row, field - 2) += v;
            return;
        }
    }
    // Programs post zeros freely when a condition fails; a zero changes no sum, so its missing
    // cell is not reported.
    if (v.is_zero()) return;
    not_posted_.push_back({district_, unit_ ? unit_->num_of_unit : std::string(), unit_ ? unit_->name_of_unit : std::string(),
                           std::string(form), std::string(place), section, row, field, v});
}

void write_documents(const Database& db, const DistrictRun& run) {
    for (const TargetDocument& d : run.documents()) {
        for (std::size_t s = 0; s < d.sections.size(); ++s) {
            const Grid& g = d.sections[s];
            AllformsKey key{run.year(), run.region(), run.district(), d.form, d.place,
                            Get_razdel_str(static_cast<int>(s) + 1)};
            Astr astr{{}, std::vector<Figure>(static_cast<std::size_t>(g.cols()))};
            for (int r = 1; r <= g.rows(); ++r) {
                astr.num_of_row = Get_row_str(r);
                // The grid lies row after row, with r counted from 1: with 5 columns, row 2 is the
                // figures 5 to 9, counted from 0.
                std::copy(g.data() + static_cast<std::ptrdiff_t>((r - 1) * g.cols()),
                          g.data() + static_cast<std::ptrdiff_t>(r * g.cols()), astr.figures.begin());
                write_allforms_row(db, key, astr);
            }
        }
    }
}

const SourceRow* Call::find(int section, int row) const {
    // The first match wins, and the pointer is good only as long as the rows behind the span.
    for (const SourceRow& r : rows)
        if (r.section == section && r.row == row) return &r;
    return nullptr;
}

Figure Call::cell(int section, int row, int field) const {
    const SourceRow* r = find(section, row);
    return r ? r->f(field) : Figure();
}

}  // namespace tesk::transfer
