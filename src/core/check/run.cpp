// One run of a compiled program: the figures it reads laid out as indexable arrays, the blocks evaluated in order.
#include <array>

#include "check/kinds.h"
#include "util/text.h"

namespace tesk::check {

void Run::noted(const Segment& s, const Formula& f, bool ok) {
    std::string& text = outcome_of(f).values_text;
    result_.texts_written = true;
    s.kind->values_text(s, f, *this, text);
    if (ok) return;
    result_.correction_ok = false;
    if (s.block->paints) s.kind->paint(s, f, *this);
    if (options.messages && s.kind->message) {
        std::string own;
        s.kind->message(s, f, *this, own);
        result_.protocol.push_back({cut_chars(own, options.width), cut_chars(text, options.width)});
    } else if (options.messages) {
        if (auto m = options.messages->find(f.number); m != options.messages->end())
            result_.protocol.push_back({cut_chars(m->second, options.width), cut_chars(text, options.width)});
    }
}

namespace {

// A grid of another size, read as the table's size: cells outside it read as zeros.
std::vector<Figure> resized(const Grid& g, int rows, int cols) {
    std::vector<Figure> out(static_cast<std::size_t>(rows * cols));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) out[static_cast<std::size_t>((r - 1) * cols + c - 1)] = g.get(r, c);
    return out;
}

// Whether a block is evaluated in the run's place.
bool in_place(const Block& b, const std::string& place) {
    if (b.places.empty() || place.empty()) return true;
    for (const std::string& p : b.places)
        if (p == place) return true;
    return false;
}

}  // namespace

void run_program(const Program& p, const Grid& own, const CellMask& mask, const RunOptions& options,
                 CheckResult& res) {
    res.correction_ok = true;
    // One outcome a formula: those of a run before are written over, their room kept.
    res.formulas.resize(p.formulas.size());
    if (res.texts_written)
        for (Outcome& o : res.formulas)
            if (!o.values_text.empty()) o.values_text.clear();
    res.texts_written = false;
    res.colours.assign(static_cast<std::size_t>(p.rows * p.cols), colour_blue);
    res.tooltips.reset(p.tip_cells);
    res.protocol.clear();

    // Figures of other shapes than the table's are read through copies (rare).
    std::vector<std::vector<Figure>> copies;
    auto figures_of = [&](const Grid& g, int rows, int cols) -> const Figure* {
        if (g.rows() == rows && g.cols() == cols) return g.data();
        copies.push_back(resized(g, rows, cols));
        return copies.back().data();
    };

    const std::size_t count = first_other_source + p.sources.size();
    std::array<const Figure*, 24> near{};
    std::vector<const Figure*> far;
    const Figure** bases = near.data();
    if (count > near.size()) {
        far.resize(count);
        bases = far.data();
    }
    bases[own_source] = figures_of(own, p.rows, p.cols);
    bases[constant_source] = p.constants.data();
    for (std::size_t k = 0; k < p.sources.size(); ++k) {
        const Source& s = p.sources[k];
        const Figure* f = p.zeros.data();
        if (options.others)
            if (auto it = options.others->find(s.section); it != options.others->end())
                f = figures_of(it->second, s.rows, s.cols);
        bases[first_other_source + k] = f;
    }

    std::vector<std::uint8_t> unmasked;
    const std::uint8_t* hidden = mask.data();
    if (mask.rows() != p.rows || mask.cols() != p.cols) {
        unmasked.resize(static_cast<std::size_t>(p.rows * p.cols));
        for (int r = 1; r <= p.rows; ++r)
            for (int c = 1; c <= p.cols; ++c) unmasked[static_cast<std::size_t>((r - 1) * p.cols + c - 1)] = mask.hidden(r, c);
        hidden = unmasked.data();
    }

    WholeDigits style(options.whole_digits);
    Run run(p, bases, hidden, options, res);
    bool left_out = false;
    for (const Segment& s : p.segments) {
        if (s.block->printed_only && !options.messages) {
            left_out = true;
            continue;
        }
        if (s.absent) each_formula(s, p, [&](const Formula& f) { run.held(f); });
        else if (in_place(*s.block, options.place)) s.kind->evaluate(s, run);
        else each_formula(s, p, [&](const Formula& f) { run.record(s, f, true); });
    }
    // A run on screen has no outcome of the formulas only the printed run checks.
    if (left_out)
        for (auto s = p.segments.rbegin(); s != p.segments.rend(); ++s)
            if (s->block->printed_only)
                res.formulas.erase(res.formulas.begin() + s->first, res.formulas.begin() + s->last);
    if (options.messages && res.correction_ok) res.protocol.push_back(no_error_row());
}

}  // namespace tesk::check
