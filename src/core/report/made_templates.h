// The templates the program makes, kept current: the label a made template
// carries (which of the program's layouts made it), what the program wrote
// beside it, and making it again where the program's layout of that kind has
// changed since, a copy kept of one the user changed. Reads and writes files
// only: no office, no database (the maker given does the office work).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "office/office.h"

namespace tesk {

// The versions of the program's layouts of the templates it makes. Raise one
// whenever what the program makes of that kind changes, so that the
// templates of that kind it made before are made again.
inline constexpr int form_workbook_version = 2;    // "<form>.xlt": the title sheet, a sheet per section
inline constexpr int export_workbook_version = 1;  // "result.xlt", "osh2_pril1.xlt", "osh2_pril2.xlt"
inline constexpr int text_template_version = 1;    // "d9.dot" and the section chooser's "<form>.dot"

// A kind of template the program makes.
struct MadeLayout {
    std::string_view kind;  // in the label: "form", "export", "text"
    int version;
    // The stream of its file that holds its text ("Workbook", "WordDocument"),
    // and the texts that a template of this kind made before templates were
    // labelled holds there, one list per shape it may have: an unlabelled
    // template holding every text of one list is the program's, of an older
    // layout; any other unlabelled one the user's own.
    std::string_view stream;
    std::vector<std::vector<std::string_view>> older_texts;
};
extern const MadeLayout form_workbook_layout;
extern const MadeLayout export_workbook_layout;
extern const MadeLayout text_template_layout;

// The user-defined document property that carries the label ("form 1"), and
// the label of a template made by the layout, set before it is saved.
inline constexpr const char* layout_property = "tesk-layout";
std::string layout_label(const MadeLayout& layout);
void label_made(office::Workbook& book, const MadeLayout& layout);
void label_made(office::TextDocument& doc, const MadeLayout& layout);
// A document made from a template is none of the program's templates: its
// label, where the template had one, is removed.
void unlabel(office::Workbook& book);
void unlabel(office::TextDocument& doc);

// What a template file is to the program that makes it by `layout`.
enum class MadeState {
    Missing,  // no such file: the program makes it
    Current,  // made by the program by this layout (or a later one): used as it is
    Users,    // the user's own, without the label: never touched
    Outdated, // made by the program by an older layout, as it wrote it
    Changed,  // made by the program by an older layout, and changed since
    Unknown,  // made by the program by an older layout, what it wrote not on record
};
MadeState made_state(const std::filesystem::path& file, const MadeLayout& layout);

// Making a template anew where the folder lacks it or holds one the program
// made by an older layout of its kind. An outdated one whose folder the
// program may not write into is used as it is.
class TemplateRenewal {
public:
    TemplateRenewal(std::filesystem::path file, const MadeLayout& layout);

    // Whether the program makes the template now.
    bool needed() const;

    // Makes it: `make` saves the new template, labelled, as the file given;
    // a changed one (or one whose making is not on record) is copied first
    // to a new name beside it, and the copy removed again when `make` fails.
    // Afterwards what was written is on record beside it. Returns what the
    // user is told, once: the template made again and where the earlier one
    // is kept; "" when there is nothing to tell.
    std::string make(const std::function<void(const std::filesystem::path&)>& make);

private:
    std::filesystem::path file_;
    MadeState state_;
};

// Where the program keeps the checksum of a template it made: a hidden file
// beside it (".d11.xlt.made").
std::filesystem::path made_record(const std::filesystem::path& file);

}  // namespace tesk
