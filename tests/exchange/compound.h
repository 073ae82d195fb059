// Compound documents for the tests: the Workbook stream out of a file, and a new file around a stream.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tesk::test {

std::vector<std::uint8_t> workbook_stream(const std::filesystem::path& file);
void write_compound(const std::filesystem::path& file, const std::vector<std::uint8_t>& stream);

}  // namespace tesk::test
