#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "editor/cells.h"
#include "editor/colours.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

// A window holding one yes/no cell and a figure cell, counting its check runs.
class Host : public QDialog, public CellHost {
public:
    Host() {
        auto* l = new QVBoxLayout(this);
        l->addWidget(check = new statcheck);
        l->addWidget(text = new stattext(1, 1));
    }
    bool visible_correction() const override { return live; }
    void correction() override { ++runs; }
    SectionSize section_size(const QWidget*) const override { return {1, 1}; }
    statcheck* check;
    stattext* text;
    bool live = false;
    int runs = 0;
};

TEST(Cells, TheYesNoCellNamesItsValueAndRerunsTheCheck) {
    Host h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    EXPECT_EQ(h.check->text(), "Нет");
    h.check->setValue(1);  // a change by the program
    EXPECT_EQ(h.check->text(), "Да");
    EXPECT_EQ(h.runs, 0);  // live checking off
    h.live = true;
    h.check->setFocus();
    QTest::keyClick(h.check, Qt::Key_Space);  // a change by the user
    EXPECT_EQ(h.check->text(), "Нет");
    EXPECT_EQ(h.check->value(), 0);
    EXPECT_EQ(h.runs, 1);
    h.text->setFocus();  // leaving it
    EXPECT_EQ(h.runs, 2);
    h.check->setFocus();  // leaving the figure cell
    EXPECT_EQ(h.runs, 3);
}

TEST(Cells, NamesColoursAndCaptions) {
    int r = 0, c = 0;
    EXPECT_TRUE(stattext::parse_name("text12_3", &r, &c));
    EXPECT_EQ(r, 12);
    EXPECT_EQ(c, 3);
    EXPECT_FALSE(stattext::parse_name("text12", &r, &c));
    EXPECT_FALSE(stattext::parse_name("label1_2", &r, &c));
    EXPECT_EQ(stattext(12, 3).objectName(), "text12_3");
    EXPECT_EQ(colour_of(255), QColor(255, 0, 0));
    EXPECT_EQ(colour_of(16711680), QColor(0, 0, 255));
    EXPECT_EQ(colour_number(QColor(0, 0, 255)), 16711680);
    EXPECT_EQ(statlabel().text(), "Label1");
    EXPECT_TRUE(statlabel().wordWrap());
    statcombo combo;
    combo.set_rows({{"Первая", "1"}, {"Вторая", "2"}});
    EXPECT_EQ(combo.value(), 1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.value(), 2);
    EXPECT_EQ(combo.hidden_column(), "2");
}

}  // namespace
}  // namespace tesk::ui
