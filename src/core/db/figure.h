// Figure: an exact N(16,2) value held as a whole number of hundredths.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesk {

class Figure {
public:
    // The largest magnitude an N(16,2) field holds: 9999999999999.99.
    static constexpr std::int64_t max_hundredths = 999'999'999'999'999;

    constexpr Figure() = default;
    static constexpr Figure from_hundredths(std::int64_t h) { return Figure(h); }
    static constexpr Figure from_whole(std::int64_t n) { return Figure(n * 100); }

    // Parses "123", "-4.5", "0.10", " 7,25 " (comma or point, at most two
    // decimals, optional sign, surrounding blanks). Empty text is zero.
    // Anything else, or a value outside N(16,2), gives nothing.
    static std::optional<Figure> parse(std::string_view text);

    constexpr std::int64_t hundredths() const { return h_; }
    constexpr bool is_zero() const { return h_ == 0; }
    constexpr bool fits() const { return h_ >= -max_hundredths && h_ <= max_hundredths; }

    // The whole number, rounded half away from zero ("2.50" -> 3, "-2.50" -> -3).
    std::int64_t rounded() const;
    // rounded() as text without blanks: the shape used in tool tips and protocols.
    std::string whole_text() const;
    // Two decimals with a point: "1234.50", "-0.05".
    std::string text2() const;
    // The same, added to the end of `out`.
    void append_text2(std::string& out) const;

    constexpr Figure operator-() const { return Figure(-h_); }
    constexpr Figure& operator+=(Figure o) { h_ += o.h_; return *this; }
    constexpr Figure& operator-=(Figure o) { h_ -= o.h_; return *this; }
    friend constexpr Figure operator+(Figure a, Figure b) { return Figure(a.h_ + b.h_); }
    friend constexpr Figure operator-(Figure a, Figure b) { return Figure(a.h_ - b.h_); }
    friend constexpr Figure operator*(Figure a, std::int64_t k) { return Figure(a.h_ * k); }
    friend constexpr Figure operator*(std::int64_t k, Figure a) { return Figure(a.h_ * k); }
    friend constexpr bool operator==(Figure, Figure) = default;
    friend constexpr auto operator<=>(Figure, Figure) = default;

private:
    constexpr explicit Figure(std::int64_t h) : h_(h) {}
    std::int64_t h_ = 0;
};

}  // namespace tesk
