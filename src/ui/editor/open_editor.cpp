/*
 * Finds the editor of the context's current section and takes one of three ways: a grid window, a
 * hidden run with no window, or the modal form. A false result means that nothing was opened and
 * the user has been told why.
 */
#include "editor/open_editor.h"

#include "editor/messages.h"
#include "editor/svod_stat_form.h"
#include "grid/grid_window.h"
#include "util/text.h"

namespace tesk::ui {

bool open_section_editor(QWidget* parent, const Database& db, const Context& ctx, EditMode mode,
                         const ChooserState& chooser) {
    const SectionEditorDef* def = nullptr;
    try {
        def = editor_for(db, ctx.current_form, ctx.current_raz);
    } catch (const DbError& e) {
        // A failed read of the section list is told apart from a section that has no editor,
        // handled next.
        critical(parent, "Не удалось прочитать справочник разделов.\n" + qs(e.what()));
        return false;
    }
    if (!def) {
        critical(parent, "Для раздела " + qs(shown_section(ctx.current_form, ctx.current_raz)) + " формы \"" +
                             qs(trim(ctx.current_form)) + "\" нет окна ввода.");
        return false;
    }
    // A section that its editor hands to a plain grid window opens there, in the chooser's mode.
    if (auto it = def->def().grid_windows.find(ctx.current_raz); it != def->def().grid_windows.end() &&
                                                                 mode != EditMode::Hide) {
        open_grid_window(parent, db, ctx, it->second, edit_mode_name(mode), true);
        return true;
    }
    // Sections with a grid window also come here in this mode, since the test above lets Hide pass
    // by.
    if (mode == EditMode::Hide) {
        Result journal;
        run_hidden(db, ctx, *def, &journal);
        // A journal failure is reported, yet the hidden run still counts as done.
        if (!journal) critical(parent, qs(journal.message()));
        return true;
    }
    svod_stat_form w(db, ctx, *def, mode, chooser, parent);
    // The document must be opened before the window is run; on failure the local form is dropped
    // without being shown.
    if (Result r = w.Activate(); !r) {
        critical(parent, "Не удалось открыть раздел.\n" + qs(r.message()));
        return false;
    }
    w.exec();
    return true;
}

}  // namespace tesk::ui
