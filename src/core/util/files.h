// Files written whole or not at all through private temporary files, the leftovers of runs that died,
// and the modes of what the program creates for its user.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace tesk {

// Writes `bytes` as `file`: into a new temporary file beside it, created
// exclusively and never through a link (".<name>.<pid>.<random>.tmp", `mode`
// less the umask), renamed over the file when it is whole. The first time a
// run writes into a folder, the temporaries that runs which died left there
// are removed first (a run that writes many files reads the folder once).
// On failure the file is as it was, the temporary is gone and the message
// reads "Не удалось записать <what> <file>: <reason>".
Result write_file_whole(const std::filesystem::path& file, std::string_view bytes, mode_t mode = 0666,
                        std::string_view what = "файл");

// Writes a piece of a file; false once a piece could not be written.
using PutBytes = std::function<bool(std::string_view)>;
// The same, the bytes given piece by piece by `make` through `put`, so that
// the whole file is never held: when `make` fails (or throws) the file is as
// it was, the temporary is gone and its failure is the result.
Result write_file_whole(const std::filesystem::path& file, const std::function<Result(const PutBytes& put)>& make,
                        mode_t mode = 0666, std::string_view what = "файл");

// Creates a new file exclusively, never through a link, with `mode` less the
// umask: "<stem><random><tail>" in `folder`. Returns its path, or empty with
// errno set. The descriptor is closed unless `fd` receives it.
std::filesystem::path create_unique_file(const std::filesystem::path& folder, const std::string& stem,
                                         const std::string& tail, mode_t mode, int* fd = nullptr);

// `n` small Latin letters and digits, at random.
std::string random_letters(std::size_t n);

// Whether a process of that id runs (a process of another user counts).
bool process_alive(pid_t pid);

// The process id a name carries right after `prefix`, followed by one of
// `stops` ("tesk-office-123-xyz" -> 123); 0 when it carries none.
pid_t pid_in_name(std::string_view name, std::string_view prefix, std::string_view stops);

// The id of the process that made a leftover of write_file_whole from its
// name, 0 when the name is none of them.
pid_t temporary_owner(const std::string& name);

// Removes the files of `folder` that are this user's (never folders, never
// another user's files) and that `stale` picks. Returns how many were removed.
int remove_files_if(const std::filesystem::path& folder, const std::function<bool(const std::filesystem::path&)>& stale);
// Removes the files of `folder` whose name `owner` gives a process id for, when
// that process runs no more and is not this one.
int remove_leftovers(const std::filesystem::path& folder, const std::function<pid_t(const std::string&)>& owner);
// The same for the temporaries of write_file_whole.
int remove_dead_temporaries(const std::filesystem::path& folder);

// Removes `folder` and all it holds, as remove_all does, while another process
// may be removing it too: an entry the other took first is no failure, so
// that when it returns the folder is gone, whoever removed what. False, with
// `ec` set, when an entry could not be removed.
bool remove_tree(const std::filesystem::path& folder, std::error_code& ec);

// The modes of the data folder and of the database files the program creates:
// private to their owner (0700, 0600), unless the umask lets the group write,
// which is how a user asks for a database shared with a group: then 0777 and
// 0666 less the umask.
mode_t private_folder_mode();
mode_t private_file_mode();

}  // namespace tesk
