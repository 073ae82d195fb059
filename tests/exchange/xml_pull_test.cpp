// The pull parser of the workbook parts: what it gives back, and what it refuses.
#include <gtest/gtest.h>

#include "exchange/xml_pull.h"

namespace tesk::workbook {
namespace {

// The events of a document as text: "<name a=v>", "</name>", "'text'"; up to
// the end of the element that was open when `x` was made, when `one_element`.
std::string events(XmlPull& x, bool one_element = false) {
    const std::size_t outer = x.depth() - 1;
    std::string out;
    for (;;) {
        switch (x.next()) {
            case XmlPull::Event::Start: {
                out += "<" + std::string(x.name());
                bool found = false;
                std::string_view v = x.attribute("v", false, &found);
                if (found) out += " v=" + std::string(v);
                std::string_view id = x.attribute("id", true, &found);
                if (found) out += " r:id=" + std::string(id);
                out += ">";
                break;
            }
            case XmlPull::Event::End:
                out += "</" + std::string(x.name()) + ">";
                if (one_element && x.depth() == outer) return out;
                break;
            case XmlPull::Event::Text: out += "'" + std::string(x.text()) + "'"; break;
            case XmlPull::Event::Done: return out;
        }
    }
}

std::string events(std::string_view doc) {
    XmlPull x(doc);
    return events(x);
}

TEST(XmlPull, EventsWithEntitiesLineEndsAndLocalNames) {
    struct Case {
        const char* doc;
        const char* events;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<a><b/></a>", "<a><b></b></a>"},
        {"\xEF\xBB\xBF<x:a xmlns:x=\"u\"><x:b v='1'/></x:a>", "<a><b v=1></b></a>"},
        {"<a v=\"&lt;&amp;&#x416;&#1078;&quot;\">&gt;&apos;</a>", "<a v=<&Жж\">'>''</a>"},
        {"<a v=\"1\r\n2\t3\">x\r\ny\rz</a>", "<a v=1 2 3>'x\ny\nz'</a>"},
        {"<a><![CDATA[<&amp;>]]><!-- note --><?pi x?></a>", "<a>'<&amp;>'</a>"},
        {"<a r:id=\"rId2\" id=\"plain\"/>", "<a r:id=rId2></a>"},
    };
    for (const Case& c : cases) EXPECT_EQ(events(c.doc), c.events) << c.doc;
}

// Reading on inside an element from what followed its start tag gives the
// events, and the positions in messages, of reading the whole document.
TEST(XmlPull, ReadingOnInsideAnElementIsReadingTheWholeDocument) {
    for (std::string_view doc : {"<r><x:b v='1'>x&amp;y<c v=\"&#x416;\"/><![CDATA[<&>]]></x:b><d/></r>",
                                 "<r><x:b><c v='&bad;'/></x:b></r>", "<r><x:b>a&bad;</x:b></r>"}) {
        SCOPED_TRACE(doc);
        XmlPull whole(doc);
        whole.next();
        ASSERT_EQ(whole.next(), XmlPull::Event::Start);
        const std::string_view element = whole.qualified_name();
        const std::size_t rest = whole.position();
        const std::size_t end = doc.find("</x:b>") + 6;
        XmlPull inside(doc.substr(rest, end - rest), rest, element);
        std::string from_whole, from_inside;
        try {
            from_whole = "<b>" + events(whole, true);
        } catch (const XmlError& e) {
            from_whole = e.what();
        }
        try {
            from_inside = "<b>" + events(inside, true);
        } catch (const XmlError& e) {
            from_inside = e.what();
        }
        EXPECT_EQ(from_inside, from_whole);
    }
}

TEST(XmlPull, WhatIsNoWellFormedPartIsRefused) {
    std::string deep;
    for (std::size_t i = 0; i <= max_xml_depth; ++i) deep += "<a>";
    for (const std::string& doc : std::vector<std::string>{
             "<a><b></a></b>", "<a>", "<a></a><b/>", "text<a/>", "<a v=1/>", "<a v=\"1/>", "<a>&nbsp;</a>",
             "<a>&#0;</a>", "<a>&#xD800;</a>", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "<a><!-- open</a>", "",
             "<>", deep}) {
        EXPECT_THROW(events(doc), XmlError) << doc.substr(0, 60);
    }
}

}  // namespace
}  // namespace tesk::workbook
