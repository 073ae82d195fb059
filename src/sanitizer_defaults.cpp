// What the sanitizers of a sanitizer build (TESK_SANITIZE) read before the
// program starts: their options, and the faults of outside libraries that
// they cannot see into and that are no fault of this program.
#include <sanitizer/common_interface_defs.h>

extern "C" {

// A failure shows how it was reached.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The run time of the office's object model (its C++ bridge, type library and
// strings) keeps the type descriptions it builds for its proxies until the
// process ends. Those libraries keep no frame pointers, so the leak's stack
// stops inside them: the suppression names them all. What this program
// allocates itself and loses is still told, whatever it holds. And the C
// library's newlocale never frees the search path it makes of LOCPATH where
// that is set (as where a test compiles a locale into a folder of its own).
const char* __lsan_default_suppressions() {
    return "leak:libgcc3_uno.so\n"
           "leak:libuno_cppu.so\n"
           "leak:libuno_sal.so\n"
           "leak:__argz_add_sep\n";
}

// The office's object model runs threads of its own inside libraries built
// without the thread sanitizer; it sees their allocations and locks but not
// all that orders them. What those libraries call is left out; what this
// program does on its own threads is still seen. (Qt's own pool threads, that
// paint, convert pictures and read folders, are not left out here: the window
// tests, label "windows", are run without this sanitizer, but for those of a
// job beside the windows, which scripts/test runs with the libraries built
// without it left out.)
const char* __tsan_default_suppressions() {
    return "called_from_lib:libuno_sal.so.3\n"
           "called_from_lib:libuno_salhelpergcc3.so.3\n"
           "called_from_lib:libuno_cppu.so.3\n"
           "called_from_lib:libuno_cppuhelpergcc3.so.3\n"
           "called_from_lib:libgcc3_uno.so\n"
           "called_from_lib:libbinaryurplo.so\n"
           // a lock taken there (unseen) and let go by its handler at exit
           "mutex:__run_exit_handlers\n";
}

}
