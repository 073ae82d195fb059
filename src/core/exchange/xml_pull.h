// A small pull parser for the XML parts of a workbook package: one pass, no tree, names by their local part.
#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::workbook {

// The part is not well-formed XML (or uses what no workbook part needs: a
// document type declaration, entities of its own, elements nested deeper than
// max_xml_depth).
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t max_xml_depth = 256;

// Reads a document held in memory event by event. Texts and attribute values
// come back with their entities and character references replaced and their
// line ends made "\n", as XML prescribes (in attribute values every line end,
// tab and newline counts as a blank). Every view it returns lasts until the
// next call of next().
class XmlPull {
public:
    enum class Event { Start, End, Text, Done };

    explicit XmlPull(std::string_view document);
    // Reads on inside an element whose start tag was read before: `rest` holds
    // what followed that tag, through the element's end tag; `element` is the
    // element's name as its tag wrote it, prefix and all; `base` is where `rest`
    // stands in the whole document (the byte positions in messages count from there).
    XmlPull(std::string_view rest, std::size_t base, std::string_view element);

    // The next event. An empty element gives Start and then End.
    Event next();

    // Of Start and End: the element's local name (its prefix left out).
    std::string_view name() const { return name_; }
    // Of Start: the element's name as its tag wrote it, prefix and all.
    std::string_view qualified_name() const { return stack_.back(); }
    // Of Start: the value of the attribute of that local name, `prefixed`
    // asking for one that carries a prefix (r:id); `found` says whether it is there.
    std::string_view attribute(std::string_view local, bool prefixed = false, bool* found = nullptr);
    // Of Text: the text.
    std::string_view text();

    // The depth of the element whose content is being read (0 outside the root).
    std::size_t depth() const { return stack_.size(); }
    // After Start: passes over everything up to and including its End.
    void skip_element();

    // How far the document has been read: after Start, to the byte after the
    // element's start tag; after End, to the byte after the element.
    std::size_t position() const { return at_; }

private:
    struct RawAttribute {
        std::string_view name, value;
        bool prefixed;
    };
    [[noreturn]] void fail(const char* what) const;
    Event advance(bool keep_attributes);
    void start_tag(bool keep_attributes);
    void end_tag();
    void skip_markup();
    std::string_view decode(std::string_view raw, bool in_attribute, bool cdata, std::string& out);

    std::string_view doc_;
    std::size_t base_ = 0;
    std::size_t at_ = 0;
    std::string_view name_;
    std::vector<RawAttribute> attributes_;
    std::vector<std::string_view> stack_;  // full names of the open elements
    bool pending_end_ = false;
    bool seen_root_ = false;
    std::string_view raw_text_;
    bool text_is_cdata_ = false;
    std::string decoded_;
    std::deque<std::string> decoded_attributes_;
};

}  // namespace tesk::workbook
