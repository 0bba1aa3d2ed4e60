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
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\">one</p>"
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\"><br></p>"
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\">two</p>"},
      {"bold, centred, coloured and indented", "{\\rtf1{\\colortbl ;\\red128\\green0\\blue0;}\\qc\\li1440\\b Title\\par\\pard\\plain\\cf1 red\\par}",
       "<p style=\"text-align:center;margin:0 0px 0 96px;text-indent:0px\"><span style=\"font-size:12pt;font-weight:bold;\">Title</span></p>"
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\"><span style=\"font-size:12pt;color:rgb(128,0,0);\">red</span></p>"},
      {"markup in the text is escaped", "a<b>&\"c\"",
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\">a&lt;b&gt;&amp;&quot;c&quot;</p>"},
      {"a font name cannot leave its attribute", "{\\rtf1{\\fonttbl{\\f0 Evil\" onload=\"x;}}\\f0 t}",
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\"><span style=\"font-family:'Evil onload=x',sans-serif;font-size:12pt;\">t</span></p>"},
      {"a named font keeps its kind of face when the browser lacks it",
       "{\\rtf1{\\fonttbl{\\f0 MS Sans Serif;}{\\f1 Times New Roman;}{\\f2 Courier New;}}\\f0 a\\f1 b\\f2 c}",
       "<p style=\"text-align:left;margin:0 0px 0 0px;text-indent:0px\"><span style=\"font-family:'MS Sans Serif',sans-serif;font-size:12pt;\">a</span>"
       "<span style=\"font-family:'Times New Roman',serif;font-size:12pt;\">b</span>"
       "<span style=\"font-family:'Courier New',monospace;font-size:12pt;\">c</span></p>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextToHtml(c.bytes), c.html) << c.name;
}

}  // namespace
}  // namespace platform
