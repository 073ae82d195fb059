// Transfer tests: one institution's rows handed to a program over zeroed target documents, and stored fixtures for the loaders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/catalog.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "support/temp_folder.h"
#include "transfer/district.h"
#include "transfer/programs.h"

namespace tesk::test {

// A source cell: field number (3 is col_03) and its whole value.
using Cells = std::initializer_list<std::pair<int, long long>>;

inline Figure whole(long long n) { return Figure::from_whole(n); }

// The section sizes a new database's directory holds, from the form catalogue.
inline const transfer::Directories& fresh_directories() {
    static const transfer::Directories d = [] {
        transfer::Directories dirs;
        for (const FormInfo& f : form_catalog())
            for (const SectionSize& s : f.sections) dirs.sections[f.code_of_form].push_back({s.rows, s.cols});
        return dirs;
    }();
    return d;
}

// One institution handed to the programs over zeroed documents of the forms
// named, at place "1", without a database. Language and kind codes of the
// directories can be set before the first call.
class ProgramCall {
public:
    explicit ProgramCall(std::initializer_list<const char*> forms, std::string place = "1")
        : dirs_(fresh_directories()), place_(std::move(place)) {
        for (const char* f : forms) forms_.emplace_back(f);
        unit.num_of_unit = "000001000001";
        unit.name_of_unit = "Школа";
        unit.pr_owner = "0" + place_;
    }

    transfer::Unit unit;
    transfer::Directories& dirs() { return dirs_; }

    // A stored source row.
    ProgramCall& row(int section, int r, Cells cells) {
        transfer::SourceRow s;
        s.section = section;
        s.row = r;
        for (auto [f, v] : cells) s.col[static_cast<std::size_t>(f - 3)] = whole(v);
        rows_.push_back(s);
        return *this;
    }
    // Every row 1 … n of a section, with zeros.
    ProgramCall& rows(int section, int n) {
        for (int r = 1; r <= n; ++r) row(section, r, {});
        return *this;
    }
    transfer::SourceRow& at(int section, int r) {
        for (auto& s : rows_)
            if (s.section == section && s.row == r) return s;
        row(section, r, {});
        return rows_.back();
    }
    void set(int section, int r, int field, long long v) { at(section, r).col[static_cast<std::size_t>(field - 3)] = whole(v); }

    // Runs the program over the rows given so far (then forgets them); the
    // calls until next_unit() belong to one institution.
    void call(transfer::Program p, const std::string& source_form) {
        with_call(source_form, [&](const transfer::Call& c) { p(c); });
    }
    template <class F>
    void with_call(const std::string& source_form, F&& f) {
        if (!run_) start();
        // In the order of the cursor: by section, then row.
        std::stable_sort(rows_.begin(), rows_.end(), [](const transfer::SourceRow& a, const transfer::SourceRow& b) {
            return a.section != b.section ? a.section < b.section : a.row < b.row;
        });
        transfer::Call c{*run_, unit, rows_, source_form, place_};
        f(c);
        rows_.clear();
    }
    // The next institution: the counters start again at 0.
    void next_unit() {
        if (!run_) start();
        run_->begin_unit(unit);
    }

    // A target cell after the calls, at the call's place or another.
    long long cell(const std::string& form, int section, int r, int field, const std::string& place = "") const {
        for (const auto& d : run_->documents())
            if (d.form == form && d.place == (place.empty() ? place_ : place)) {
                const Grid& g = d.sections.at(static_cast<std::size_t>(section - 1));
                EXPECT_TRUE(g.contains(r, field - 2)) << form << " s" << section << " r" << r << " c" << field;
                return g.get(r, field - 2).hundredths() / 100;
            }
        ADD_FAILURE() << "no document " << form;
        return 0;
    }
    // The sum of every cell of a document: what a program added to it at all.
    long long total(const std::string& form) const {
        long long t = 0;
        for (const auto& d : run_->documents())
            if (d.form == form)
                for (const Grid& g : d.sections)
                    for (int i = 0; i < g.rows() * g.cols(); ++i) t += g.data()[i].hundredths();
        return t / 100;
    }
    const std::vector<transfer::Unmatched>& not_posted() const { return run_->not_posted(); }
    transfer::Counters& counters() {
        if (!run_) start();
        return run_->counters;
    }

private:
    void start() {
        run_.emplace(dirs_, "2010", "001", "001001");
        for (const auto& f : forms_) run_->add_document(f, place_);
        run_->begin_unit(unit);
    }
    transfer::Directories dirs_;
    std::string place_;
    std::vector<std::string> forms_;
    std::vector<transfer::SourceRow> rows_;
    std::optional<transfer::DistrictRun> run_;
};

}  // namespace tesk::test
