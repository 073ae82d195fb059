// The one office of the office tests and the check that a tool the tests need is there.
#pragma once

#include <string>

#include <ostream>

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
