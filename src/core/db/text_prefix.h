// A condition that a text field begins with a prefix, written as a range of the field that its index serves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// "`field` begins with `prefix`": the field's first bytes are the prefix's,
// compared byte for byte (BINARY), trailing blanks and all, a prefix that is
// the whole code matching that code. Written `field >= ? AND field < ?`, a
// range that an index on the field serves (where substr(field, …) = … makes
// SQLite read every row); `values` gets the texts to bind to the two
// parameters, in order. An empty prefix is always true and binds nothing.
std::string begins_with(std::string_view field, std::string_view prefix, std::vector<std::string>& values);

}  // namespace tesk
