// The one office of the office tests and the check that a tool the tests need is there.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "office/uno_office.h"

namespace tesk::test {

// The office started for this test program, or nullptr when it could not be
// started (office_missing() says why).
office::UnoOffice* shared_office();
const std::string& office_missing();

// Whether a program is on PATH.
bool have_program(const std::string& name);

// Without the office (or a tool) a local run skips the test with a message;
// under CI=true it fails.
bool in_ci();

// A part of a test that runs in a process of its own (as another user, say):
// the test program started with "--child-mode <name> <args…>" runs the mode
// registered under that name instead of the tests and ends with its result.
// Register at namespace scope: `const bool x = register_child_mode(…);`.
using ChildMode = std::function<int(const std::vector<std::string>& args)>;
bool register_child_mode(const std::string& name, ChildMode mode);

}  // namespace tesk::test

namespace tesk::office {
inline void PrintTo(const Cell& c, std::ostream* os) {
    switch (c.kind) {
        case Cell::Kind::Empty: *os << "(empty)"; break;
        case Cell::Kind::Number: *os << c.number.text2(); break;
        case Cell::Kind::Text: *os << '"' << c.text << '"'; break;
    }
}
}  // namespace tesk::office

#define REQUIRE_OFFICE()                                                              \
    do {                                                                              \
        if (!::tesk::test::shared_office()) {                                         \
            if (::tesk::test::in_ci()) FAIL() << ::tesk::test::office_missing();      \
            GTEST_SKIP() << ::tesk::test::office_missing();                           \
        }                                                                             \
    } while (0)

#define REQUIRE_PROGRAM(name)                                                         \
    do {                                                                              \
        if (!::tesk::test::have_program(name)) {                                      \
            if (::tesk::test::in_ci()) FAIL() << (name) << " is not installed";       \
            GTEST_SKIP() << (name) << " is not installed";                            \
        }                                                                             \
    } while (0)
