#include "exchange/xml_pull.h"

#include <cstring>

#include "exchange/workbook.h"

namespace tesk::workbook {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view local_of(std::string_view name) {
    auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool starts(std::string_view s, std::size_t at, std::string_view with) { return s.substr(at, with.size()) == with; }

}  // namespace

XmlPull::XmlPull(std::string_view document) : doc_(document) {
    // A byte order mark of UTF-8 before the declaration.
    if (starts(doc_, 0, "\xEF\xBB\xBF")) at_ = 3;
}

void XmlPull::fail(const char* what) const {
    throw XmlError(std::string(what) + " (байт " + std::to_string(at_) + ")");
}

XmlPull::Event XmlPull::next() {
    attributes_.clear();
    decoded_attributes_.clear();
    if (pending_end_) {
        pending_end_ = false;
        name_ = local_of(stack_.back());
        stack_.pop_back();
        return Event::End;
    }
    for (;;) {
        if (at_ >= doc_.size()) {
            if (!stack_.empty()) fail("часть обрывается внутри элемента");
            if (!seen_root_) fail("в части нет ни одного элемента");
            return Event::Done;
        }
        if (doc_[at_] != '<') {
            std::size_t end = doc_.find('<', at_);
            if (end == std::string_view::npos) end = doc_.size();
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
        const char after = at_ + 1 < doc_.size() ? doc_[at_ + 1] : '\0';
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
                std::size_t end = doc_.find("-->", at_ + 4);
                if (end == std::string_view::npos) fail("незакрытый комментарий");
                at_ = end + 3;
                continue;
            }
            if (starts(doc_, at_, "<![CDATA[")) {
                if (stack_.empty()) fail("данные вне корневого элемента");
                std::size_t end = doc_.find("]]>", at_ + 9);
                if (end == std::string_view::npos) fail("незакрытый раздел CDATA");
                raw_text_ = doc_.substr(at_ + 9, end - at_ - 9);
                at_ = end + 3;
                text_is_cdata_ = true;
                return Event::Text;
            }
            fail("объявления типа документа в части книги не допускаются");
        }
        start_tag();
        return Event::Start;
    }
}

void XmlPull::start_tag() {
    if (stack_.empty() && seen_root_) fail("второй корневой элемент");
    std::size_t i = at_ + 1, begin = i;
    while (i < doc_.size() && !is_space(doc_[i]) && doc_[i] != '/' && doc_[i] != '>') ++i;
    if (i == begin) fail("элемент без имени");
    std::string_view full = doc_.substr(begin, i - begin);
    bool empty = false;
    for (;;) {
        while (i < doc_.size() && is_space(doc_[i])) ++i;
        if (i >= doc_.size()) fail("незакрытый тег");
        if (doc_[i] == '>') {
            ++i;
            break;
        }
        if (doc_[i] == '/') {
            if (i + 1 >= doc_.size() || doc_[i + 1] != '>') fail("неверный тег");
            i += 2;
            empty = true;
            break;
        }
        std::size_t name_at = i;
        while (i < doc_.size() && !is_space(doc_[i]) && doc_[i] != '=' && doc_[i] != '>' && doc_[i] != '/') ++i;
        std::string_view attr = doc_.substr(name_at, i - name_at);
        while (i < doc_.size() && is_space(doc_[i])) ++i;
        if (attr.empty() || i >= doc_.size() || doc_[i] != '=') fail("атрибут без значения");
        ++i;
        while (i < doc_.size() && is_space(doc_[i])) ++i;
        if (i >= doc_.size() || (doc_[i] != '"' && doc_[i] != '\'')) fail("значение атрибута без кавычек");
        char quote = doc_[i++];
        std::size_t end = doc_.find(quote, i);
        if (end == std::string_view::npos) fail("незакрытое значение атрибута");
        attributes_.push_back({attr, doc_.substr(i, end - i)});
        i = end + 1;
    }
    at_ = i;
    if (stack_.size() >= max_xml_depth) fail("элементы вложены слишком глубоко");
    stack_.push_back(full);
    seen_root_ = true;
    name_ = local_of(full);
    pending_end_ = empty;
}

void XmlPull::end_tag() {
    std::size_t i = at_ + 2, begin = i;
    while (i < doc_.size() && !is_space(doc_[i]) && doc_[i] != '>') ++i;
    std::string_view full = doc_.substr(begin, i - begin);
    while (i < doc_.size() && is_space(doc_[i])) ++i;
    if (i >= doc_.size() || doc_[i] != '>') fail("незакрытый закрывающий тег");
    if (stack_.empty() || stack_.back() != full) fail("закрывающий тег не того элемента");
    at_ = i + 1;
    stack_.pop_back();
    name_ = local_of(full);
}

std::string_view XmlPull::attribute(std::string_view local, bool prefixed, bool* found) {
    for (const RawAttribute& a : attributes_) {
        std::string_view ln = local_of(a.name);
        if (ln != local || prefixed != (ln.size() != a.name.size())) continue;
        if (found) *found = true;
        if (a.value.find_first_of("&\t\n\r") == std::string_view::npos) return a.value;
        decoded_attributes_.emplace_back();
        return decode(a.value, true, false, decoded_attributes_.back());
    }
    if (found) *found = false;
    return {};
}

std::string_view XmlPull::text() {
    if (text_is_cdata_ ? raw_text_.find('\r') == std::string_view::npos
                       : raw_text_.find_first_of("&\r") == std::string_view::npos)
        return raw_text_;
    return decode(raw_text_, false, text_is_cdata_, decoded_);
}

std::string_view XmlPull::decode(std::string_view raw, bool in_attribute, bool cdata, std::string& out) {
    out.clear();
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\r') {
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            out += in_attribute ? ' ' : '\n';
            continue;
        }
        if (in_attribute && (c == '\t' || c == '\n')) {
            out += ' ';
            continue;
        }
        if (c != '&' || cdata) {
            out += c;
            continue;
        }
        std::size_t end = raw.find(';', i);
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
                cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(v);
                if (cp > 0x10FFFF) fail("неверная ссылка на символ");
            }
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) fail("неверная ссылка на символ");
            append_utf8(out, cp);
        } else {
            fail("ссылка на неизвестную сущность");
        }
    }
    return out;
}

void XmlPull::skip_element() {
    const std::size_t outer = stack_.size() - 1;
    if (pending_end_) {
        next();
        return;
    }
    for (;;) {
        Event e = next();
        if (e == Event::End && stack_.size() == outer) return;
        if (e == Event::Done) fail("часть обрывается внутри элемента");
    }
}

}  // namespace tesk::workbook
