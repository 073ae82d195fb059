/*
 * Turns a byte range in memory into Start, End, Text and Done events. Each next() goes through
 * advance(), which looks at the byte at at_, passes over comments and processing instructions, and
 * leaves tags to start_tag() and end_tag(). Those push and pop stack_, the open elements, against
 * which nesting is checked. Names, texts and attribute values are kept as views into the document,
 * so its buffer must outlive the parser; decoding waits until text() or attribute() asks. Errors
 * leave as XmlError through fail().
 */
#include "exchange/xml_pull.h"

#include <array>
#include <cstring>

#include "exchange/workbook.h"

namespace tesk::workbook {

namespace {

// What a byte ends: the name in a start tag (a blank, "/", ">"), an attribute's
// name (those and "="), the name in an end tag (a blank, ">").
enum : unsigned char { blank = 1, slash = 2, closing = 4, equals = 8 };
enum : unsigned char {
    ends_element_name = blank | slash | closing,
    ends_attribute_name = blank | slash | closing | equals,
    ends_end_name = blank | closing
};

constexpr std::array<unsigned char, 256> byte_classes() {
    std::array<unsigned char, 256> c{};
    for (unsigned char b : {' ', '\t', '\n', '\r'}) c[b] = blank;
    c['/'] = slash;
    c['>'] = closing;
    c['='] = equals;
    return c;
}
constexpr std::array<unsigned char, 256> classes = byte_classes();

// The cast matters where char is signed: a byte of a non-ASCII letter would otherwise be a
// negative index.
unsigned char class_of(char c) { return classes[static_cast<unsigned char>(c)]; }
bool is_space(char c) { return class_of(c) & blank; }

std::string_view local_of(std::string_view name) {
    auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool starts(std::string_view s, std::size_t at, std::string_view with) { return s.substr(at, with.size()) == with; }

template <char... Wanted>
bool holds_any(std::string_view s) {
    for (char x : s) {
        const bool wanted = ((x == Wanted) || ...);
        if (wanted) return true;
    }
    return false;
}

}  // namespace

XmlPull::XmlPull(std::string_view document) : doc_(document) {
    // A byte order mark of UTF-8 before the declaration.
    if (starts(doc_, 0, "\xEF\xBB\xBF")) at_ = 3;
}

// With `element` already on the stack, its end tag in `rest` finds its match, and with seen_root_
// set a further element after that tag is refused as a second root.
XmlPull::XmlPull(std::string_view rest, std::size_t base, std::string_view element)
    : doc_(rest), base_(base), stack_{element}, seen_root_(true) {}

void XmlPull::fail(const char* what) const {
    // While a tag is being parsed at_ still stands on its "<", so the message points there; a bad
    // reference is found later, in decode(), when at_ is already past the text or tag.
    throw XmlError(std::string(what) + " (байт " + std::to_string(base_ + at_) + ")");
}

XmlPull::Event XmlPull::next() { return advance(true); }

XmlPull::Event XmlPull::advance(bool keep_attributes) {
    attributes_.clear();
    if (!decoded_attributes_.empty()) decoded_attributes_.clear();
    // The tag "<a/>" gave Start on the previous call and left its name on the stack; this call
    // gives the End without reading a byte.
    if (pending_end_) {
        pending_end_ = false;
        name_ = local_of(stack_.back());
        stack_.pop_back();
        return Event::End;
    }
    const char* const d = doc_.data();
    const std::size_t n = doc_.size();
    for (;;) {
        // Nothing moves at_ here, so further calls after Done give Done again.
        if (at_ >= n) {
            if (!stack_.empty()) fail("часть обрывается внутри элемента");
            if (!seen_root_) fail("в части нет ни одного элемента");
            return Event::Done;
        }
        if (d[at_] != '<') {
            const void* lt = std::memchr(d + at_, '<', n - at_);
            // Without another "<" the text runs to the end of the data; inside an element the
            // following call then fails as cut short.
            const std::size_t end = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - d) : n;
            raw_text_ = doc_.substr(at_, end - at_);
            at_ = end;
            if (stack_.empty()) {
                for (char c : raw_text_)
                    if (!is_space(c)) fail("текст вне корневого элемента");
                continue;
            }
            text_is_cdata_ = false;
            return Event::Text;
        }
        // A "<" as the last byte gets '\0' here and falls through to start_tag(), which rejects
        // it.
        const char after = at_ + 1 < n ? d[at_ + 1] : '\0';
        if (after == '/') {
            end_tag();
            return Event::End;
        }
        if (after == '?') {
            std::size_t end = doc_.find("?>", at_ + 2);
            if (end == std::string_view::npos) fail("незакрытая инструкция обработки");
            at_ = end + 2;
            continue;
        }
        if (after == '!') {
            if (starts(doc_, at_, "<!--")) {
                // The search starts after the four bytes of "<!--", so that "<!-->" does not count
                // as closed by its own dashes.
                std::size_t end = doc_.find("-->", at_ + 4);
                if (end == std::string_view::npos) fail("незакрытый комментарий");
                at_ = end + 3;
                continue;
            }
            if (starts(doc_, at_, "<![CDATA[")) {
                if (stack_.empty()) fail("данные вне корневого элемента");
                std::size_t end = doc_.find("]]>", at_ + 9);
                if (end == std::string_view::npos) fail("незакрытый раздел CDATA");
                // For "<![CDATA[ab]]>" at 0, `end` is 11 and the length 11 - 0 - 9 = 2. A section
                // is a Text event of its own, so the content of one element can come in several
                // pieces that the caller has to join.
                raw_text_ = doc_.substr(at_ + 9, end - at_ - 9);
                at_ = end + 3;
                text_is_cdata_ = true;
                return Event::Text;
            }
            fail("объявления типа документа в части книги не допускаются");
        }
        start_tag(keep_attributes);
        return Event::Start;
    }
}

// Works on a local pointer and moves at_ only when the whole tag has been read.
void XmlPull::start_tag(bool keep_attributes) {
    if (stack_.empty() && seen_root_) fail("второй корневой элемент");
    const char* const d = doc_.data();
    const char* const e = d + doc_.size();
    const char* p = d + at_ + 1;
    const char* const begin = p;
    // Moved past each colon, so it ends where local_of() would cut: "x:row" gives "row".
    const char* local = p;
    for (; p != e && !(class_of(*p) & ends_element_name); ++p)
        if (*p == ':') local = p + 1;
    if (p == begin) fail("элемент без имени");
    const std::string_view full(begin, static_cast<std::size_t>(p - begin));
    const std::string_view local_name(local, static_cast<std::size_t>(p - local));
    bool empty = false;
    for (;;) {
        while (p != e && is_space(*p)) ++p;
        if (p == e) fail("незакрытый тег");
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 == e || p[1] != '>') fail("неверный тег");
            p += 2;
            empty = true;
            break;
        }
        const char* const name_at = p;
        const char* attribute_local = p;
        for (; p != e && !(class_of(*p) & ends_attribute_name); ++p)
            if (*p == ':') attribute_local = p + 1;
        const char* const name_end = p;
        while (p != e && is_space(*p)) ++p;
        if (name_end == name_at || p == e || *p != '=') fail("атрибут без значения");
        ++p;
        while (p != e && is_space(*p)) ++p;
        if (p == e || (*p != '"' && *p != '\'')) fail("значение атрибута без кавычек");
        const char quote = *p++;
        // Only the same quote ends the value; ">" or the other quote may stand inside it.
        const char* close = p;
        while (close != e && *close != quote) ++close;
        if (close == e) fail("незакрытое значение атрибута");
        // When an element is skipped its attributes are still checked for form, just not stored.
        // For r:id the stored name is "id", and `prefixed` is true because the local part starts
        // later than the name.
        if (keep_attributes)
            attributes_.push_back({std::string_view(attribute_local, static_cast<std::size_t>(name_end - attribute_local)),
                                   std::string_view(p, static_cast<std::size_t>(close - p)), attribute_local != name_at});
        p = close + 1;
    }
    at_ = static_cast<std::size_t>(p - d);
    // Tested before the push, so 256 elements may be open and the 257th fails.
    if (stack_.size() >= max_xml_depth) fail("элементы вложены слишком глубоко");
    // The full name is kept because the end tag must repeat the prefix too: "</row>" does not
    // close "<x:row>".
    stack_.push_back(full);
    seen_root_ = true;
    name_ = local_name;
    pending_end_ = empty;
}

void XmlPull::end_tag() {
    const char* const d = doc_.data();
    const char* const e = d + doc_.size();
    const char* p = d + at_ + 2;
    const char* const begin = p;
    while (p != e && !(class_of(*p) & ends_end_name)) ++p;
    const std::string_view full(begin, static_cast<std::size_t>(p - begin));
    while (p != e && is_space(*p)) ++p;
    if (p == e || *p != '>') fail("незакрытый закрывающий тег");
    if (stack_.empty() || stack_.back() != full) fail("закрывающий тег не того элемента");
    at_ = static_cast<std::size_t>(p + 1 - d);
    stack_.pop_back();
    name_ = local_of(full);
}

// Which prefix the attribute carries is not compared, only whether it has one. `found` tells an
// empty value from a missing attribute, as both return an empty view.
std::string_view XmlPull::attribute(std::string_view local, bool prefixed, bool* found) {
    for (const RawAttribute& a : attributes_) {
        if (a.name != local || a.prefixed != prefixed) continue;
        if (found) *found = true;
        if (!holds_any<'&', '\t', '\n', '\r'>(a.value)) return a.value;
        // A deque keeps its earlier strings in place when it grows, so views already returned for
        // other attributes of the tag stay valid.
        decoded_attributes_.emplace_back();
        return decode(a.value, true, false, decoded_attributes_.back());
    }
    if (found) *found = false;
    return {};
}

std::string_view XmlPull::text() {
    // Text with nothing to replace is returned straight from the document, without a copy; in
    // CDATA "&" is an ordinary character.
    if (text_is_cdata_ ? !holds_any<'\r'>(raw_text_) : !holds_any<'&', '\r'>(raw_text_)) return raw_text_;
    return decode(raw_text_, false, text_is_cdata_, decoded_);
}

std::string_view XmlPull::decode(std::string_view raw, bool in_attribute, bool cdata, std::string& out) {
    out.clear();
    // A reference is never shorter than the UTF-8 it stands for, so the result fits in the raw
    // size.
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\r') {
            // "\r\n" counts as one line end, and a lone "\r" as one too.
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            out += in_attribute ? ' ' : '\n';
            continue;
        }
        // Only a literal tab or newline becomes a blank; one written as "&#9;" goes through the
        // reference branch below and stays a tab.
        if (in_attribute && (c == '\t' || c == '\n')) {
            out += ' ';
            continue;
        }
        if (c != '&' || cdata) {
            out += c;
            continue;
        }
        std::size_t end = raw.find(';', i);
        // At most 11 characters may stand between "&" and ";"; "#x10FFFF" takes 8.
        if (end == std::string_view::npos || end - i > 12) fail("неверная ссылка на символ");
        std::string_view ref = raw.substr(i + 1, end - i - 1);
        i = end;
        if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "amp") out += '&';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() >= 2 && ref[0] == '#') {
            const bool hex = ref[1] == 'x';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) fail("неверная ссылка на символ");
            char32_t cp = 0;
            for (char d : digits) {
                int v = d >= '0' && d <= '9' ? d - '0'
                        : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                        : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                      : -1;
                if (v < 0) fail("неверная ссылка на символ");
                // "#x41" gives 4, then 4 * 16 + 1 = 65, "A". The limit is tested after each digit,
                // so cp cannot overflow however many follow.
                cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(v);
                if (cp > 0x10FFFF) fail("неверная ссылка на символ");
            }
            // Zero and the surrogate halves are not characters that XML allows.
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) fail("неверная ссылка на символ");
            append_utf8(out, cp);
        } else {
            fail("ссылка на неизвестную сущность");
        }
    }
    return out;
}

void XmlPull::skip_element() {
    // The depth once this element is closed. If Start left 3 open, `outer` is 2, and the End of a
    // child, which leaves 3, does not stop the loop. Needs an open element, or the subtraction
    // wraps.
    const std::size_t outer = stack_.size() - 1;
    if (pending_end_) {
        advance(false);
        return;
    }
    for (;;) {
        // Skipped text is never decoded, so a bad reference in it goes unnoticed, while tags must
        // still match.
        Event e = advance(false);
        if (e == Event::End && stack_.size() == outer) return;
        if (e == Event::Done) fail("часть обрывается внутри элемента");
    }
}

}  // namespace tesk::workbook
