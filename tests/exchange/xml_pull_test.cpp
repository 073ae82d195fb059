// The pull parser of the workbook parts: what it gives back, and what it refuses.
#include <gtest/gtest.h>

#include "exchange/xml_pull.h"

namespace tesk::workbook {
namespace {

// The events of a document as text: "<name a=v>", "</name>", "'text'".
std::string events(std::string_view doc) {
    XmlPull x(doc);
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
            case XmlPull::Event::End: out += "</" + std::string(x.name()) + ">"; break;
            case XmlPull::Event::Text: out += "'" + std::string(x.text()) + "'"; break;
            case XmlPull::Event::Done: return out;
        }
    }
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
