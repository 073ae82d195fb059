/*
 * Finds a primary form's editor by name, reads the mode from the first argument, opens the
 * document and then runs either the window or its unattended check. Each step that fails tells the
 * user and returns false before the context is changed.
 */
#include "editor/open_primary_editor.h"

#include "editor/messages.h"
#include "editor/primary_form_window.h"
#include "forms/primary_editors_list.h"

namespace tesk::ui {

bool open_primary_editor(QWidget* parent, const Database& db, Context& ctx, const std::string& editor,
                         const std::vector<std::string>& args,
                         std::function<void(QWidget*, const std::string& caption)> report) {
    const PrimaryEditor* def = find_primary_editor(editor);
    if (!def) {
        critical(parent, "Для формы \"" + qs(editor) + "\" нет окна ввода.");
        return false;
    }
    auto mode = edit_mode_from(args.empty() ? std::string() : args.front());
    // Missing arguments arrive here as an empty mode text. Hide is refused as well, since this
    // function has no windowless way for it.
    if (!mode || *mode == EditMode::Hide) {
        critical(parent, "Неизвестный режим окна ввода \"" + qs(args.empty() ? std::string() : args.front()) + "\".");
        return false;
    }
    // The window gets the arguments after the mode: {"edit", "a"} leaves {"a"}. An empty list is
    // handled apart, as begin() + 1 would run past its end.
    std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    primary_form_window w(db, ctx, *def, *mode, rest, parent);
    w.open_report = std::move(report);
    if (Result r = w.Activate(); !r) {
        critical(parent, "Не удалось открыть документ.\n" + qs(r.message()));
        return false;
    }
    // The batch run and the single-chooser start only check the document.
    if (w.unattended()) w.run_unattended();
    else w.exec();
    // Reached after both ways of running, so the caller goes on from the section the window ended
    // with.
    ctx.current_raz = w.model().context().current_raz;
    return true;
}

}  // namespace tesk::ui
