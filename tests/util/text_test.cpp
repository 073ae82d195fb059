// The checks and quotes of outside text: well-formed UTF-8, and excerpts that messages can show.
#include <gtest/gtest.h>

#include "util/text.h"

namespace tesk {
namespace {

TEST(Text, WellFormedUtf8) {
    struct Case {
        const char* label;
        std::string bytes;
        bool valid;
    };
    // Correct lead and continuation bits are not enough: C0 AF and E0 80 AF both decode to U+002F,
    // ED A0 80 to U+D800, and F4 90 80 80 to U+110000, one past the last row that passes.
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII and Cyrillic", "Школа 5", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"the last code point", "\xF4\x8F\xBF\xBF", true},
        {"a stray continuation byte", "\x80", false},
        {"a lead byte cut off", "\xD0", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"0xFF", "\xFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(valid_utf8(c.bytes), c.valid) << c.label;
}

TEST(Text, AnExcerptIsShortAndShowsWhatCannotBePrinted) {
    EXPECT_EQ(excerpt("Школа"), "Школа");
    // The explicit length keeps the NUL, where a plain literal would end after "a".
    EXPECT_EQ(excerpt(std::string("a\0b\r\n", 5)), "a\\x00b\\x0D\\x0A");
    // C3 wants a continuation byte, so it is escaped alone and the "(" after it survives.
    EXPECT_EQ(excerpt("\xC3(\xFF"), "\\xC3(\\xFF");
    EXPECT_EQ(excerpt(std::string(100000, 'x'), 40), std::string(40, 'x') + "…");
    // The limit counts letters, not bytes (three Ж take six), and the ellipsis comes on top of it.
    EXPECT_EQ(excerpt("ЖЖЖЖЖ", 3), "ЖЖЖ…");
    EXPECT_EQ(excerpt("abc", 3), "abc");
}

TEST(Text, ACutByBytesEndsOnAWholeLetter) {
    struct Case {
        // Letters end at bytes 1, 3, 6 and 10, so a limit of 9 falls back to 6.
        std::size_t bytes;
        const char* cut;
    } cases[] = {{0, ""},      {1, "a"},       {2, "a"},       {3, "aЖ"},           {5, "aЖ"},
                 {6, "aЖ€"},   {9, "aЖ€"},     {10, "aЖ€😀"}, {99, "aЖ€😀"}};
    // One, two, three and four bytes a letter.
    for (const Case& c : cases) EXPECT_EQ(cut_bytes("aЖ€😀", c.bytes), c.cut) << c.bytes;
}

}  // namespace
}  // namespace tesk
