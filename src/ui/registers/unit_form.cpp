/*
 * Builds the entry controls that the institution windows share and moves values between them, a
 * stored UnitRow and a UnitEntry. The constructor makes one combo box for every list number and
 * arranges them by the register's definition. What the user changes goes out through
 * on_user_change, while show_row and restore_default raise loading_ so that their own writes are
 * not reported. Visibility depends on the selections: visible_combo reads them through entry(),
 * asks shown_lists and records the answer in shown_, which entry() then hands to the caller.
 */
#include "registers/unit_form.h"

#include <vector>

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "proc/codes.h"
#include "shell/messages.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// A box that trims its content when it loses the focus.
QLineEdit* trimming_box(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // setText emits textChanged but not textEdited, so trimming does not reach on_user_change. The
    // comparison spares text that is already trimmed, because setText moves the cursor and drops
    // the undo history.
    QObject::connect(box, &QLineEdit::editingFinished, box, [box] {
        const QString t = box->text().trimmed();
        if (t != box->text()) box->setText(t);
    });
    return box;
}

// Pads the number to two digits: 3 gives "стр. 03:".
QString line_caption(int line) { return QString("стр. %1:").arg(line, 2, 10, QChar('0')); }

// "<what> - <district> (<region>)".
QString caption_for(const char* what, const Context& ctx) {
    return qs(what + (" - " + trim(ctx.current_name_of_subreg)) + " (" + trim(ctx.current_name_of_reg) + ")");
}

}  // namespace

QString unit_window_caption(const Context& ctx) { return caption_for("Добавить новое учреждение", ctx); }

QString edit_unit_window_caption(const Context& ctx) { return caption_for("Редактировать учреждения", ctx); }

// def_ is kept as a reference, so the definition must outlive the form. db is used only here, to
// fill the lists; a directory changed later does not show in an open form.
UnitForm::UnitForm(QWidget* parent, const Database& db, const UnitRegisterDef& def) : QWidget(parent), def_(def) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* boxes = new QFormLayout;
    text1_ = trimming_box(this, "Text1");
    edit1_ = new QPlainTextEdit(this);
    edit1_->setObjectName("Edit1");
    edit1_->setFixedHeight(edit1_->fontMetrics().height() * 3 + 12);
    // Tab goes on to the next box; the full name is one text, typed without tabs.
    edit1_->setTabChangesFocus(true);
    text2_ = trimming_box(this, "Text2");
    text2_->setMaxLength(8);
    // The pattern accepts an empty or short number too. That matters because editingFinished, on
    // which the trimming depends, is not emitted for text the validator does not accept.
    text2_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,8}"), text2_));
    boxes->addRow("Наименование учреждения:", text1_);
    boxes->addRow("Полное наименование учреждения:", edit1_);
    boxes->addRow("ОКПО:", text2_);
    layout->addLayout(boxes);
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* units = new QLabel("Учреждения района:", this);
    units->setObjectName("units_caption");
    units->setBuddy(list1_);
    layout->addWidget(units);
    layout->addWidget(list1_, 1);

    // List numbers start at 1 and slot 0 of the arrays stays null. A list the register lacks still
    // gets an empty hidden combo box, so combo(n) is not null for any n from 1 to unit_list_count.
    for (int n = 1; n <= unit_list_count; ++n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString("Combo%1").arg(n));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setHidden(true);
        combos_[static_cast<std::size_t>(n)] = c;
        if (const UnitList* l = def_.list(n))
            for (const DirectoryEntry& e : directory_entries(db, l->directory)) c->addItem(qs(e.name), qs(e.code));
        // activated comes from the user's choice and not from setCurrentIndex. The visibility is
        // renewed before the callback, so that a listener calling shown() or entry() gets the new
        // state; a choice in list 1 leaves the visibility as it was.
        QObject::connect(c, &QComboBox::activated, this, [this, n](int) {
            if (loading_) return;
            if (n != 1) visible_combo();
            if (on_user_change) on_user_change(n);
        });
    }
    // Every list of the register has its place: the languages of instruction and the languages
    // studied in their frames where the register has them, the owner last, every other list
    // in its order beside its caption. Tab follows the same order, the order on screen.
    const bool languages_framed = !def_.languages_caption.empty();
    // Lists 3, 4 and 14 to 19 fall to the plain loop when the register has no frame for them. List
    // 20 is skipped there in either case, since its row is added after the frames.
    auto framed = [&](int n) {
        return (languages_framed && (n == 3 || n == 4)) || (def_.studied_languages && n >= 14 && n <= 19) ||
               n == 20;
    };
    std::vector<QWidget*> tab_order{text1_, edit1_, text2_, list1_};
    auto* lists = new QGridLayout;
    int row = 0;
    for (const UnitList& l : def_.lists) {
        if (framed(l.number)) continue;
        const int n = l.number;
        auto* caption = new QLabel(qs(unit_list_caption(l.field)), this);
        caption->setObjectName(QString("Label%1").arg(n));
        caption->setBuddy(combo(n));
        caption->setHidden(true);
        // Captions start hidden like their lists; show_list switches both through this array.
        captions_[static_cast<std::size_t>(n)] = caption;
        lists->addWidget(caption, row, 0);
        lists->addWidget(combo(n), row++, 1);
        tab_order.push_back(combo(n));
    }
    if (languages_framed) {
        auto* frame = new QGroupBox(qs(def_.languages_caption), this);
        frame->setObjectName("languages");
        auto* f = new QFormLayout(frame);
        for (int n : {3, 4}) {
            f->addRow(line_caption(n - 2), combo(n));
            // addRow creates the label itself, so it is fetched back here; without it show_list
            // would hide the list and leave its caption standing.
            captions_[static_cast<std::size_t>(n)] = qobject_cast<QLabel*>(f->labelForField(combo(n)));
            tab_order.push_back(combo(n));
        }
        lists->addWidget(frame, row++, 0, 1, 2);
    }
    if (def_.studied_languages) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName("studied_languages");
        auto* h = new QHBoxLayout(frame);
        h->addWidget(new QLabel("Языки,\nизучаемые как\nсам. предметы:", frame));
        auto* f = new QFormLayout;
        for (int n = 14; n <= 19; ++n) {
            f->addRow(line_caption(n - 11), combo(n));
            captions_[static_cast<std::size_t>(n)] = qobject_cast<QLabel*>(f->labelForField(combo(n)));
            tab_order.push_back(combo(n));
        }
        h->addLayout(f);
        lists->addWidget(frame, row++, 0, 1, 2);
    }
    if (def_.list(20)) {
        const UnitList* owner = def_.list(20);
        auto* caption =
            new QLabel(qs(def_.owner_caption.empty() ? unit_list_caption(owner->field) : def_.owner_caption), this);
        caption->setBuddy(combo(20));
        captions_[20] = caption;
        lists->addWidget(caption, row, 0);
        lists->addWidget(combo(20), row++, 1);
        tab_order.push_back(combo(20));
    }
    // Each call links one neighbour to the next, so the order of the vector is the whole tab
    // order; a control not pushed into it keeps its place by creation.
    for (std::size_t i = 1; i < tab_order.size(); ++i) QWidget::setTabOrder(tab_order[i - 1], tab_order[i]);
    layout->addLayout(lists);

    QObject::connect(text1_, &QLineEdit::textEdited, this, [this] {
        if (on_user_change) on_user_change(0);
    });
    QObject::connect(text2_, &QLineEdit::textEdited, this, [this] {
        if (on_user_change) on_user_change(0);
    });
    // QPlainTextEdit has no signal for typing alone: textChanged also follows clear() and
    // setPlainText(). Hence the loading_ test, which the two line boxes do without because
    // textEdited ignores setText.
    QObject::connect(edit1_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_ && on_user_change) on_user_change(0);
    });
}

void UnitForm::show_list(int n, bool on) {
    // The decision is stored apart from the widget, because isVisible() is also false while the
    // window itself is not on screen.
    shown_[static_cast<std::size_t>(n)] = on;
    combo(n)->setVisible(on);
    if (QLabel* caption = captions_[static_cast<std::size_t>(n)]) caption->setVisible(on);
}

// A default that the directory lacks falls back to its first entry; a stored
// code it lacks is kept, shown as the code itself.
void UnitForm::select_code(int n, const std::string& code, bool keep_unknown) {
    QComboBox* c = combo(n);
    // With an unknown code "07", keep_unknown appends an entry whose text and data are both "07",
    // so entry() returns it unchanged; otherwise index 0 is chosen. An empty list gets -1, and
    // entry() then reads an empty code.
    int i = c->findData(qs(code));
    if (i < 0 && keep_unknown) {
        c->addItem(qs(code), qs(code));
        i = c->count() - 1;
    }
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

void UnitForm::restore_default() {
    loading_ = true;
    text1_->clear();
    edit1_->clear();
    text2_->clear();
    for (const UnitList& l : def_.lists) select_code(l.number, Get_razdel_str(l.default_entry), false);
    loading_ = false;
    // Must follow the selections above, since the rules are applied to the codes just set.
    visible_combo();
}

void UnitForm::show_row(const UnitRow& row) {
    loading_ = true;
    text1_->setText(qs(row.name_of_unit));
    text2_->setText(qs(row.okpo));
    edit1_->setPlainText(qs(row.long_name));
    // Hides every list first, so that nothing shown for the previous institution remains.
    for (int n = 1; n <= unit_list_count; ++n) show_list(n, false);
    for (const UnitList& l : def_.lists) {
        const std::string* code = row.codes.code_of(l.field);
        // A null, empty or "00" code hides the list. It still gets its default selection, or
        // entry() would return the code left from the previous institution.
        const bool on = code && !code->empty() && *code != "00";
        if (on)
            select_code(l.number, *code, true);
        else
            select_code(l.number, Get_razdel_str(l.default_entry), false);
        show_list(l.number, on);
    }
    loading_ = false;
}

void UnitForm::visible_combo() {
    // Lists that are hidden now take part as well: entry() reads the code of every list in the
    // register.
    ListsShown on = shown_lists(def_, entry().codes);
    for (int n = 1; n <= unit_list_count; ++n) show_list(n, on[static_cast<std::size_t>(n)]);
}

UnitEntry UnitForm::entry() const {
    UnitEntry e;
    // Trimmed again here because the box trims itself only when editing ends, and the caller may
    // ask earlier. The full name is taken exactly as typed.
    e.name_of_unit = ss(text1_->text().trimmed());
    e.long_name = ss(edit1_->toPlainText());
    e.okpo = ss(text2_->text().trimmed());
    for (int n = 1; n <= unit_list_count; ++n) {
        if (def_.list(n)) e.codes[static_cast<std::size_t>(n)] = ss(combo(n)->currentData().toString());
        e.shown[static_cast<std::size_t>(n)] = shown_[static_cast<std::size_t>(n)];
    }
    return e;
}

}  // namespace tesk::ui
