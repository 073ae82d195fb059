#include "report/made_templates.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "office/files.h"
#include "util/checksum.h"
#include "util/compound_file.h"
#include "util/files.h"

namespace tesk {

namespace fs = std::filesystem;

// The texts by which the templates made before the label are told: as those
// layouts wrote them, whatever the program writes now.
// The labels of the title sheet.
const MadeLayout form_workbook_layout{"form", form_workbook_version, "Workbook",
                                      {{"Отчетный год:", "Территория (учреждение):"}}};
// The lists' heads; "result.xlt" holds no text of its own to tell it by.
const MadeLayout export_workbook_layout{"export",
                                        export_workbook_version,
                                        "Workbook",
                                        {{"Перечень районов", "Наименование района"},
                                         {"Перечень общеобразовательных учреждений", "Наименование учреждения"}}};
// The title tables of the chooser's templates, and those of Д-9's.
const MadeLayout text_template_layout{"text",
                                      text_template_version,
                                      "WordDocument",
                                      {{"Сводный отчет", "Представляет:", "Район (город):"},
                                       {"Сводный отчет по форме № Д-9", "Федеральный округ (район):"}}};

namespace {

// Where in its stream an unlabelled template's title texts stand: at its beginning.
constexpr std::size_t older_texts_within = 256 * 1024;

// "form d11 2" -> its kind and subject ("form d11") and version 2; nothing
// when it is not a label.
struct Label {
    std::string what;
    int version = 0;
};
std::optional<Label> parse_label(std::string_view text) {
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos || blank == 0) return std::nullopt;
    Label l{std::string(text.substr(0, blank))};
    const std::string_view digits = text.substr(blank + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), l.version);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return l;
}

std::string read_record(const fs::path& file) {
    std::ifstream in(made_record(file));
    std::string line;
    std::getline(in, line);
    return line;
}

// A free name beside the file for the earlier template: "d11 (прежний).xlt",
// then "d11 (прежний 2).xlt" …, copied there without replacing anything.
fs::path keep_copy(const fs::path& file) {
    const std::string stem = file.stem().string(), ext = file.extension().string();
    for (int k = 1;; ++k) {
        const fs::path kept =
            file.parent_path() / (stem + " (прежний" + (k > 1 ? " " + std::to_string(k) : "") + ")" + ext);
        std::error_code ec;
        if (fs::copy_file(file, kept, fs::copy_options::none, ec)) return kept;
        if (ec != std::errc::file_exists)
            throw office::Error("Не удалось сохранить прежний шаблон " + file.string() + " как " + kept.string() +
                                ": " + ec.message() + ".");
    }
}

// Whether the program may make the file anew: its folder (or, while it is
// missing, the nearest one above it) takes new files, and the file, where
// there is one, may be written and is not write-protected (every write
// permission taken away, which binds the program even where the user's
// rights would override it).
bool may_write(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0))
        return false;
    std::error_code ec;
    fs::path folder = file.parent_path();
    while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path()) folder = folder.parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// What is told of the folders whose templates are made elsewhere, once a run
// for each folder and cause.
bool first_telling(const fs::path& folder, bool missing) {
    static std::mutex m;
    static std::set<std::pair<fs::path, bool>> told;
    std::lock_guard lock(m);
    return told.insert({folder, missing}).second;
}

std::string made_elsewhere_note(const fs::path& asked, MadeState was, const fs::path& made) {
    const std::string folder = asked.parent_path().string(), own = made.parent_path().string();
    if (was == MadeState::Missing)
        return "В папке шаблонов " + folder + " нет шаблона " + asked.filename().string() +
               ", а записать его туда нельзя: нет права записи. Недостающие шаблоны программа делает в папке " + own +
               " и печатает отчеты по ним.";
    return "В папке шаблонов " + folder + " есть шаблоны, сделанные программой по прежнему макету или " +
           "для другой формы, а заменить их нельзя: нет права записи (среди них " + asked.filename().string() +
           "). Отчеты печатаются по новым шаблонам, которые программа делает в папке " + own + "; файлы в папке " +
           folder + " оставлены как есть.";
}

}  // namespace

std::string layout_label(const MadeLayout& layout, std::string_view subject) {
    return std::string(layout.kind) + " " + std::string(subject) + " " + std::to_string(layout.version);
}

void label_made(office::Workbook& book, const MadeLayout& layout, std::string_view subject) {
    book.set_user_property(layout_property, layout_label(layout, subject));
}

void label_made(office::TextDocument& doc, const MadeLayout& layout, std::string_view subject) {
    doc.set_user_property(layout_property, layout_label(layout, subject));
}

void unlabel(office::Workbook& book) { book.set_user_property(layout_property, {}); }
void unlabel(office::TextDocument& doc) { doc.set_user_property(layout_property, {}); }

fs::path made_record(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + ".made");
}

MadeState made_state(const fs::path& file, const MadeLayout& layout, std::string_view subject) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return MadeState::Missing;
    const std::optional<CompoundFile> doc = CompoundFile::open(file);
    if (!doc) return MadeState::Users;
    if (const std::optional<std::string> text = doc->user_property(layout_property)) {
        const std::optional<Label> label = parse_label(*text);
        if (!label) return MadeState::Users;
        // A label of the earlier kind ("form 1") names no subject: it is of an older layout.
        if (label->what == std::string(layout.kind) + " " + std::string(subject) && label->version >= layout.version)
            return MadeState::Current;
    } else {
        bool older = false;
        for (const auto& texts : layout.older_texts)
            older = older || doc->holds_texts(layout.stream, texts, older_texts_within);
        if (!older) return MadeState::Users;
    }
    // Made by the program, of another layout: is it what the program wrote?
    const std::string recorded = read_record(file);
    if (recorded.empty()) return MadeState::Unknown;
    return recorded == file_sha256(file) ? MadeState::Outdated : MadeState::Changed;
}

namespace {

bool to_make(MadeState state) { return state != MadeState::Current && state != MadeState::Users; }

}  // namespace

TemplateRenewal::TemplateRenewal(fs::path file, const MadeLayout& layout, std::string subject)
    : file_(std::move(file)), state_(made_state(file_, layout, subject)) {
    if (!to_make(state_) || may_write(file_)) return;
    instead_of_ = file_;
    was_ = state_;
    file_ = office::own_templates_folder() / instead_of_.filename();
    state_ = made_state(file_, layout, subject);
}

bool TemplateRenewal::needed() const { return to_make(state_); }

std::string TemplateRenewal::renew(const std::function<void(const fs::path&)>& make) {
    std::string note;
    if (needed()) {
        std::error_code ec;
        fs::create_directories(file_.parent_path(), ec);
        const MadeState was = state_;
        fs::path kept;
        if (was == MadeState::Changed || was == MadeState::Unknown) kept = keep_copy(file_);
        try {
            make(file_);
        } catch (...) {
            if (!kept.empty()) fs::remove(kept, ec);
            throw;
        }
        // Without the record the template still serves; the next change of the
        // layout then keeps a copy of it.
        (void)write_file_whole(made_record(file_), file_sha256(file_) + "\n");
        state_ = MadeState::Current;
        if (!kept.empty()) {
            note = "Шаблон " + file_.string() +
                   " сделан программой заново: прежний был сделан ею по другому макету или для другой формы. "
                   "Прежний шаблон";
            if (was == MadeState::Changed) note += ", измененный после того, как его сделала программа,";
            note += " сохранен в файле " + kept.string() + ".";
        }
    }
    if (!instead_of_.empty() && first_telling(instead_of_.parent_path(), was_ == MadeState::Missing)) {
        const std::string elsewhere = made_elsewhere_note(instead_of_, was_, file_);
        note = note.empty() ? elsewhere : elsewhere + "\n" + note;
    }
    return note;
}

}  // namespace tesk
