// Д-6: the class-limit table apredel of the size-class groups of sections 03 and 04.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace tesk {

// One size class of a column: the pupils of a school from `lower` to `upper`;
// a group total has 0 and 0, the last class of a group has no top.
struct ClassLimit {
    int lower = 0;
    std::optional<int> upper;
};

// Column c of sections 03 and 04 is apredel()[c - 1]. The groups are columns
// 1–12, 13–20 and 21–31, each a total followed by its classes; the classes
// of a group follow each other without gap or overlap from 0 upwards.
inline const std::array<ClassLimit, 31>& apredel() {
    static const std::array<ClassLimit, 31> table{{
        // columns 1–12: графы 03–14
        {0, 0}, {0, 10}, {11, 14}, {15, 20}, {21, 29}, {30, 40}, {41, 60}, {61, 100}, {101, 120}, {121, 180},
        {181, 280}, {281, {}},
        // columns 13–20: графы 15–22
        {0, 0}, {0, 40}, {41, 100}, {101, 200}, {201, 280}, {281, 400}, {401, 640}, {641, {}},
        // columns 21–31: графы 23–33
        {0, 0}, {0, 100}, {101, 200}, {201, 280}, {281, 400}, {401, 640}, {641, 880}, {881, 1120}, {1121, 1360},
        {1361, 1600}, {1601, {}},
    }};
    return table;
}

// The lower limits, column by column, as the lower-limit checks take them.
inline std::vector<int> apredel_lower() {
    std::vector<int> v;
    for (const ClassLimit& l : apredel()) v.push_back(l.lower);
    return v;
}

}  // namespace tesk
