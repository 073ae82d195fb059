// The previews of the document control, offscreen: caption, window state, the rows on the pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QTimer>

#include "control/control_windows.h"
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
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<ProtocolPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        check(*w);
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
                   const QString text = w.document().toPlainText();
                   EXPECT_TRUE(text.contains(QStringLiteral("0>=1")));
                   EXPECT_TRUE(text.contains(QStringLiteral("Раздел 4 строка 13")));
                   EXPECT_TRUE(text.contains(QStringLiteral("05")));
               });
}

TEST(ControlPreview, LongProtocolsRunOverPages) {
    std::vector<YearRow> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({"Отчетный период 2009 Раздел 4 строка 07 графа 04\nОтчетный период 2010 Раздел 4 строка 07 графа 04",
                        "10\n16\n60%", Figure::from_whole(6)});
    with_modal([&] { show_year_comparison(nullptr, rows); },
               [](ProtocolPreview& w) {
                   EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
                   EXPECT_GT(w.preview()->pageCount(), 5);
               });
}

// "Коррекция" previews the protocol in the interactive run and writes the file in the batch run.
TEST(ControlPreview, CorrectionAllPreviewsOrWrites) {
    test::TempFolder dir;
    Database db = open_tesk(dir / "data");
    Context ctx = test::context("001", "001001", "76rik ", "1", "04", "2010");
    Grid g(4, 3);
    g.at(2, 1) = Figure::from_whole(1);
    ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
    with_modal([&] { Correction_all_click(nullptr, db, ctx, dir.path()); },
               [](ProtocolPreview& w) {
                   EXPECT_EQ(w.windowTitle(), QStringLiteral("ВЕРП"));
                   const QString text = w.document().toPlainText();
                   EXPECT_TRUE(text.contains(QStringLiteral("0>=1")));       // form-level, section "00"
                   EXPECT_TRUE(text.contains(QStringLiteral("0=0+1+0=1")));  // section 2
               });
    EXPECT_EQ(ctx.current_raz, "01");
    EXPECT_FALSE(std::filesystem::exists(dir / "76rik_001.txt"));

    ctx.current_status = 1;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown = true;
            w->close();
        }
    });
    ControlRun run = Correction_all_click(nullptr, db, ctx, dir.path());
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_TRUE(std::filesystem::exists(dir / "76rik_001.txt"));
}

TEST(ControlPreview, ReportHtmlKeepsTheTexts) {
    std::vector<ReportRow> rows{{QStringLiteral("a<b\nc"), QStringLiteral("9<=4+6=10"), QStringLiteral("00")}};
    QString with = protocol_html(QStringLiteral("Протокол"), rows, true);
    EXPECT_TRUE(with.contains(QStringLiteral("a&lt;b<br>c")));
    EXPECT_TRUE(with.contains(QStringLiteral("9&lt;=4+6=10")));
    EXPECT_TRUE(with.contains(QStringLiteral("Раздел")));
    EXPECT_FALSE(protocol_html(QStringLiteral("Протокол"), rows, false).contains(QStringLiteral("<th width=8%>")));
}

}  // namespace
}  // namespace tesk::ui

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
