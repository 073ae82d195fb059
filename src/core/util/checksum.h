// The checksum that tells whether a file is still the one the program wrote.
#pragma once

#include <filesystem>
#include <string>

namespace tesk {

// The SHA-256 of the file's bytes in lowercase hexadecimal; empty when it
// cannot be read.
std::string file_sha256(const std::filesystem::path& file);

}  // namespace tesk
