// A plain check of a compiled rule table for the control's baselines: each formula's sides summed straight from
// the figures its operands index, the result compared, and only a failure's values text and protocol row
// written; no colours, tool tips or outcomes, which a control without a window does not show.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check/engine.h"
#include "check/program.h"
#include "util/text.h"

namespace tesk::bench {

// A failed formula that has no message clears correction_ok but adds no row, so an empty protocol
// does not mean success.
struct PlainRun {
    bool correction_ok = true;
    std::vector<check::ProtocolRow> protocol;
};

// run() points bases_ and hidden_ at the caller's figures and mask, and the private helpers read
// through them. The helpers therefore work only inside a run, and one object cannot serve two runs
// at once.
class PlainCheck {
public:
    // The kinds and texts the control of 76-РИК takes; any other stops the benchmark.
    explicit PlainCheck(const check::Program& p) : p_(p) {
        // Checked for the whole program up front, so holds() and failed() can treat their default
        // branch as Pair without testing for other kinds.
        for (const check::Segment& s : p.segments) {
            const check::Block& b = *s.block;
            const bool plain_kind = b.kind == check::Kind::Sum || b.kind == check::Kind::Compare ||
                                    b.kind == check::Kind::Zero || b.kind == check::Kind::Range ||
                                    b.kind == check::Kind::Pair;
            if (!plain_kind || s.absent || !b.places.empty() || b.values_text != check::ValuesText::Terms ||
                !b.written_relation.empty() || b.figures_listed) {
                std::fprintf(stderr, "the plain check does not take a block \"%s\"\n", b.formula.c_str());
                std::abort();
            }
        }
    }

    // The printed run over the section's figures (`own`, of the table's size)
    // and the document's other sections (`others`), its texts cut at `width`.
    PlainRun run(const Grid& own, const check::CellMask& mask, const check::Messages& messages, std::size_t width,
                 const check::Document* others = nullptr) {
        // Every slot starts at the zeros, so a section missing from `others`, or no `others` at
        // all, reads as zero figures instead of through a null pointer. It also drops the pointers
        // of the previous run.
        bases_.assign(check::first_other_source + p_.sources.size(), p_.zeros.data());
        bases_[check::own_source] = own.data();
        bases_[check::constant_source] = p_.constants.data();
        for (std::size_t k = 0; k < p_.sources.size(); ++k)
            if (others)
                if (auto it = others->find(p_.sources[k].section); it != others->end())
                    bases_[check::first_other_source + k] = it->second.data();
        hidden_ = mask.data();
        PlainRun out;
        // Segments and formulas are taken in table order, and the protocol rows keep that order.
        for (const check::Segment& s : p_.segments)
            for (std::uint32_t i = s.first; i < s.last; ++i) {
                const check::Formula& f = p_.formulas[i];
                if (!holds(s, f)) failed(s, f, messages, width, out);
            }
        // Added only when nothing failed, so this row does not stand beside failure rows.
        if (out.correction_ok) out.protocol.push_back(check::no_error_row());
        return out;
    }

private:
    // Where the formula's first side ends and its second (if any) ends.
    std::uint32_t mid(const check::Formula& f) const { return f.sides > 0 ? p_.ends[f.ends] : f.begin; }
    // With begin 10 and ends 11 and 14, the first side is operand 10 and the second is operands 11
    // to 13. A formula of one side gets end equal to mid, so its second side is empty and sums to
    // zero.
    std::uint32_t end(const check::Formula& f) const { return f.sides > 1 ? p_.ends[f.ends + 1] : mid(f); }
    Figure v(const check::Operand& o) const { return bases_[o.source][o.index] * o.sign; }
    // The source is tested first because the mask covers the own section's cells; figures of other
    // sections and constants count as shown.
    bool shown(const check::Operand& o) const { return o.source != check::own_source || !hidden_[o.index]; }
    Figure sum(std::uint32_t from, std::uint32_t to, bool shown_only = false) const {
        Figure t;
        for (std::uint32_t k = from; k < to; ++k)
            if (!shown_only || shown(p_.operands[k])) t += v(p_.operands[k]);
        return t;
    }
    static bool in(Figure a, check::Rel r, Figure b) {
        switch (r) {
            case check::Rel::Eq: return a == b;
            case check::Rel::Le: return a <= b;
            case check::Rel::Ge: return a >= b;
            case check::Rel::Lt: return a < b;
            case check::Rel::Gt: return a > b;
            case check::Rel::Ne: return a != b;
        }
        return false;
    }

    bool holds(const check::Segment& s, const check::Formula& f) const {
        const check::Block& b = *s.block;
        const Figure zero;
        switch (b.kind) {
            case check::Kind::Sum:
                // The left side is the single operand at begin, not a sum. With sum_visible_only,
                // hidden operands drop out of the right side: a total of 9 against 4, 3 and a
                // hidden 2 is compared with 7.
                return in(v(p_.operands[f.begin]), s.rel, sum(mid(f), end(f), b.visibility.sum_visible_only));
            case check::Kind::Compare: return in(sum(f.begin, mid(f)), s.rel, sum(mid(f), end(f)));
            case check::Kind::Zero: return sum(f.begin, mid(f)).is_zero();
            case check::Kind::Range: {
                const Figure x = sum(f.begin, mid(f));
                // The lower bound is excluded and the upper included: for bounds 0 and 100, 0
                // fails and 100 passes.
                return b.lower < x && x <= b.upper;
            }
            // A Pair holds when both sums are positive or both are zero. The sums 5 and 0 pass
            // only with second_may_be_zero, while 0 and 3 fail either way, as does a negative
            // first sum.
            default: {
                const Figure x = sum(f.begin, mid(f)), y = sum(mid(f), end(f));
                const bool second = b.second_may_be_zero ? y >= zero : y > zero;
                return (x > zero && second) || (x.is_zero() && y.is_zero());
            }
        }
    }

    static const char* rel_text(check::Rel r) {
        switch (r) {
            case check::Rel::Eq: return "=";
            case check::Rel::Le: return "<=";
            case check::Rel::Ge: return ">=";
            case check::Rel::Lt: return "<";
            case check::Rel::Gt: return ">";
            case check::Rel::Ne: return "<>";
        }
        return "=";
    }
    // The figures of operands [from, to) with their signs ("4+3-2"), the hidden ones left out with `shown_only`.
    void terms(std::string& out, std::uint32_t from, std::uint32_t to, bool shown_only = false) const {
        bool first = true;
        for (std::uint32_t k = from; k < to; ++k) {
            const check::Operand& o = p_.operands[k];
            // Skipped before `first` is cleared, so a hidden leading operand leaves no stray plus:
            // a hidden 4, then 3 and -2, gives "3-2".
            if (shown_only && !shown(o)) continue;
            if (o.sign < 0) out += '-';
            else if (!first) out += '+';
            first = false;
            // Takes the bare figure and not v(), since the operand's minus is already written.
            check::append_value_text(out, bases_[o.source][o.index]);
        }
    }
    // One positive figure alone, otherwise the terms "=" their sum.
    void side(std::string& out, std::uint32_t from, std::uint32_t to) const {
        // A lone operand with a minus goes the long way, so a figure of 5 is written as "-5=-5".
        if (to == from + 1 && p_.operands[from].sign > 0) {
            check::append_value_text(out, sum(from, to));
            return;
        }
        terms(out, from, to);
        out += '=';
        check::append_value_text(out, sum(from, to));
    }

    void failed(const check::Segment& s, const check::Formula& f, const check::Messages& messages, std::size_t width,
                PlainRun& out) const {
        // Cleared before the message lookup, so a formula without a message still fails the run.
        out.correction_ok = false;
        auto m = messages.find(f.number);
        if (m == messages.end()) return;
        const check::Block& b = *s.block;
        std::string text;
        switch (b.kind) {
            case check::Kind::Sum: {
                // Listing and summing follow separate flags, so the terms need not add up to the
                // sum beside them: with a hidden 2 left out of the list but kept in the sum, the
                // text can read "10=4+3=9".
                const bool listed_shown = b.visibility.list_visible_only;
                check::append_value_text(text, v(p_.operands[f.begin]));
                text += rel_text(s.rel);
                bool any = false;
                // Finds whether terms() will write anything. If every operand is hidden, the terms
                // and their "=" are both left out, which avoids a doubled "==".
                for (std::uint32_t k = mid(f); k < end(f); ++k) any = any || !listed_shown || shown(p_.operands[k]);
                if (any) {
                    terms(text, mid(f), end(f), listed_shown);
                    text += '=';
                }
                check::append_value_text(text, sum(mid(f), end(f), b.visibility.sum_visible_only));
                break;
            }
            case check::Kind::Compare:
                side(text, f.begin, mid(f));
                text += rel_text(s.rel);
                side(text, mid(f), end(f));
                break;
            case check::Kind::Zero: check::append_value_text(text, sum(f.begin, mid(f))); break;
            case check::Kind::Range:
                check::append_value_text(text, sum(f.begin, mid(f)));
                text += b.suffix;
                break;
            default:
                text += b.label_first;
                check::append_value_text(text, sum(f.begin, mid(f)));
                text += b.label_second;
                check::append_value_text(text, sum(mid(f), end(f)));
        }
        out.protocol.push_back({cut_chars(m->second, width), cut_chars(text, width)});
    }

    // Held by reference, so the program must outlive this object.
    const check::Program& p_;
    // Indexed by an operand's source: the own section, the constants, then the other sections in
    // the order of the program's sources.
    std::vector<const Figure*> bases_;
    const std::uint8_t* hidden_ = nullptr;
};

}  // namespace tesk::bench
