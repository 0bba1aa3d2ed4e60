// The description box's HTML in the browser build, from the rich-text reader's output.

#include <gtest/gtest.h>

#include "platform/web/rich_text_html.h"

namespace platform {
namespace {

TEST(RichTextToHtml, ParagraphsAndRunsKeepTheirFormats) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* html;
  };
  const Case cases[] = {
      {"plain text, one paragraph a line, an empty one kept", "one\n\ntwo",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\">one</p>"
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><br></p>"
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\">two</p>"},
      {"bold, centred, coloured and indented", "{\\rtf1{\\colortbl ;\\red128\\green0\\blue0;}\\qc\\li1440\\b Title\\par\\pard\\plain\\cf1 red\\par}",
       "<p style=\"text-align:center;margin:0px 0px 0px 96px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-size:12pt;font-weight:bold;\">Title</span></p>"
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-size:12pt;color:rgb(128,0,0);\">red</span></p>"},
      {"markup in the text is escaped", "a<b>&\"c\"",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\">a&lt;b&gt;&amp;&quot;c&quot;</p>"},
      {"a font name cannot leave its attribute", "{\\rtf1{\\fonttbl{\\f0 Evil\" onload=\"x;}}\\f0 t}",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-family:'Evil onload=x';font-size:12pt;\">t</span></p>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextToHtml(c.bytes), c.html) << c.name;
}

}  // namespace
}  // namespace platform
