// The table files the developer programs read: only a regular file, never a link, a pipe, a
// device or a folder, each refused at once without growing the process; a table of empty
// fields read in a few times its size; a table of any size that replace_sum writes read by
// add_from; a table cut while add_from reads it refused; a link or a bad table given to
// replace_sum is refused and the table stays as it was.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string_view>
#include <thread>

#include "dev_fixture.h"
#include "support/sanitizers.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// Under the address and thread sanitizers memory is given by their own
// allocator, which ends the program when it runs out instead of throwing.
constexpr bool sanitizers_allocate = test::address_sanitizer || test::thread_sanitizer;

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t line_count(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::size_t n = 0;
    for (char buffer[1 << 16]; in.read(buffer, sizeof buffer) || in.gcount() > 0;)
        n += static_cast<std::size_t>(std::count(buffer, buffer + in.gcount(), '\n'));
    return n;
}

std::size_t address_space() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// A table of allforms rows of ПТ-2 of district 001001 of at least `bytes`, every
// figure `figure`: years from 2000 of nine sections of 9999 rows; where each row ends.
std::string pt2_table(std::size_t bytes, const std::string& figure, std::vector<std::size_t>& line_ends) {
    std::string text = "cur_year,num_of_region,num_of_subreg,code_of_form,place,razdel,num_of_row", figures;
    for (int j = 3; j <= 40; ++j) {
        text += ",col_" + std::string(j < 10 ? "0" : "") + std::to_string(j);
        figures += "," + figure;
    }
    text += "\r\n";
    const auto digits = [](int v, int width) {
        std::string s = std::to_string(v);
        return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
    };
    for (int n = 0; text.size() < bytes; ++n) {
        text += "\"" + std::to_string(2000 + n / (9 * 9999)) + "\",\"001\",\"001001\",\"pt2sv \",\"1\",\"" +
                digits(n / 9999 % 9 + 1, 2) + "\",\"" + digits(n % 9999 + 1, 4) + "\"" + figures + "\r\n";
        line_ends.push_back(text.size());
    }
    return text;
}

struct TableFiles : test::DevFixture {
    // A good work table of allforms: the total of Д-9 for 2000, one row.
    std::string work_table() {
        stored("2000", "000", "000001", "d9    ", "1", "01", "0001", {{"col_03", "1"}});
        EXPECT_EQ(run({"sum_d9"}), 0) << err;
        db.exec("DELETE FROM allforms");
        return read_all(dev::table_file(work, "cSumAllforms1"));
    }

    // The command run in a child process whose address space may grow by `room` (64 MB)
    // at the most and which is stopped after 5 s; its exit status (a signal as 100 + its
    // number), what it said, and how long it took.
    struct Child {
        int status = -1;
        std::string said;
        double seconds = 0;
    };
    // The child has `room` more address space than it had, and `seconds` to
    // finish (a large table takes a while under the sanitizers).
    Child in_child(const std::vector<std::string>& words, std::size_t room = 64u << 20, unsigned seconds = 5) {
        const fs::path said = tmp / "child.err";
        fs::remove(said);  // a child that dies says nothing
        db = Database();  // the child opens its own connection
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const rlim_t most = address_space() + room;
            rlimit limit{most, most};
            ::setrlimit(RLIMIT_AS, &limit);
            ::alarm(seconds);
            int status = 100;
            try {
                status = run(words);
            } catch (...) {
            }
            std::ofstream(said) << err;
            ::_exit(status);
        }
        Child c;
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 100 + WTERMSIG(raw);
        c.said = read_all(said);
        db = open_tesk(data);
        return c;
    }
};

}  // namespace

TEST_F(TableFiles, EveryTableFileThatIsNoRegularFileOfTableRecordsIsRefusedAtOnce) {
    const std::string good = work_table();
    const fs::path given = tmp / "given.csv";
    std::ofstream(tmp / "good.csv", std::ios::binary) << good;
    struct Program {
        std::vector<std::string> words;
        fs::path file;  // where it reads its table
    };
    const std::vector<Program> programs{
        {{"vibor25102001_4"}, dev::table_file(work, "c1")},
        {{"vibor02112001_1"}, dev::table_file(work, "c1")},
        {{"add_from"}, dev::table_file(work, "cSumAllforms1")},
        {{"replace_sum", given.string()}, given},
    };
    struct Kind {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    const std::vector<Kind> kinds{
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "символическая ссылка"},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "не обычный файл"},
        {"a sparse file of 2 GB",
         [](const fs::path& f) {
             std::ofstream(f) << "";
             fs::resize_file(f, std::uintmax_t(2) << 30);
         },
         "длиннее"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "не обычный файл"},
        {"a link to a good table", [&](const fs::path& f) { fs::create_symlink(tmp / "good.csv", f); },
         "символическая ссылка"},
    };
    for (const Program& p : programs)
        for (const Kind& k : kinds) {
            SCOPED_TRACE(p.words.front() + ", " + k.what);
            fs::remove_all(work);
            fs::create_directories(work);
            fs::remove(given);
            k.make(p.file);
            const Child c = in_child(p.words);
            EXPECT_EQ(c.status, dev::exit_failed) << c.said;
            EXPECT_NE(c.said.find(k.said), std::string::npos) << c.said;
            EXPECT_NE(c.said.find(p.file.string()), std::string::npos) << c.said;
            EXPECT_LT(c.seconds, 1.0);
            EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms"), 0);
        }
    EXPECT_EQ(read_all(tmp / "good.csv"), good);
}

TEST_F(TableFiles, ALineLongerThanAnyTableHoldsIsRefused) {
    const std::string good = work_table();
    const fs::path file = dev::table_file(work, "cSumAllforms1");
    std::ofstream(file, std::ios::binary) << good << "\"" << std::string(1u << 20, 'x') << "\"\r\n";
    const Child c = in_child({"add_from"});
    EXPECT_EQ(c.status, dev::exit_failed) << c.said;
    EXPECT_NE(c.said.find("строка 3"), std::string::npos) << c.said;
    EXPECT_NE(c.said.find("длиннее"), std::string::npos) << c.said;
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms"), 0);
}

TEST_F(TableFiles, ReplaceSumRefusesALinkAndLeavesTheTableBehindItAsItWas) {
    const std::string good = work_table();
    const fs::path real = tmp / "real.csv", link = tmp / "link.csv";
    std::ofstream(real, std::ios::binary) << good;
    fs::create_symlink(real, link);
    EXPECT_EQ(run({"replace_sum", link.string()}), dev::exit_failed);
    EXPECT_NE(err.find("символическая ссылка"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_all(real), good);
    // A table whose last row is bad is refused, though the rows before it were re-keyed and
    // written already: it stays as it was, and nothing of the writing is left beside it.
    const std::string bad = good + "\"2000\",\"000\",\"000\",\"d9    \",\"1\",\"01\",\"0002\"" + std::string(37, ',') + ",x\r\n";
    std::ofstream(real, std::ios::binary) << bad;
    EXPECT_EQ(run({"replace_sum", real.string()}), dev::exit_failed);
    EXPECT_NE(err.find("строке 3"), std::string::npos) << err;
    EXPECT_EQ(read_all(real), bad);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 4);  // data, work, the table, its link
    std::ofstream(real, std::ios::binary) << good;
    // The table itself, named as it is, is re-keyed.
    ASSERT_EQ(run({"replace_sum", real.string()}), 0) << err;
    EXPECT_NE(read_all(real).find("\"000001\",\"pt1sv \""), std::string::npos);
}

// c1 of the full lists is read, and their steps written, in a few times its
// size whatever its rows hold: empty fields, wide rows, or every row a row of
// a listed district, which the steps then list one by one.
TEST_F(TableFiles, TheResultC1IsReadInAFewTimesItsSizeWhateverItsRowsOrRefusedClearly) {
    district("000", "000001", "Северная", "02");
    const fs::path file = dev::table_file(work, "c1");
    // The sanitizers' allocators keep what is freed for a while: there the
    // table is smaller and the room wide, the bound being the plain build's.
    const std::size_t bytes = sanitizers_allocate ? 8u << 20 : 32u << 20;
    const std::size_t room = sanitizers_allocate ? std::size_t(1) << 30 : 4 * bytes + (64u << 20);
    const std::string header = "num_of_area,num_of_subreg,name_of_subreg,val1", wide(60000, ',');
    struct Case {
        const char* what;
        std::string head, row;
        int status;
        const char* said;
    };
    const std::vector<Case> cases{
        {"rows of empty fields", header, ",,,", dev::exit_failed, "поле num_of_subreg хранит не текст"},
        {"rows of empty texts", header, "\"\",\"\",\"\",", dev::exit_failed, "поле num_of_subreg хранит \"\""},
        {"a header of empty names, rows as wide", wide, wide, dev::exit_failed, "нет полей num_of_subreg и val1"},
        {"wide rows of a listed district", header + wide, ",\"000001\",," + wide, 0, "itog5"},
        // Every row a row of the result.
        {"short rows of a listed district", header, ",\"000001\",,", 0, "itog5"},
        {"rows of a listed district as vibor25102001_3 writes them", header, "\"02\",\"000001\",\"Северная\",1.00", 0,
         "itog5"},
    };
    // The steps each program writes, every one a row for each row of c1.
    const std::vector<std::pair<const char*, std::vector<const char*>>> programs{
        {"vibor25102001_4", {"itog1", "itog2", "itog3", "itog4", "itog5"}},
        {"vibor02112001_1", {"itog1", "itog2", "itog5"}},
    };
    for (const Case& k : cases) {
        std::string text = k.head + "\r\n";
        const std::string row = k.row + "\r\n";
        text.reserve(bytes + row.size());
        std::size_t lines = 0;
        for (; text.size() < bytes; ++lines) text += row;
        fs::create_directories(work);
        std::ofstream(file, std::ios::binary) << text;
        text = std::string();
        for (const auto& [program, steps] : programs) {
            if (k.status != 0 && std::string_view(program) != "vibor25102001_4") continue;
            SCOPED_TRACE(std::string(k.what) + ", " + program);
            const Child c = in_child({program}, room, 120);
            EXPECT_EQ(c.status, k.status) << c.said;
            EXPECT_NE(c.said.find(k.said), std::string::npos) << c.said;
            EXPECT_EQ(c.said.find("памяти"), std::string::npos) << c.said;
            EXPECT_EQ(c.said.find("bad_alloc"), std::string::npos) << c.said;
            if (k.status != 0) continue;
            for (const char* step : steps) EXPECT_EQ(line_count(dev::table_file(work, step)), lines + 1) << step;
        }
    }
}

// A table cut while add_from reads it, at a line end or inside a figure, is
// refused: none of its rows is stored, not even those read before the cut.
TEST_F(TableFiles, ATableCutWhileAddFromReadsItIsRefusedAndNothingIsStored) {
    const fs::path file = tmp / "given.csv";
    std::vector<std::size_t> line_ends;
    const std::string text = pt2_table(8u << 20, "381", line_ends);
    const std::size_t half = line_ends[line_ends.size() / 2];
    struct Cut {
        const char* what;
        std::size_t at;
    };
    for (const Cut& cut : {Cut{"at a line end", half}, Cut{"inside a figure", half - 3}}) {  // "…,381" cut to "…,38"
        SCOPED_TRACE(cut.what);
        // The file is cut as soon as the program reads it. On a loaded
        // machine the cutter may come only once the program has read it to the
        // end, or closed it: the table was then read whole, and the run is made
        // again.
        bool cut_in_time = false;
        for (int attempt = 0; attempt < 8 && !cut_in_time; ++attempt) {
            db.exec("DELETE FROM allforms");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
            std::atomic<bool> stop{false}, cut_done{false};
            std::thread cutter([&] {
                while (!stop && !cut_done) {
                    std::error_code ec;
                    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
                        std::error_code link;
                        if (fs::read_symlink(it->path(), link) != file) continue;
                        // The program's reading of the file is held, so that where it stands can be
                        // asked after the cut even if the program has closed it meanwhile (or a
                        // number it let go now names another file).
                        const int held = ::dup(std::stoi(it->path().filename().string()));
                        if (held < 0) continue;
                        // Cut once its reading has begun: before, the program may not yet have
                        // taken the size it opened, and would read the cut file as a whole one.
                        if (fs::read_symlink("/proc/self/fd/" + std::to_string(held), link) != file ||
                            ::lseek(held, 0, SEEK_CUR) <= 0) {
                            ::close(held);
                            continue;
                        }
                        fs::resize_file(file, cut.at);
                        cut_done = true;
                        // Short of the end just after the cut, it cannot read the table whole.
                        const off_t pos = ::lseek(held, 0, SEEK_CUR);
                        cut_in_time = pos >= 0 && static_cast<std::uintmax_t>(pos) < text.size();
                        ::close(held);
                        break;
                    }
                    std::this_thread::yield();
                }
            });
            const int status = run({"add_from", file.string()});
            stop = true;
            cutter.join();
            if (!cut_in_time) continue;
            EXPECT_EQ(status, dev::exit_failed) << err;
            EXPECT_NE(err.find("стал короче, пока читался"), std::string::npos) << err;
            EXPECT_NE(err.find(file.string()), std::string::npos) << err;
            EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms"), 0);
        }
        EXPECT_TRUE(cut_in_time) << "the file was never cut before the program had read it to the end";
    }
}

TEST_F(TableFiles, WhatReplaceSumWritesAddFromReadsWhateverItsSize) {
    // 40 MB of rows of ПТ-2 of district 001001, each figure "1": written back as "1.00", the
    // re-keyed table is above 64 MB. Four years of nine sections of 9999 rows.
    const fs::path file = tmp / "given.csv";
    std::vector<std::size_t> line_ends;
    std::ofstream(file, std::ios::binary) << pt2_table(40u << 20, "1", line_ends);
    const auto n = static_cast<long long>(line_ends.size());
    // Re-keyed row by row, in a room smaller than the table it writes.
    const Child c = in_child({"replace_sum", file.string()}, 64u << 20, 120);
    ASSERT_EQ(c.status, 0) << c.said;
    EXPECT_GT(fs::file_size(file), std::uintmax_t(64) << 20);
    ok({"add_from", file.string()});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE num_of_region = '000' AND num_of_subreg = '000001' AND "
                   "code_of_form = 'pt1sv ' AND col_40 = 100"),
              n);
}
