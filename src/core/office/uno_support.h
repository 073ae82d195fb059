// What the parts of the UNO driver share: text and file names in the office's
// terms, property values, save filters, the names of the files an office leaves
// behind, and the failures that end a call. Seen only by the UNO driver.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <rtl/ustring.hxx>

#include "office/office.h"

namespace tesk::office::uno {

namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Sequence;
using rtl::OUString;

// ------------------------------------------------------------------ text and names

OUString ou(std::string_view utf8);
std::string utf8(const OUString& s);
OUString file_url(const std::filesystem::path& p);

css::beans::PropertyValue prop(const char* name, Any value);
Sequence<css::beans::PropertyValue> props(std::initializer_list<css::beans::PropertyValue> list);

const char* filter_of(Format f, bool text = false);
bool is_spreadsheet_format(Format f);
bool is_text_format(Format f);

inline const std::string profile_prefix = "tesk-office-";
inline const std::string work_prefix = "tesk-work-";
inline const std::string pipe_prefix = "tesk_";
// A document being copied into place from another file system:
// ".~tesk-<pid>-<random>.tmp" beside its final name.
inline const std::string store_prefix = ".~tesk-";

std::filesystem::path temp_root();

// The socket a pipe name stands for: "OSL_PIPE_<uid>_<name>" in the temporary folder.
std::filesystem::path pipe_socket(const std::string& name);

// The pid a left-behind name carries after its prefix ("tesk-office-123-xyz" -> 123).
pid_t pid_in(const std::string& name, const std::string& prefix);

// ------------------------------------------------------------------ failures inside calls

// The office process went away (or was killed by the watchdog) during a call.
struct OfficeDied {
    bool timed_out = false;
};

// The user cancelled the job.
struct Cancelled {};

// The office program is not where the options say.
class ProgramMissing : public Error {
public:
    using Error::Error;
};

}  // namespace tesk::office::uno
