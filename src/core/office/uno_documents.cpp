/*
 * Opens, creates, saves and closes office documents, with requests to the office run through
 * impl's call or call_doing. A session loads a component, checks that a file gave the expected
 * kind, and hands it to the workbook or text document that then closes it. Saving goes through a
 * staging file in the office's profile, which is moved to the target once the office has finished
 * writing.
 */
#include "office/uno_documents.h"

#include <unistd.h>

#include <algorithm>

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertyContainer.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "util/files.h"

namespace tesk::office::uno {

namespace fs = std::filesystem;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// Lets no failure out, so it can run just before another error is thrown without replacing it.
void close_document(Impl& impl, const Reference<css::lang::XComponent>& doc) {
    if (!doc.is()) return;
    try {
        impl.call(
            [&] {
                // Passing true to close hands ownership to whoever vetoes it, who must then close
                // the document; dispose is for components without XCloseable.
                Reference<css::util::XCloseable> c(doc, UNO_QUERY);
                if (c.is())
                    c->close(true);
                else
                    doc->dispose();
            },
            true);
    } catch (...) {
        // An office that is gone took the document with it.
    }
}

namespace {

// Moves a finished file over the target: a rename within one file system;
// across file systems a copy beside the target under a temporary name of
// this program, renamed over it when whole.
void move_into_place(const fs::path& from, const fs::path& target) {
    std::error_code ec;
    fs::rename(from, target, ec);
    if (!ec) return;
    // Only a cross-device failure is worth a copy; after any other the source is left for the
    // caller to remove.
    if (ec != std::errc::cross_device_link) throw Error("Не удалось сохранить файл " + target.string() + ": " + ec.message() + ".");
    // Placed in the target's own folder so that the second rename stays within one file system;
    // the process id and random letters keep parallel saves apart.
    fs::path tmp = target.parent_path() / (store_prefix + std::to_string(::getpid()) + "-" + random_letters(8) + ".tmp");
    fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(tmp, target, ec);
    if (ec) {
        // A separate code for the clean-up, since ec still holds the reason the message reports.
        std::error_code rm;
        fs::remove(tmp, rm);
        throw Error("Не удалось сохранить файл " + target.string() + ": " + ec.message() + ".");
    }
    // The target is already complete here, so failing to delete the source is not an error.
    fs::remove(from, ec);
}

}  // namespace

void store(Impl& impl, const Reference<css::lang::XComponent>& doc, const fs::path& file, const char* filter) {
    // A bare "a.ods" has an empty parent path; the absolute form gives a real folder to record and
    // to put the temporary file in.
    fs::path target = fs::absolute(file);
    // The office saves into a folder of its own profile, where its lock and
    // temporary files stay whatever becomes of it; only the finished file
    // comes into the target's folder.
    fs::path saving = impl.profile / "saving";
    std::error_code ec;
    fs::create_directories(saving, ec);
    fs::path staged = saving / ("document-" + random_letters(8) + ".tmp");
    impl.saved_folders.insert(target.parent_path());
    try {
        impl.call_doing("Сохранение файла " + target.filename().string(), [&] {
            Reference<css::frame::XStorable> s(doc, UNO_QUERY_THROW);
            // storeToURL writes a copy and leaves the document's own location alone, so the
            // staging path never becomes its address.
            s->storeToURL(file_url(staged), props({prop("FilterName", Any(OUString::createFromAscii(filter))),
                                                   prop("Overwrite", Any(true))}));
        });
        move_into_place(staged, target);
    } catch (...) {
        // Removes whatever a failed save or move left behind; a file that is not there is no
        // error, and the first exception goes on to the caller.
        fs::remove(staged, ec);
        throw;
    }
}

// Loads without a window, with macros and link updates off. As a template, a file yields a new
// untitled document, so later changes are not tied to the source. The result can be a null
// reference, which open turns into an error.
Reference<css::lang::XComponent> load(Impl& impl, const OUString& url, bool as_template, std::string what) {
    return impl.call_doing(std::move(what), [&] {
        Reference<css::frame::XComponentLoader> loader(impl.desktop, UNO_QUERY_THROW);
        auto args = props({prop("Hidden", Any(true)), prop("AsTemplate", Any(as_template)),
                           prop("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
                           prop("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE))});
        return loader->loadComponentFromURL(url, OUString("_blank"), 0, args);
    });
}

void set_user_property(Impl& impl, const Reference<css::lang::XComponent>& doc, const std::string& name,
                       const std::string& value) {
    impl.call([&] {
        Reference<css::document::XDocumentPropertiesSupplier> supplier(doc, UNO_QUERY_THROW);
        Reference<css::beans::XPropertyContainer> own = supplier->getDocumentProperties()->getUserDefinedProperties();
        // The same property container seen through a second interface: this one reads and sets
        // values, the other adds and removes properties.
        Reference<css::beans::XPropertySet> set(own, UNO_QUERY_THROW);
        const OUString key = ou(name);
        // Asked first because adding a name that exists and setting or removing one that does not
        // each raise an exception.
        const bool has = set->getPropertySetInfo()->hasPropertyByName(key);
        if (value.empty()) {
            if (has) own->removeProperty(key);
        } else if (has) {
            set->setPropertyValue(key, Any(ou(value)));
        } else {
            // Without REMOVABLE a later call with an empty value could not remove the property.
            own->addProperty(key, css::beans::PropertyAttribute::REMOVABLE, Any(ou(value)));
        }
    });
}

// ====================================================================== the session

std::unique_ptr<Workbook> UnoSession::workbook_from(const fs::path& file) {
    auto doc = open(file);
    if (!supports<css::sheet::XSpreadsheetDocument>(doc)) {
        // Nothing owns the document yet, so it must be closed here or it would stay open in the
        // office.
        close_document(impl_, doc);
        throw Error("Файл " + file.string() + " не является рабочей книгой.");
    }
    return make_workbook(impl_, doc, file);
}

std::unique_ptr<Workbook> UnoSession::new_workbook() {
    return make_workbook(impl_, load(impl_, OUString("private:factory/scalc"), false, "Создание книги"));
}

std::unique_ptr<TextDocument> UnoSession::document_from(const fs::path& file) {
    auto doc = open(file);
    if (!supports<css::text::XTextDocument>(doc)) {
        close_document(impl_, doc);
        throw Error("Файл " + file.string() + " не является текстовым документом.");
    }
    return make_text_document(impl_, doc, file);
}

std::unique_ptr<TextDocument> UnoSession::new_document() {
    return make_text_document(impl_, load(impl_, OUString("private:factory/swriter"), false, "Создание документа"));
}

bool UnoSession::cancelled() const { return impl_.cancelled.load(); }

// Returns a loaded document or throws, never a null reference.
Reference<css::lang::XComponent> UnoSession::open(const fs::path& file) {
    std::error_code ec;
    // With an error code this is false for a path that cannot be examined too, so that is also
    // reported as not found.
    if (!fs::is_regular_file(file, ec)) throw Error("Не найден файл " + file.string() + ".");
    Reference<css::lang::XComponent> doc;
    try {
        doc = load(impl_, file_url(file), true, "Открытие файла " + file.filename().string());
    } catch (const Error&) {
        // Said below, as for a document the office did not give.
    }
    if (doc.is()) return doc;
    const std::string name = file.string();
    // In UTF-8 every byte of a non-ASCII character has the high bit set, so one Cyrillic letter in
    // a folder's name is enough, while "/tmp/a.ods" gets the general message below.
    if (!impl_.utf8_names && std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; }))
        throw Error("Файл " + name + " не открывается офисной программой: на компьютере нет локали с кодировкой "
                    "UTF-8 (например, C.UTF-8), а без неё офисная программа не находит файлы с нелатинскими "
                    "буквами в пути.");
    throw Error("Файл " + name + " не открывается офисной программой.");
}

}  // namespace tesk::office::uno
