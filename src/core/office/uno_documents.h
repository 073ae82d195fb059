// Documents in the supervised office: opening, saving and closing them, and the
// session a job makes its workbooks and text documents in. Seen only by the UNO
// driver.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <com/sun/star/lang/XComponent.hpp>

#include "office/uno_supervisor.h"

namespace tesk::office::uno {

using css::uno::Reference;
using Impl = UnoOffice::Impl;

void close_document(Impl& impl, const Reference<css::lang::XComponent>& doc);

// Stores the document into a private folder of the office and moves it over
// the target when done: a failed save leaves no half-written file, and
// nothing of the office's ever lands beside the target.
void store(Impl& impl, const Reference<css::lang::XComponent>& doc, const std::filesystem::path& file,
           const char* filter);

Reference<css::lang::XComponent> load(Impl& impl, const OUString& url, bool as_template, std::string what);

// Sets the document's user-defined property `name` to the text, adding it
// when the document lacks it; an empty text removes it.
void set_user_property(Impl& impl, const Reference<css::lang::XComponent>& doc, const std::string& name,
                       const std::string& value);

// The two kinds of document over a loaded component, which they close when
// destroyed; one made from a file (`origin`) names it when it lacks a sheet,
// a table or a cell.
std::unique_ptr<Workbook> make_workbook(Impl& impl, Reference<css::lang::XComponent> doc,
                                        const std::filesystem::path& origin = {});
std::unique_ptr<TextDocument> make_text_document(Impl& impl, Reference<css::lang::XComponent> doc,
                                                 const std::filesystem::path& origin = {});

class UnoSession final : public Session {
public:
    explicit UnoSession(Impl& impl) : impl_(impl) {}

    std::unique_ptr<Workbook> workbook_from(const std::filesystem::path& file) override;
    std::unique_ptr<Workbook> new_workbook() override;
    std::unique_ptr<TextDocument> document_from(const std::filesystem::path& file) override;
    std::unique_ptr<TextDocument> new_document() override;
    bool cancelled() const override;

private:
    template <class I>
    bool supports(const Reference<css::lang::XComponent>& doc) {
        return impl_.call([&] { return Reference<I>(doc, css::uno::UNO_QUERY).is(); });
    }

    Reference<css::lang::XComponent> open(const std::filesystem::path& file);

    Impl& impl_;
};

}  // namespace tesk::office::uno
