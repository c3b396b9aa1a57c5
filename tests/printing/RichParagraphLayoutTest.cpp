// Paragraph formats of rich text in the report's layout: indents, a hanging first line and
// tab stops of the paragraph, left, centred and right.
#include "printing/ReportLayout.h"

#include <gtest/gtest.h>

namespace {

using printing::LaidLine;
using printing::ReportFont;

// The x of the piece with the text on the first line, and its width.
std::pair<double, double> placed(const std::vector<LaidLine>& lines, const QString& text) {
  for (const printing::LaidPiece& piece : lines.front().pieces)
    if (piece.text.trimmed() == text) return {piece.x, printing::twipMetrics(piece.font).horizontalAdvance(piece.text)};
  ADD_FAILURE() << "no piece " << text.toStdString();
  return {-1, 0};
}

std::vector<LaidLine> lay(const char* rtf) {
  const ReportFont base{QStringLiteral("Arial"), 10, false, false};
  const auto paragraphs = printing::reportParagraphs(QString::fromLatin1(rtf), base, Qt::AlignLeft);
  EXPECT_EQ(paragraphs.size(), 1u);
  return printing::layoutParagraph(paragraphs.front(), 9000, base);
}

TEST(RichParagraphLayout, IndentsAndTheParagraphsTabStopsPlaceTheText) {
  struct Case {
    const char* rtf;
    const char* piece;
    double left;    // where the piece begins; -1: not checked
    double centre;  // where its middle is; -1: not checked
    double right;   // where it ends; -1: not checked
  };
  const Case cases[] = {
      {"{\\rtf1 \\pard\\li1440 Einzug\\par}", "Einzug", 1440, -1, -1},
      {"{\\rtf1 \\pard\\li1440\\fi-720 Haengend\\par}", "Haengend", 720, -1, -1},
      {"{\\rtf1 \\pard\\li1440\\fi720 Erste\\par}", "Erste", 2160, -1, -1},
      {"{\\rtf1 \\pard\\tx3000 a\\tab Links\\par}", "Links", 3000, -1, -1},
      {"{\\rtf1 \\pard\\li1000\\tx3000 a\\tab Links\\par}", "Links", 3000, -1, -1},
      {"{\\rtf1 \\pard\\tqc\\tx4000 a\\tab Mitte\\par}", "Mitte", -1, 4000, -1},
      {"{\\rtf1 \\pard\\tqr\\tx8000 a\\tab Rechts\\par}", "Rechts", -1, -1, 8000},
      // Stops in any order; the text after the second one at the second.
      {"{\\rtf1 \\pard\\tx6000\\tx2000 a\\tab b\\tab Zwei\\par}", "Zwei", 6000, -1, -1},
      // Beyond the paragraph's own stops the regular ones follow.
      {"{\\rtf1 \\pard\\tx500 a\\tab b\\tab Weiter\\par}", "Weiter", 720, -1, -1},
  };
  for (const Case& c : cases) {
    const auto lines = lay(c.rtf);
    ASSERT_FALSE(lines.empty()) << c.rtf;
    const auto [x, w] = placed(lines, QString::fromLatin1(c.piece));
    if (c.left >= 0) {
      EXPECT_NEAR(x, c.left, 0.5) << c.rtf;
    }
    if (c.centre >= 0) {
      EXPECT_NEAR(x + w / 2, c.centre, 0.5) << c.rtf;
    }
    if (c.right >= 0) {
      EXPECT_NEAR(x + w, c.right, 0.5) << c.rtf;
    }
  }
}

TEST(RichParagraphLayout, ARightStopNeverPutsTextOverTheTextBeforeIt) {
  const auto lines = lay("{\\rtf1 \\pard\\tqr\\tx600 Ein langes Wort\\tab X\\par}");
  const auto [before, beforeWidth] = placed(lines, QStringLiteral("Ein langes Wort"));
  EXPECT_GE(placed(lines, QStringLiteral("X")).first, before + beforeWidth - 0.5);
}

}  // namespace
