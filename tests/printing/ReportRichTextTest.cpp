// Rich text in the report engine: underline and colour reach the drawn texts, and a tab
// moves the text after it to the next stop of every half inch.
#include "printing/ReportDocument.h"
#include "tests/printing/PrintingFixture.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

class ReportRichText : public PrintingFixture {};

TEST_F(ReportRichText, UnderlineColourAndTabStopsOfHalfAnInch) {
  printing::ReportDocument doc;
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}"
                               "{\\ul Titel}\\ul0  {\\cf1 rot}\\tab A\\tab\\tab B}"));
  doc.Paragraph(QStringLiteral("ohne\tTab"));
  doc.EndDoc();
  std::map<QString, printing::ReportText> at;
  for (const printing::ReportText& t : doc.pages()[0].texts) at[t.text.trimmed()] = t;
  ASSERT_TRUE(at.count("Titel") && at.count("rot") && at.count("A") && at.count("B")) << doc.pageTexts(0).join('|').toStdString();
  EXPECT_TRUE(at["Titel"].font.underline);
  EXPECT_FALSE(at["rot"].font.underline);
  EXPECT_EQ(at["rot"].font.color, QColor(255, 0, 0));
  EXPECT_FALSE(at["Titel"].font.color.isValid());
  const double left = doc.pages()[0].setup.marginLeft;
  EXPECT_DOUBLE_EQ(std::fmod(at["A"].baseline.x() - left, 720), 0.0);
  EXPECT_GT(at["A"].baseline.x(), at["rot"].baseline.x());
  EXPECT_DOUBLE_EQ(at["B"].baseline.x() - at["A"].baseline.x(), 1440) << "two stops further";
  // Plain text keeps its stops of eight average characters.
  ASSERT_TRUE(at.count("Tab"));
  EXPECT_NE(std::fmod(at["Tab"].baseline.x() - left, 720), 0.0);
}

}  // namespace
}  // namespace printing_tests
