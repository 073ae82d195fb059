// The outcome of an operation that can fail: success, or a failure with a message for the user.
#pragma once

#include <string>
#include <utility>

namespace tesk {

// The outcome of an operation that can fail: success, or failure with a message
// that can be shown to the user as it stands.
class Result {
public:
    Result() = default;
    static Result failure(std::string message) { return Result(std::move(message)); }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& message() const { return message_; }

private:
    explicit Result(std::string m) : ok_(false), message_(std::move(m)) {}
    bool ok_ = true;
    std::string message_;
};

}  // namespace tesk
