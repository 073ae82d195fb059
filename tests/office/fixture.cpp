/*
 * Prepares the folders, templates and stored documents the office tests work on, and runs their
 * jobs in the one shared office. Stored figures are computed from their position, so a test can
 * work out what to expect without reading the database. Failures inside the helpers become gtest
 * assertions, which return from the helper alone: the calling test runs on unless it checks for
 * itself.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"

namespace tesk::test {

OfficeFolders::OfficeFolders() {
    fs::create_directories(templates);
    fs::create_directories(out);
    settings.set("office_headless", "1");
    settings.set("office_output_folder", out.string());
    settings.set("template_password_summary", summary_password);
    settings.set("template_password_primary", primary_password);
}

// Directory order is unspecified, so callers may rely on the number of files but not on their
// positions.
std::vector<fs::path> OfficeFolders::outputs() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(out)) files.push_back(e.path());
    return files;
}

void make_report_template(office::Session& s, const fs::path& file, const std::vector<SectionSize>& sections,
                          const std::string& password, bool protect_sections) {
    auto wb = s.new_workbook();
    wb->set_sheet_count(static_cast<int>(sections.size()) + 1);
    office::Block head(1, 1);
    head.at(1, 1) = office::Cell::of("Титульный лист");
    wb->write(1, 1, 1, head);
    wb->protect(1, password);
    for (std::size_t n = 0; n < sections.size(); ++n) {
        // Sheets count from 1 and the title sheet is first, so n = 0 goes to sheet 2.
        int sheet = static_cast<int>(n) + 2;
        wb->set_locked(sheet, 21, 16, sections[n].rows, sections[n].cols, false);
        // A section of one column has no cell in column 17, so it gets no locked "X". The lock
        // must follow the unlocking of the whole area, which would otherwise undo it.
        if (sections[n].cols >= 2) {
            wb->set_locked(sheet, 21, 17, 1, 1, true);
            office::Block x(1, 1);
            x.at(1, 1) = office::Cell::of("X");
            wb->write(sheet, 21, 17, x);
        }
        if (sheet == 2) wb->set_locked(sheet, 21, 12, 11, 1, false);
        if (protect_sections) wb->protect(sheet, password);
    }
    wb->save(file, office::format_of(file));
}

void make_text_template(office::Session& s, const fs::path& file, int n, int rows, int cols) {
    auto doc = s.new_document();
    for (int i = 0; i < 6 + n; ++i) doc->add_table(rows, cols);
    doc->save(file, office::format_of(file));
}

// For n = 1, r = 2, c = 1 this gives 1020150 hundredths, or 10201.5. Figures stay distinct while r
// and c are below 100.
Figure document_figure(int n, int r, int c) {
    return Figure::from_hundredths((n * 10000 + r * 100 + c) * 100 + (c == 1 ? 50 : 0));
}

// ctx is a copy, so stepping through the sections leaves the caller's section as it was. The first
// section that fails to store ends the loop, with the earlier ones already stored.
void store_document(const Database& db, Context ctx, bool performs, const std::function<void(int, Grid&)>& change) {
    const int count = Get_count_of_razdel(db, ctx.current_form);
    for (int n = 1; n <= count; ++n) {
        ctx.current_raz = Get_razdel_str(n);
        Grid g(Get_count_of_str_on_razdel(db, ctx.current_form, ctx.current_raz),
               Get_count_of_col_on_razdel(db, ctx.current_form, ctx.current_raz));
        for (int r = 1; r <= g.rows(); ++r)
            for (int c = 1; c <= g.cols(); ++c) g.at(r, c) = document_figure(n, r, c);
        if (change) change(n, g);
        Result done = performs ? Store_Performs_section(db, ctx, g) : Store_Allforms_section(db, ctx, g);
        ASSERT_TRUE(done) << done.message();
    }
}

// The assertion needs a void function, so a job hands its results out through what it captures.
void in_office(const office::Job& job) {
    Result r = shared_office()->run(job);
    ASSERT_TRUE(r) << r.message();
}

void in_office(const Database& db, const std::function<void(office::Session&, const Database&)>& job) {
    in_office([&](office::Session& s) {
        // Opened inside the job, so the connection belongs to the thread that runs it and closes
        // when the job ends.
        const Database own = db.open_again();
        job(s, own);
    });
}

std::string decode_picture(const std::vector<unsigned char>& png, const fs::path& folder) {
    fs::path file = folder / "picture.png";
    {
        // The inner block closes the stream before zbarimg reads the file; trunc replaces the
        // picture of an earlier call.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::string cmd = "zbarimg --raw -q '" + file.string() + "' 2>/dev/null";
    std::string text;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) text += buf;
        ::pclose(p);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Without its trailing line breaks, the output compares directly with the encoded text; it is
    // empty when the command could not be started.
    return text;
}

}  // namespace tesk::test
