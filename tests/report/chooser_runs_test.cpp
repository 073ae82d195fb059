// Running the section chooser's printouts over the recording office: which
// document is read, what a document without data gives, the documents made
// otherwise than one titled document, and the context left as it was.
#include <gtest/gtest.h>

#include "report/chooser/printouts.h"
#include "report_fixture.h"

using namespace tesk;
using test::text_of;

namespace {

struct ChooserRun : test::ReportFixture {
    Context ctx = test::context("001", "001001", "76rik ", "1", "03", "2010");

    ChooserRun() { ctx.current_name_of_subreg = "Первый район"; }
    Shown print(const std::string& name, int last_bar = 0) {
        return call_chooser_printout(place(), db, ctx, name, last_bar);
    }
    Context with(const std::string& form, const std::string& place = "1") const {
        Context c = ctx;
        c.current_form = form;
        c.current_type_of_place = place;
        return c;
    }
    // The documents opened from files of the templates folder, in order.
    std::vector<std::shared_ptr<test::Recorded>> reports() const {
        std::vector<std::shared_ptr<test::Recorded>> v;
        for (const auto& d : office.documents)
            if (!d->from.empty()) v.push_back(d);
        return v;
    }
};

}  // namespace

TEST_F(ChooserRun, ReadsTheDistrictsDocumentOfItsCodeAndLeavesTheContextAsItWas) {
    store(with("76rik "), 7);
    store(with("76rik "), 8);
    store(with("76rii "), 8);  // a boarding-school section 08 without its section 07
    const Context before = ctx;
    Shown shown = print("otchet_76rik");
    ASSERT_TRUE(shown.result) << shown.result.message();
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->from, templates / "76rik.dot");
    EXPECT_EQ(doc->at(6, 1, 1), "Первый район");
    EXPECT_EQ(doc->at(15, 2, 3), text_of(7, 1, 1));
    // Today's section 08 holds one row: the map's rows 2 and 3 read as 0.
    EXPECT_EQ(doc->at(15, 6, 3), text_of(8, 1, 1));
    EXPECT_EQ(doc->at(15, 8, 3), "0");
    EXPECT_EQ(doc->at(7, 3, 3), "");  // section 01 not stored
    EXPECT_EQ(ctx.current_form, before.current_form);
    EXPECT_EQ(ctx.current_raz, before.current_raz);
    EXPECT_EQ(ctx.current_type_of_place, before.current_type_of_place);

    // The boarding-school printout writes section 08 only beside a section 07:
    // with nothing else to print it says so and makes nothing.
    const std::size_t made = office.documents.size();
    Shown none = print("otchet_76rii");
    EXPECT_FALSE(none.result);
    EXPECT_EQ(none.result.message(), empty_document_message);
    EXPECT_EQ(office.documents.size(), made);
    store(with("76rii "), 7);
    ASSERT_TRUE(print("otchet_76rii").result);
    EXPECT_EQ(report()->from, templates / "76riki.dot");
    EXPECT_EQ(report()->at(15, 6, 3), text_of(8, 1, 1));
}

TEST_F(ChooserRun, EightyThreeRikPrintsThePlaceOfTheLastMenuBar) {
    store(with("83rik ", "2"), 1);
    store(with("83rik ", "1"), 1, 500);
    ASSERT_TRUE(print("otchet_83rik", 2).result);
    auto doc = report();
    EXPECT_EQ(doc->at(7, 5, 4), text_of(1, 1, 1));
    EXPECT_EQ(doc->at(8, 5, 14), "X");
    EXPECT_EQ(ctx.current_type_of_place, "1");
    // A bar of two digits stands for no place: nothing is printed.
    Shown none = print("otchet_83rik", 12);
    EXPECT_EQ(none.result.message(), empty_document_message);
}

TEST_F(ChooserRun, DocumentsMadeOtherwiseThanOneTitledDocument) {
    // ПТ-11: no title; the document is made for section 02 although 01 is empty.
    store(with("pt11s "), 2);
    ASSERT_TRUE(print("otchet_pt11sv").result);
    auto doc = report();
    EXPECT_EQ(doc->from, templates / "pt11sv.dot");
    EXPECT_EQ(doc->at(2, 5, 3), text_of(2, 1, 1));
    EXPECT_EQ(doc->at(2, 8, 4), text_of(2, 4, 2));
    EXPECT_EQ(doc->at(1, 7, 2), "");
    EXPECT_EQ(doc->at(6, 1, 1), "");  // no title

    // "pt1svn": the title document, then the section in a second document.
    Context c = with("pt1svn");
    c.current_raz = "01";
    Grid g(29, 3);
    for (int r = 1; r <= 29; ++r)
        for (int col = 1; col <= 3; ++col) g.at(r, col) = test::figure_of(1, r, col);
    ASSERT_TRUE(Store_Allforms_section(db, c, g));
    office.documents.clear();
    Shown two = print("otchet_pt1svn");
    ASSERT_TRUE(two.result) << two.result.message();
    ASSERT_EQ(two.others.size(), 1u);
    auto docs = reports();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0]->from, templates / "otpt1svn_tl.dot");
    EXPECT_EQ(docs[0]->at(6, 1, 1), "Первый район");
    EXPECT_EQ(docs[0]->written(1).size() + docs[0]->written(7).size(), 0u);
    EXPECT_EQ(docs[1]->from, templates / "otpt1svn01.dot");
    EXPECT_EQ(docs[1]->at(1, 4, 4), text_of(1, 1, 1));
    EXPECT_EQ(docs[1]->at(1, 32, 6), text_of(1, 29, 3));
    EXPECT_EQ(docs[1]->written(1).size(), 87u);
}

TEST_F(ChooserRun, AnUnknownNameIsDeclined) {
    Shown shown = print("otchet_76");
    EXPECT_FALSE(shown.result);
    EXPECT_NE(shown.result.message().find("otchet_76"), std::string::npos);
    EXPECT_TRUE(office.documents.empty());
}
