// A file's URL as the office takes it, made from the bytes of its path.
#pragma once

#include <filesystem>
#include <string>

namespace tesk::office {

// "file://" and the absolute path, every byte but letters, digits, "/" and
// "-._~" written as "%XX" (a run of "/" as one): the name's own bytes,
// whatever the program's locale.
std::string file_url_of(const std::filesystem::path& file);

}  // namespace tesk::office
