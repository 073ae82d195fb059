// How a write into a register ended, with the message for the user.
#pragma once

#include <string>

namespace tesk {

enum class Written {
    Stored,    // written
    Refused,   // the entry failed its checks, or the guard refused: nothing written
    Vanished,  // the row is no longer in the register: nothing written
    Failed,    // the database refused (held by another copy for the whole wait, or full): nothing written
};

struct WriteOutcome {
    Written kind = Written::Failed;
    std::string message;  // the message for the user
    std::string code;     // the institution's number or the district's code, when stored
};

}  // namespace tesk
