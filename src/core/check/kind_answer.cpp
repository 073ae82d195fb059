// Answers, read like pairs ("a & b"): choices or a figure that a yes/no answer asks for ("Да") or rules out ("Нет").
#include "check/kinds.h"

namespace tesk::check {

namespace {

// With the answer not 0 the first side reaches it; with the answer 0 the first side is 0.
void evaluate(const Segment& s, Run& run) {
    each_formula(s, run.program, [&](const Formula& f) {
        Figure given = run.sum(run.program.side(f, 0)), answer = run.sum(run.program.side(f, 1));
        run.record(s, f, answer.is_zero() ? given.is_zero() : given >= answer);
    });
}

void append_answer(std::string& out, const Formula& f, const Run& run) {
    out += run.sum(run.program.side(f, 1)) == Figure::from_whole(1) ? "Да" : "Нет";
}

// "Тип подключения … - Выбран. \nПодключение … - Да".
void choices_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    out += s.block->label_first;
    out += run.sum(run.program.side(f, 0)) >= Figure::from_whole(1) ? "Выбран. " : "Не выбран. ";
    out += s.block->label_second;
    append_answer(out, f, run);
}

// "Количество … = 12. \nПодключение … - Да".
void count_text(const Segment& s, const Formula& f, const Run& run, std::string& out) {
    out += s.block->label_first;
    append_value_text(out, run.sum(run.program.side(f, 0)));
    out += s.block->label_second;
    append_answer(out, f, run);
}

void wording(const Segment&, const Formula& f, const Words& w, std::string& out) {
    append_words(out, w.program.side(f, 0), w);
    out += " больше 0, если ";
    append_words(out, w.program.side(f, 1), w);
    out += " - Да, и равна 0, если Нет";
}

}  // namespace

const KindOps& answer_choices_kind() {
    static const KindOps k{.read = pair_kind().read, .evaluate = evaluate, .values_text = choices_text, .paint = paint_all,
                           .wording = wording};
    return k;
}

const KindOps& answer_count_kind() {
    static const KindOps k{.read = pair_kind().read, .evaluate = evaluate, .values_text = count_text, .paint = paint_all,
                           .wording = wording};
    return k;
}

}  // namespace tesk::check
