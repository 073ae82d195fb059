/*
 * Translates between the program's terms and the office's: file extensions to formats, formats to
 * export filter names, UTF-8 to the office's strings, and paths to URLs. The functions keep no
 * state and can be called in any order. The last ones work out where temporary files and pipe
 * sockets lie and which process a left-behind name belongs to.
 */
#include "office/uno_support.h"

#include <unistd.h>

#include <cctype>

#include "office/file_url.h"
#include "util/files.h"

namespace tesk::office {

namespace fs = std::filesystem;

// The extension is lowercased first, so "Report.XLSX" gives Xlsx. A name with no extension or an
// unlisted one counts as Xls and is not an error.
Format format_of(const fs::path& file) {
    std::string ext = file.extension().string();
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".xlsx") return Format::Xlsx;
    if (ext == ".ods") return Format::Ods;
    if (ext == ".xlt") return Format::Xlt;
    if (ext == ".doc") return Format::Doc;
    if (ext == ".docx") return Format::Docx;
    if (ext == ".odt") return Format::Odt;
    if (ext == ".dot") return Format::Dot;
    if (ext == ".pdf") return Format::Pdf;
    return Format::Xls;
}

}  // namespace tesk::office

namespace tesk::office::uno {

namespace fs = std::filesystem;

OUString ou(std::string_view utf8) {
    // The length is passed explicitly because a string_view need not end in a zero byte.
    return OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::string utf8(const OUString& s) {
    rtl::OString o = rtl::OUStringToOString(s, RTL_TEXTENCODING_UTF8);
    return std::string(o.getStr(), static_cast<std::size_t>(o.getLength()));
}

OUString file_url(const fs::path& p) { return OUString::createFromAscii(file_url_of(p).c_str()); }

css::beans::PropertyValue prop(const char* name, Any value) {
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = std::move(value);
    return p;
}

Sequence<css::beans::PropertyValue> props(std::initializer_list<css::beans::PropertyValue> list) {
    return Sequence<css::beans::PropertyValue>(list.begin(), static_cast<sal_Int32>(list.size()));
}

// `text` matters for Pdf alone, the one format both kinds of document can be exported to.
const char* filter_of(Format f, bool text) {
    switch (f) {
        case Format::Pdf: return text ? "writer_pdf_Export" : "calc_pdf_Export";
        case Format::Xls: return "MS Excel 97";
        case Format::Xlsx: return "Calc MS Excel 2007 XML";
        case Format::Ods: return "calc8";
        case Format::Xlt: return "MS Excel 97 Vorlage/Template";
        case Format::Doc: return "MS Word 97";
        case Format::Docx: return "MS Word 2007 XML";
        case Format::Odt: return "writer8";
        case Format::Dot: return "MS Word 97 Vorlage";
    }
    return "MS Excel 97";
}

bool is_spreadsheet_format(Format f) {
    return f == Format::Xls || f == Format::Xlsx || f == Format::Ods || f == Format::Xlt;
}

bool is_text_format(Format f) { return f == Format::Doc || f == Format::Docx || f == Format::Odt || f == Format::Dot; }

fs::path temp_root() {
    // With an error code the lookup does not throw; a missing temporary folder falls back to /tmp.
    std::error_code ec;
    fs::path t = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : t;
}

fs::path pipe_socket(const std::string& name) {
    // Rooted at /tmp itself, not at temp_root(), so TMPDIR does not move it: uid 1000 and name
    // "tesk_7" give /tmp/OSL_PIPE_1000_tesk_7.
    return fs::path("/tmp") / ("OSL_PIPE_" + std::to_string(::getuid()) + "_" + name);
}

pid_t pid_in(const std::string& name, const std::string& prefix) { return pid_in_name(name, prefix, "-_"); }

}  // namespace tesk::office::uno
