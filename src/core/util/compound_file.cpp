/*
 * Opens an OLE container through libgsf and looks up its top-level streams by name. Opening yields
 * a shared handle that copies of the object keep alive; each later call fetches its stream afresh
 * from that handle. The text search works on the bytes the bounded read returns, while the
 * property lookup has libgsf parse the summary stream.
 */
#include "util/compound_file.h"

#include <gsf/gsf-doc-meta-data.h>
#include <gsf/gsf-docprop-vector.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <mutex>

#include "util/gobject_ref.h"

namespace tesk {

namespace {

void quiet_gsf_log(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// Folds only a-z, whatever the locale; other bytes, those of Cyrillic letters included, must match
// exactly.
bool same_ascii_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return up(x) == up(y);
           });
}

// UTF-8 text as UTF-16LE bytes; empty when it is not UTF-8.
std::string utf16le(std::string_view utf8) {
    glong units = 0;
    gunichar2* u = g_utf8_to_utf16(utf8.data(), static_cast<glong>(utf8.size()), nullptr, &units, nullptr);
    if (!u) return {};
    std::string out;
    out.reserve(static_cast<std::size_t>(units) * 2);
    for (glong i = 0; i < units; ++i) {
        // Low byte first: U+0416 becomes the bytes 16 04. A character beyond U+FFFF arrives as two
        // units and takes four bytes.
        out.push_back(static_cast<char>(u[i] & 0xFF));
        out.push_back(static_cast<char>(u[i] >> 8));
    }
    g_free(u);
    return out;
}

}  // namespace

void init_gsf() {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        // GLib passes a message to a handler only if the handler's mask covers all its flags, so
        // the fatal and recursion bits are needed too.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                              quiet_gsf_log, nullptr);
        // Some of libgsf's warnings carry no domain; nothing else here logs through GLib.
        g_log_set_handler(nullptr, GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), quiet_gsf_log, nullptr);
    });
}

// Members are destroyed in reverse order, so the container lets go before the input it was opened
// on.
struct CompoundFile::Handle {
    GUnref<GsfInput> source;
    GUnref<GsfInfile> ole;

    // The top-level stream of that name, to be unreferenced by the caller.
    GsfInput* child(std::string_view name) const {
        const int n = gsf_infile_num_children(ole.p);
        for (int i = 0; i < n; ++i) {
            const char* at = gsf_infile_name_by_index(ole.p, i);
            if (at && same_ascii_name(at, name)) return gsf_infile_child_by_index(ole.p, i);
        }
        return nullptr;
    }
};

std::optional<CompoundFile> CompoundFile::open(const std::filesystem::path& file) {
    // Comes before any other libgsf call, so that the handlers are in place when a damaged file
    // draws warnings.
    init_gsf();
    auto h = std::make_shared<Handle>();
    GError* err = nullptr;
    h->source.p = gsf_input_stdio_new(file.c_str(), &err);
    if (err) g_clear_error(&err);
    if (!h->source.p) return std::nullopt;
    h->ole.p = gsf_infile_msole_new(h->source.p, &err);
    if (err) g_clear_error(&err);
    if (!h->ole.p) return std::nullopt;
    return CompoundFile(std::move(h));
}

std::optional<std::string> CompoundFile::read(std::string_view stream, std::size_t max_bytes) const {
    GUnref<GsfInput> in{h_->child(stream)};
    if (!in.p) return std::nullopt;
    const gsf_off_t size = gsf_input_size(in.p);
    if (size < 0) return std::nullopt;
    // A stream shorter than the limit is read whole; an empty one gives an empty string, not
    // nothing.
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(size), max_bytes), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        // 150,000 bytes are read as 65,536, 65,536 and 18,928. A failure in any piece discards
        // those before it.
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - got, 1 << 16);
        if (!gsf_input_read(in.p, chunk, reinterpret_cast<guint8*>(bytes.data() + got))) return std::nullopt;
        got += chunk;
    }
    return bytes;
}

bool CompoundFile::holds_texts(std::string_view stream, const std::vector<std::string_view>& utf8_texts,
                               std::size_t max_bytes) const {
    const std::optional<std::string> bytes = read(stream, max_bytes);
    if (!bytes) return false;
    return std::all_of(utf8_texts.begin(), utf8_texts.end(), [&](std::string_view text) {
        const std::string wide = utf16le(text);
        // An empty text and one that is not UTF-8 both convert to nothing, and an empty search
        // string would be found anywhere; either makes the answer false.
        return !wide.empty() && bytes->find(wide) != std::string::npos;
    });
}

std::optional<std::string> CompoundFile::user_property(std::string_view name) const {
    GUnref<GsfInput> in{h_->child("\005DocumentSummaryInformation")};
    if (!in.p) return std::nullopt;
    GUnref<GsfDocMetaData> meta{gsf_doc_meta_data_new()};
    if (GError* err = gsf_doc_meta_data_read_from_msole(meta.p, in.p)) {
        g_error_free(err);
        return std::nullopt;
    }
    // The lookup needs a terminated string, which a string_view does not promise.
    const std::string key(name);
    GsfDocProp* prop = gsf_doc_meta_data_lookup(meta.p, key.c_str());
    if (!prop) return std::nullopt;
    const GValue* value = gsf_doc_prop_get_val(prop);
    // A property holding a number or a date counts as absent; it is not converted to text.
    if (!value || !G_VALUE_HOLDS_STRING(value)) return std::nullopt;
    const char* text = g_value_get_string(value);
    // Copied here because the text belongs to the metadata, which is released on return.
    return std::string(text ? text : "");
}

}  // namespace tesk
