#include "report/made_templates.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <optional>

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

struct Label {
    std::string kind;
    int version = 0;
};

// "form 1" -> {"form", 1}; nothing when it is not a label.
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

}  // namespace

std::string layout_label(const MadeLayout& layout) { return std::string(layout.kind) + " " + std::to_string(layout.version); }

void label_made(office::Workbook& book, const MadeLayout& layout) {
    book.set_user_property(layout_property, layout_label(layout));
}

void label_made(office::TextDocument& doc, const MadeLayout& layout) {
    doc.set_user_property(layout_property, layout_label(layout));
}

void unlabel(office::Workbook& book) { book.set_user_property(layout_property, {}); }
void unlabel(office::TextDocument& doc) { doc.set_user_property(layout_property, {}); }

fs::path made_record(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + ".made");
}

MadeState made_state(const fs::path& file, const MadeLayout& layout) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return MadeState::Missing;
    const std::optional<CompoundFile> doc = CompoundFile::open(file);
    if (!doc) return MadeState::Users;
    if (const std::optional<std::string> text = doc->user_property(layout_property)) {
        const std::optional<Label> label = parse_label(*text);
        if (!label) return MadeState::Users;
        if (label->kind == layout.kind && label->version >= layout.version) return MadeState::Current;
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

TemplateRenewal::TemplateRenewal(fs::path file, const MadeLayout& layout)
    : file_(std::move(file)), state_(made_state(file_, layout)) {}

bool TemplateRenewal::needed() const {
    if (state_ == MadeState::Missing) return true;
    if (state_ == MadeState::Current || state_ == MadeState::Users) return false;
    return ::access(file_.parent_path().c_str(), W_OK) == 0;
}

std::string TemplateRenewal::make(const std::function<void(const fs::path&)>& make) {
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
    if (kept.empty()) return {};
    std::string note = "Шаблон " + file_.string() + " сделан программой заново: ее макет этого шаблона изменился. Прежний шаблон";
    if (was == MadeState::Changed) note += ", измененный после того, как его сделала программа,";
    return note + " сохранен в файле " + kept.string() + ".";
}

}  // namespace tesk
