/*
 * Starts the running test program again through fork and exec as an unprivileged process, with
 * this environment changed by `env`, and turns the way it ended into one number.
 */
#include "as_user.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace tesk::test {

bool as_root() { return ::geteuid() == 0; }

int run_as_nobody(const std::string& name, const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // Everything the child needs is made before it is forked: between fork
    // and exec it may only call what a signal handler may.
    std::vector<std::string> words{"office_tests", "--child-mode", name};
    words.insert(words.end(), args.begin(), args.end());
    auto key = [](const std::string& v) { return v.substr(0, v.find('=')); };
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool replaced = false;
        for (const std::string& r : env) replaced = replaced || key(r) == key(v);
        if (!replaced) vars.push_back(v);
    }
    // A bare NAME has removed the inherited variable above and adds nothing here.
    for (const std::string& r : env)
        if (r.find('=') != std::string::npos) vars.push_back(r);
    std::vector<char*> argv, envp;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    // Opened while still root, so that the child needs only the descriptor once its rights are
    // gone.
    const int exe = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (exe < 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Groups go first: after setuid the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(126);
        ::fexecve(exe, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(exe);
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child killed by a signal gives -1, a failed drop of rights 126, a failed exec 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tesk::test
