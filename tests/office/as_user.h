// Running a part of a test as an unprivileged user, whom file modes bind as
// they bind the program's users (root's rights override them): the test
// program started again in a child mode (office_env.h) as user and group
// 65534.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace tesk::test {

inline constexpr uid_t nobody = 65534;

// Whether the tests run as root.
bool as_root();

// Runs the child mode `name` with `args` in a new process of this program,
// dropped to user and group `nobody` (the program is started through the
// file it was started from, so that its folder need not be open to that
// user), with the environment of this one but for `env` ("NAME=value"
// replaces NAME; "NAME" alone leaves it out). Returns its exit status, -1
// when it did not run to its end. Only as root.
int run_as_nobody(const std::string& name, const std::vector<std::string>& args, const std::vector<std::string>& env);

}  // namespace tesk::test
