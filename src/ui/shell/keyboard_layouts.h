// The Russian and the Latin keyboard layouts side by side: which characters
// the same key gives, so that an access key works on either layout.
#pragma once

#include <QChar>
#include <QList>

namespace tesk::ui {

// The characters that the key giving `c` gives on the other layout, with and
// without Shift (for "ф": "a", "A"; for "?": "," as the Russian layout has it).
// Empty for a character no key of the two layouts gives.
QList<QChar> same_key_other_layout(QChar c);

// Whether `a` and `b` are given by one key of the two layouts, case aside.
bool same_key(QChar a, QChar b);

}  // namespace tesk::ui

class QWidget;

namespace tesk::ui {

// Makes the access keys of a menu or a menu bar answer on either layout: a key
// whose character no entry has as its access key stands for the character the
// same key gives on the other layout.
void answer_access_keys_on_both_layouts(QWidget* menu);

}  // namespace tesk::ui
