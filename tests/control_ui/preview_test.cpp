// The previews of the document control, offscreen: caption, window state, the rows on the pages.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QPrintPreviewWidget>
#include <QTimer>

#include "control/control_windows.h"
#include "control/printed_page.h"
#include "control/protocol_report.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk::ui {
namespace {

// Runs `check` on the modal window that `open` shows, then closes it.
template <class Open>
void with_modal(Open open, const std::function<void(ProtocolPreview&)>& check) {
    // The timer is queued before `open` runs, because a modal window blocks its caller. The
    // zero-delay shot fires inside that window's own event loop, and this is the only point where
    // the test can reach the window.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        // An ASSERT in a lambda leaves only the lambda, so a wrong or absent window would not stop
        // the test here. `seen` then stays false, and the check after `open()` fails as well.
        auto* w = qobject_cast<ProtocolPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        check(*w);
        // Ends the modal loop; without it `open()` would not return and the test would hang.
        w->accept();
    });
    open();
    EXPECT_TRUE(seen);
}

TEST(ControlPreview, WholeDocumentProtocolIsAMaximisedVerpWindow) {
    std::vector<ControlRow> rows{{"Раздел 4 строка 13", "0>=1", "00"}, {"По всем формулам коррекции", "Ошибок нет", "05"}};
    with_modal([&] { show_control_protocol(nullptr, rows); },
               [](ProtocolPreview& w) {
                   EXPECT_EQ(w.windowTitle(), QStringLiteral("ВЕРП"));
                   EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
                   EXPECT_EQ(w.preview()->pageCount(), 1);
                   // The document may hold zero-width spaces (U+200B) as break points inside
                   // formulas. They are removed before the search, since one of them within "0>=1"
                   // would keep `contains` from matching. The text is a copy, so the document
                   // stays as it was.
                   const QString text = w.document().toPlainText().remove(QChar(0x200B));
                   EXPECT_TRUE(text.contains(QStringLiteral("0>=1")));
                   EXPECT_TRUE(text.contains(QStringLiteral("Раздел 4 строка 13")));
                   EXPECT_TRUE(text.contains(QStringLiteral("05")));
               });
}

TEST(ControlPreview, LongProtocolsRunOverPages) {
    std::vector<YearRow> rows;
    // 300 rows, each with two lines in one cell and three in the other, are enough to pass the
    // five pages checked below.
    for (int i = 0; i < 300; ++i)
        rows.push_back({"Отчетный период 2009 Раздел 4 строка 07 графа 04\nОтчетный период 2010 Раздел 4 строка 07 графа 04",
                        "10\n16\n60%", Figure::from_whole(6)});
    with_modal([&] { show_year_comparison(nullptr, rows); },
               [](ProtocolPreview& w) {
                   // Every protocol opens the same way: maximised, the page at its actual size.
                   EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
                   EXPECT_EQ(w.preview()->zoomFactor(), 1.0);
                   EXPECT_GT(w.preview()->pageCount(), 5);
               });
}

// Printed, the table takes the page within its margins; the section heading
// stays on one line and a long sum breaks between its terms, never in a number.
TEST(ControlPreview, TheProtocolTakesThePageAndKeepsNumbersWhole) {
    // A single cell of 435 characters: 14 for the first number with its "=", 30 terms of 14 with
    // their "+", and the final "5". No page line holds that, so the cell has to wrap. The first
    // number differs from the terms, so the cell can be recognised by its beginning later.
    QString sum = QStringLiteral("9876543210123=");
    for (int i = 0; i < 30; ++i) sum += QStringLiteral("1234567890123+");
    sum += QStringLiteral("5");
    std::vector<ReportRow> rows{{QStringLiteral("Раздел 1 строка 1 = сумма строк 2-31"), sum, QStringLiteral("01")},
                                {QStringLiteral("По всем формулам коррекции"), QStringLiteral("Ошибок нет"), QStringLiteral("00")}};
    QTextDocument doc;
    // The last argument asks for the section column, whose heading "Раздел" is looked for below.
    fill_protocol_document(doc, QStringLiteral("Протокол контроля"), rows, true);
    test::TempFolder dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "protocol.pdf").string()));
    // The page is set before printing, because the layout is made for the printer's page and the
    // sizes below are read back from both.
    set_protocol_page(printer);
    print_on_page(doc, &printer);

    // The printer works in high resolution, but the document is laid out in pixels of 96 to the
    // inch, so the printable area is converted to the same unit before the two are compared.
    const QSizeF page = printer.pageLayout().paintRectPixels(96).size();
    EXPECT_EQ(doc.pageSize(), page);
    QTextTable* table = nullptr;
    // The assignment in the condition is intended: the cast gives null for a frame that is not a
    // table, and the loop stops at the first one that is. With no table at all the pointer is null
    // and the ASSERT ends the test.
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(table, nullptr);
    // The table has to fill at least 98% of the printable width and may exceed it by one pixel at
    // most, which leaves room for rounding.
    EXPECT_GE(doc.documentLayout()->frameBoundingRect(table).width(), 0.98 * page.width());
    EXPECT_LE(doc.documentLayout()->frameBoundingRect(table).width(), page.width() + 1);
    // Both flags are checked after the loop; otherwise a document without these blocks would pass
    // with nothing examined.
    bool heading_seen = false, sum_seen = false;
    // Walking the document's blocks also visits the paragraphs inside table cells, which is how
    // the heading and the sum are reached.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        QTextLayout* layout = b.layout();
        if (text == QStringLiteral("Раздел")) {
            heading_seen = true;
            EXPECT_EQ(layout->lineCount(), 1);
        }
        if (text.startsWith(QStringLiteral("9876543210123"))) {
            sum_seen = true;
            EXPECT_GT(layout->lineCount(), 1);
            // Starts at the second line, as the first has no character before it. `at` is the
            // position in the block where the line begins, so `at - 1` is the last character of
            // the line above. Digits on both sides mean a number was split, while a break after
            // "+" passes.
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int at = layout->lineAt(i).textStart();
                EXPECT_FALSE(text[at - 1].isDigit() && text[at].isDigit()) << "line " << i << " breaks a number";
            }
        }
    }
    EXPECT_TRUE(heading_seen);
    EXPECT_TRUE(sum_seen);
}

// "Коррекция" previews the protocol in the interactive run and writes the file in the batch run.
TEST(ControlPreview, CorrectionAllPreviewsOrWrites) {
    test::TempFolder dir;
    Database db = open_tesk(dir / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "04", "2010");
    Grid g(4, 3);
    // The single 1 produces the mismatch expected in section 2: a total left at 0 against terms
    // 0+1+0 that come to 1, reported as "0=0+1+0=1".
    g.at(2, 1) = Figure::from_whole(1);
    ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
    with_modal([&] { Correction_all_click(nullptr, db, ctx, dir.path()); },
               [](ProtocolPreview& w) {
                   EXPECT_EQ(w.windowTitle(), QStringLiteral("ВЕРП"));
                   const QString text = w.document().toPlainText().remove(QChar(0x200B));
                   EXPECT_TRUE(text.contains(QStringLiteral("0>=1")));       // form-level, section "00"
                   EXPECT_TRUE(text.contains(QStringLiteral("0=0+1+0=1")));  // section 2
               });
    EXPECT_EQ(ctx.current_raz, "01");
    // Besides checking the interactive run, this shows that the file found at the end of the test
    // was written by the second run.
    EXPECT_FALSE(std::filesystem::exists(dir / "76rik_001.txt"));

    // Status 1 selects the batch run; the call below is otherwise the same as the first one.
    ctx.current_status = 1;
    bool shown = false;
    // Closes a modal window if the batch run opens one, so that the test fails on `shown` instead
    // of hanging.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown = true;
            w->close();
        }
    });
    ControlRun run = Correction_all_click(nullptr, db, ctx, dir.path());
    // With no window there was no event loop to fire the timer. It is made to run here, before
    // `shown` is read and while the variable it refers to still exists.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    // The form code was given as "76rik " with a trailing blank, which does not appear in the file
    // name.
    EXPECT_TRUE(std::filesystem::exists(dir / "76rik_001.txt"));
}

TEST(ControlPreview, ReportHtmlKeepsTheTexts) {
    std::vector<ReportRow> rows{{QStringLiteral("a<b\nc"), QStringLiteral("9<=4+6=10"), QStringLiteral("00")}};
    QString with = protocol_html(QStringLiteral("Протокол"), rows, true);
    EXPECT_TRUE(with.contains(QStringLiteral("a&lt;b<br>c")));
    // `remove` changes `with` itself, so the checks before this line see the text with its break
    // points and the one after it sees the text without them.
    EXPECT_TRUE(with.remove(QChar(0x200B)).contains(QStringLiteral("9&lt;=4+6=10")));
    EXPECT_TRUE(with.contains(QStringLiteral("Раздел")));
    EXPECT_FALSE(protocol_html(QStringLiteral("Протокол"), rows, false).contains(QStringLiteral("Раздел")));
}

}  // namespace
}  // namespace tesk::ui

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so the variable has to be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets, fonts and text layout need a living application object, so it is created before the
    // tests run and outlasts them.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
