/*
 * Replaces files by writing a temporary beside the target and renaming it over. The temporary's
 * name carries the writer's process id, and the cleanup depends on that: it parses the id back out
 * of the name and removes the file only if that process is gone. Writing starts the cleanup itself
 * on the first visit to a folder. Tree removal and the creation modes stand apart from this path,
 * though the modes share the umask reading.
 */
#include "util/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <tuple>

namespace tesk {

namespace fs = std::filesystem;

std::string random_letters(std::size_t n) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 gen{std::random_device{}()};
    // sizeof counts the closing zero: 36 characters make 37, so the last index is 35.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(letters) - 2);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += letters[pick(gen)];
    return s;
}

namespace {

// Used both to make names and to recognise them; after a change, leftovers with the former length
// are no longer recognised by their random part.
constexpr std::size_t random_length = 10;

// A write may take only part of the bytes, so the rest is offered again. On failure errno is left
// for the caller.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The process's umask as the kernel reports it; read, never set, so that no
// other thread ever sees another one.
mode_t current_umask() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    // Without a readable Umask line, 022 is assumed, which denies the group writing and so leads
    // to the private modes.
    return 022;
}

bool group_may_write() { return (current_umask() & S_IWGRP) == 0; }

// Whether this run writes into the folder for the first time; the folders
// written into are known by their path and their device and inode numbers.
bool first_write_into(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return true;
    std::error_code ec;
    std::string path = fs::absolute(dir, ec).lexically_normal().string();
    static std::mutex guard;
    static std::set<std::tuple<std::string, dev_t, ino_t>> written;
    std::lock_guard<std::mutex> lock(guard);
    // The inode is part of the key, so a folder deleted and made again under the same path
    // normally counts as new.
    return written.emplace(std::move(path), st.st_dev, st.st_ino).second;
}

}  // namespace

fs::path create_unique_file(const fs::path& folder, const std::string& stem, const std::string& tail, mode_t mode,
                            int* fd_out) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = folder / (stem + random_letters(random_length) + tail);
        int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            // Only a name already taken is worth another try; any other error would repeat itself.
            if (errno == EEXIST) continue;
            return {};
        }
        if (fd_out)
            *fd_out = fd;
        else
            ::close(fd);
        return p;
    }
    errno = EEXIST;
    return {};
}

Result write_file_whole(const fs::path& file, std::string_view bytes, mode_t mode, std::string_view what) {
    return write_file_whole(
        file,
        [&](const PutBytes& put) {
            // The result can be ignored: the overload called here remembers a failed write and
            // reports it.
            put(bytes);
            return Result();
        },
        mode, what);
}

Result write_file_whole(const fs::path& file, const std::function<Result(const PutBytes& put)>& make, mode_t mode,
                        std::string_view what) {
    auto failed = [&](int err) {
        return Result::failure("Не удалось записать " + std::string(what) + " " + file.string() + ": " + std::strerror(err));
    };
    // The temporary must be in the target's own folder, since rename cannot cross file systems. A
    // bare file name has no parent, hence ".".
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // What runs killed while writing left in the folder goes first, once a
    // run: a run that writes many files there reads the folder once.
    if (first_write_into(dir)) remove_dead_temporaries(dir);
    const std::string own = "." + file.filename().string() + ".";
    const std::string stem = own + std::to_string(::getpid()) + ".";
    int fd = -1;
    fs::path tmp = create_unique_file(dir, stem, ".tmp", mode, &fd);
    if (tmp.empty()) return failed(errno);
    // Small pieces are gathered into writes of a chunk; a large one is written as it is.
    constexpr std::size_t chunk = 64u << 10;
    std::string pending;
    bool ok = true;
    int err = 0;
    const auto write = [&](std::string_view bytes) {
        if (ok && !write_all(fd, bytes)) {
            ok = false;
            err = errno;
        }
        return ok;
    };
    const PutBytes put = [&](std::string_view bytes) {
        if (!ok) return false;
        // With 60,000 bytes pending, a piece of 10,000 would pass 65,536, so the 60,000 are
        // written and the 10,000 kept. Flushing before a large piece is written directly keeps the
        // bytes in order.
        if (pending.size() + bytes.size() > chunk) {
            if (!write(pending)) return false;
            pending.clear();
            if (bytes.size() >= chunk) return write(bytes);
        }
        pending.append(bytes);
        return true;
    };
    Result made;
    try {
        made = make(put);
    } catch (...) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    // The last pending bytes go out only if the maker succeeded; otherwise the temporary is to be
    // deleted anyway.
    if (made) write(pending);
    // Closing can report a write error that was delayed, so it is checked before the rename. An
    // earlier error is kept as the reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (made && ok && ::rename(tmp.c_str(), file.c_str()) == 0) return {};
    // Taken before the unlink below, which may change errno.
    if (made && ok) err = errno;
    ::unlink(tmp.c_str());
    // The maker's own failure wins over a write error; if it ignored a false from put, the write
    // error is still reported.
    return made ? failed(err) : made;
}

pid_t pid_in_name(std::string_view name, std::string_view prefix, std::string_view stops) {
    if (name.substr(0, prefix.size()) != prefix) return 0;
    std::size_t i = prefix.size(), begin = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    // Nine digits at most keep the number within a 32-bit pid_t. A name that ends right after the
    // digits carries no id.
    if (i == begin || i - begin > 9 || i >= name.size() || stops.find(name[i]) == std::string_view::npos) return 0;
    return static_cast<pid_t>(std::stol(std::string(name.substr(begin, i - begin))));
}

// Signal 0 delivers nothing and only checks that the process exists. Zero and negative ids are
// ruled out first, because kill takes them for process groups.
bool process_alive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// Parses from the end, since the file name in front may itself hold dots and digits. In
// ".a.txt.4321.k3x9q0zt7b.tmp" it drops ".tmp", then the ten random characters with their dot, and
// reads 4321.
pid_t temporary_owner(const std::string& name) {
    // "." name "." pid "." random ".tmp", or ".<protocol>.txt.<pid>.tmp" as earlier builds named them.
    const std::string tail = ".tmp";
    if (name.size() < 1 + tail.size() + 3 || name[0] != '.' ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    std::size_t end = name.size() - tail.size();
    bool with_random = false;
    if (end > random_length + 1 && name[end - random_length - 1] == '.') {
        with_random = true;
        for (std::size_t i = end - random_length; i < end; ++i)
            with_random = with_random && ((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9'));
        if (with_random) end -= random_length + 1;
    }
    std::size_t begin = end;
    while (begin > 0 && name[begin - 1] >= '0' && name[begin - 1] <= '9') --begin;
    if (begin == end || begin < 2 || name[begin - 1] != '.' || end - begin > 9) return 0;
    // Without a random part, ".txt" must stand before the id: ".p.txt.77.tmp" gives 77, but
    // ".cache.12.tmp" gives 0, so another program's file is not claimed.
    if (!with_random && (begin < 6 || name.compare(begin - 5, 4, ".txt") != 0)) return 0;
    return static_cast<pid_t>(std::stol(name.substr(begin, end - begin)));
}

int remove_files_if(const fs::path& folder, const std::function<bool(const fs::path&)>& stale) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        // lstat judges a link itself, not its target. The callback sees only entries that pass
        // this check.
        if (::lstat(it->path().c_str(), &st) != 0 || S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (stale(it->path()) && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

int remove_leftovers(const fs::path& folder, const std::function<pid_t(const std::string&)>& owner) {
    return remove_files_if(folder, [&](const fs::path& p) {
        pid_t pid = owner(p.filename().string());
        // This process's own temporaries are spared, as another thread may still be writing one.
        // If a dead writer's id has been reused, its leftover stays until that process ends too.
        return pid > 0 && pid != ::getpid() && !process_alive(pid);
    });
}

int remove_dead_temporaries(const fs::path& folder) { return remove_leftovers(folder, temporary_owner); }

bool remove_tree(const fs::path& folder, std::error_code& ec) {
    auto taken = [&] { return ec == std::errc::no_such_file_or_directory; };
    // Links are not followed: a link to a folder is removed as an entry and its target left alone.
    const fs::file_status s = fs::symlink_status(folder, ec);
    if (s.type() == fs::file_type::not_found) {
        ec.clear();
        return true;
    }
    if (ec) return false;
    if (s.type() == fs::file_type::directory) {
        // Every entry it holds is seen, and removed here unless gone already:
        // afterwards it is empty, whatever the other remover still walks.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (!remove_tree(it->path(), ec)) return false;
        // The folder vanishing during the walk is no failure; any other error stops the removal.
        if (ec && !taken()) return false;
    }
    ec.clear();
    fs::remove(folder, ec);
    if (taken()) ec.clear();
    return !ec;
}

// Umask 002 gives 0775 here and 0664 for files; umask 022 gives 0700 and 0600.
mode_t private_folder_mode() { return group_may_write() ? (0777 & ~current_umask()) : 0700; }
mode_t private_file_mode() { return group_may_write() ? (0666 & ~current_umask()) : 0600; }

}  // namespace tesk
