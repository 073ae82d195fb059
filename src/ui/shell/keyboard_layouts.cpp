/*
 * Finds the characters that one physical key gives on the Latin and the Russian layout, and lets
 * menus answer to either. An event filter sees a key press before its menu does; when no visible
 * entry has the typed character as access key, the filter looks up the key's characters on the
 * other layout and sends the menu a second key press with the first one that an entry answers to.
 * The same key table serves same_key, with which the main window matches the keys of its pads.
 */
#include "shell/keyboard_layouts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace tesk::ui {

namespace {

// One key: Latin without and with Shift, Russian without and with Shift.
struct Key {
    // Exactly four characters: indexes 0 and 1 are Latin, 2 and 3 Russian. The lookup reads all
    // four without checking the length.
    const char16_t* chars;
};

// The keys of the letters of the Russian layout (ЙЦУКЕН) over the Latin one (QWERTY).
constexpr Key keys[] = {
    {u"`~ёЁ"}, {u"qQйЙ"}, {u"wWцЦ"}, {u"eEуУ"}, {u"rRкК"}, {u"tTеЕ"}, {u"yYнН"}, {u"uUгГ"}, {u"iIшШ"},
    {u"oOщЩ"}, {u"pPзЗ"}, {u"[{хХ"}, {u"]}ъЪ"}, {u"aAфФ"}, {u"sSыЫ"}, {u"dDвВ"}, {u"fFаА"}, {u"gGпП"},
    {u"hHрР"}, {u"jJоО"}, {u"kKлЛ"}, {u"lLдД"}, {u";:жЖ"}, {u"'\"эЭ"}, {u"zZяЯ"}, {u"xXчЧ"}, {u"cCсС"},
    {u"vVмМ"}, {u"bBиИ"}, {u"nNтТ"}, {u"mMьЬ"}, {u",<бБ"}, {u".>юЮ"}, {u"/?.,"},
};

bool latin(int i) { return i < 2; }

// The access key of an entry, in capitals; none when its caption marks none.
QChar access_key(const QAction* a) {
    // The mnemonic comes back as Alt plus the letter; key() below drops the Alt.
    QKeySequence m = QKeySequence::mnemonic(a->text());
    if (m.isEmpty()) return {};
    return QChar(static_cast<char16_t>(m[0].key())).toUpper();
}

class BothLayouts : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrows and function keys carry no single character and pass through, as do Ctrl and Meta
        // combinations. Alt is not excluded.
        if (key->text().size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        const QChar typed = key->text().at(0);
        const QList<QAction*> entries = widget->actions();
        auto taken = [&](QChar c) {
            for (const QAction* a : entries)
                if (a->isVisible() && access_key(a) == c.toUpper()) return true;
            return false;
        };
        // An entry that has the typed character itself wins over a twin. This also ends the
        // recursion: the event sent below passes through this filter again, finds its character
        // taken and goes on to the menu.
        if (taken(typed)) return false;
        for (QChar twin : same_key_other_layout(typed)) {
            if (!taken(twin)) continue;
            QKeyEvent as_twin(QEvent::KeyPress, twin.toUpper().unicode(), key->modifiers(), QString(twin));
            QCoreApplication::sendEvent(widget, &as_twin);
            return true;
        }
        return false;
    }
};

}  // namespace

void answer_access_keys_on_both_layouts(QWidget* menu) { menu->installEventFilter(new BothLayouts(menu)); }

// A character may sit on two keys, so the search goes on after a match. A comma is Latin on the
// key of "б" and Russian on the key of "/", which gives "б", "Б", "/", "?".
QList<QChar> same_key_other_layout(QChar c) {
    QList<QChar> out;
    for (const Key& k : keys) {
        const QString chars = QString::fromUtf16(k.chars);
        for (int i = 0; i < 4; ++i) {
            if (chars[i] != c) continue;
            for (int j = 0; j < 4; ++j)
                if (latin(j) != latin(i) && !out.contains(chars[j])) out.append(chars[j]);
        }
    }
    return out;
}

bool same_key(QChar a, QChar b) {
    if (a.toUpper() == b.toUpper()) return true;
    for (QChar twin : same_key_other_layout(a))
        if (twin.toUpper() == b.toUpper()) return true;
    return false;
}

}  // namespace tesk::ui
