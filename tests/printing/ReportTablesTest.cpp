// Tables built row by row: each row in the font it was added with, the header made bold
// before the end, and the border kinds (every cell line, or a line above and below the table
// on each page).
#include "printing/ReportDocument.h"
#include "tests/printing/PrintingFixture.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

using printing::ReportDocument;
using printing::ReportText;

// Text is measured with the application's fonts.
class ReportTables : public PrintingFixture {};

const ReportText* find(const ReportDocument& doc, int page, const QString& text) {
  if (page >= doc.PageCount()) return nullptr;
  for (const ReportText& t : doc.pages()[static_cast<std::size_t>(page)].texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST_F(ReportTables, RowsKeepTheirFontAndTheHeaderTurnsBoldBeforeTheEnd) {
  ReportDocument doc;
  doc.StartDoc();
  doc.font.size = 11;
  doc.StartTable(QStringLiteral("<2000|<3000;"), {QStringLiteral("Nr"), QStringLiteral("Name;")});
  doc.font.size = 8;
  doc.AddTableRow({QStringLiteral("1"), QStringLiteral("Lumen")});
  doc.font.size = 12;
  doc.AddTableRow({QStringLiteral("2"), QStringLiteral("Cercle")});
  EXPECT_TRUE(doc.tableOpen());
  EXPECT_EQ(find(doc, 0, QStringLiteral("Lumen")), nullptr) << "laid out only when the table ends";
  doc.SetTableHeaderBold(true);
  doc.EndTable();
  doc.EndDoc();
  ASSERT_EQ(doc.PageCount(), 1);
  const ReportText* header = find(doc, 0, QStringLiteral("Nr"));
  const ReportText* lumen = find(doc, 0, QStringLiteral("Lumen"));
  const ReportText* cercle = find(doc, 0, QStringLiteral("Cercle"));
  ASSERT_TRUE(header && lumen && cercle);
  EXPECT_TRUE(header->font.bold);
  EXPECT_FALSE(lumen->font.bold);
  EXPECT_EQ(lumen->font.size, 8);
  EXPECT_EQ(cercle->font.size, 12);
  EXPECT_LT(header->baseline.y(), lumen->baseline.y());
  EXPECT_LT(lumen->baseline.y(), cercle->baseline.y());
  EXPECT_GT(cercle->baseline.x(), 1440 + 2000) << "the second column starts after the first one's width";
  EXPECT_NE(find(doc, 0, QStringLiteral("Name;")), nullptr) << "a cell's text is its own";
}

TEST_F(ReportTables, BordersDrawEveryCellLineOrOneAboveAndBelow) {
  const struct {
    std::int16_t border;
    std::size_t lines;
  } cases[] = {
      // Header and two rows of two columns: the top line, then per row three upright lines
      // and the line below it.
      {7, 1 + 3 * 4},
      {3, 2},
      {6, 2},
      {10, 1},  // only the line under the header
      {0, 0},
  };
  for (const auto& c : cases) {
    ReportDocument doc;
    doc.StartDoc();
    doc.TableBorder = c.border;
    doc.StartTable(QStringLiteral("<2000|<3000;"), {QStringLiteral("A"), QStringLiteral("B")});
    doc.AddTableRow({QStringLiteral("1"), QStringLiteral("x")});
    doc.AddTableRow({QStringLiteral("2"), QStringLiteral("y")});
    doc.EndTable();
    doc.EndDoc();
    EXPECT_EQ(doc.pages()[0].lines.size(), c.lines) << "border " << c.border;
  }
}

TEST_F(ReportTables, ALongTableRepeatsItsHeaderAndClosesEachPage) {
  ReportDocument doc;
  doc.StartDoc();
  doc.TableBorder = 3;
  doc.StartTable(QStringLiteral("<2000|<3000;"), {QStringLiteral("Kopf"), QStringLiteral("B")});
  for (int i = 0; i < 120; ++i) doc.AddTableRow({QString::number(i), QStringLiteral("Zeile")});
  doc.SetTableHeaderBold(true);
  doc.EndTable();
  doc.Paragraph(QStringLiteral("danach"));
  doc.EndDoc();
  ASSERT_GE(doc.PageCount(), 2);
  for (int page = 0; page < doc.PageCount(); ++page) {
    const ReportText* header = find(doc, page, QStringLiteral("Kopf"));
    ASSERT_NE(header, nullptr) << "page " << page;
    EXPECT_TRUE(header->font.bold);
    const auto& lines = doc.pages()[static_cast<std::size_t>(page)].lines;
    ASSERT_EQ(lines.size(), 2u) << "page " << page;
    EXPECT_LT(lines[0].y1(), lines[1].y1());
  }
  // The text after the table stands below its closing line.
  const ReportText* after = find(doc, doc.PageCount() - 1, QStringLiteral("danach"));
  ASSERT_NE(after, nullptr);
  EXPECT_GT(after->baseline.y(), doc.pages().back().lines.back().y1());
}

// A page begun by a break fires its new-page event at the break, before the next settings.
TEST_F(ReportTables, TheNewPageEventFiresAtTheBreak) {
  ReportDocument doc;
  QStringList seen;
  doc.events.NewPage = [&] { seen << doc.Footer; };
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Brief"));
  doc.NewPage();
  doc.Footer = QStringLiteral("Liste");
  doc.Paragraph(QStringLiteral("Zeile"));
  doc.EndDoc();
  EXPECT_EQ(seen, (QStringList{QString(), QString()}));
  EXPECT_EQ(doc.PageCount(), 2);
}

}  // namespace
}  // namespace printing_tests
