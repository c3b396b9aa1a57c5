#pragma once

#include "core/RtfReader.h"
#include "printing/ReportDocument.h"

#include <QFont>
#include <QFontMetricsF>

#include <vector>

// Line breaking of the report engine: runs of text in their fonts, wrapped at a width in
// twips, measured with fonts built for 1440 dots per inch so that a layout is the same on
// every device.
namespace printing {

struct ReportRun {
  QString text;
  ReportFont font;
};

struct ReportParagraph {
  Qt::Alignment alignment = Qt::AlignLeft;
  std::vector<ReportRun> runs;
  // The distance of the tab stops in twips; 0: eight average character widths.
  double tabStop = 0;
  // The paragraph format of rich text, in twips: indents from the margins (the first line's
  // against the left indent), space before and after, tab stops of their own from the left
  // margin (the regular ones follow them), and a new page before it.
  double leftIndent = 0;
  double rightIndent = 0;
  double firstIndent = 0;
  double spaceBefore = 0;
  double spaceAfter = 0;
  std::vector<core::RtfTabStop> tabs{};
  bool pageBreakBefore = false;
};

struct LaidPiece {
  double x = 0;
  QString text;
  ReportFont font;
};

struct LaidLine {
  std::vector<LaidPiece> pieces;
  double width = 0;
  double ascent = 0;
  double height = 0;
};

// The font at a resolution, its face mapped to an installed one.
QFont reportFont(const ReportFont& font, double dpi);
// Metrics in twips.
const QFontMetricsF& twipMetrics(const ReportFont& font);

// The paragraphs of a text: rich text when it starts with "{" (formats the text does not give
// come from the base font), else plain lines split at line breaks.
std::vector<ReportParagraph> reportParagraphs(const QString& text, const ReportFont& base, Qt::Alignment alignment);

// The runs wrapped at the width, words kept whole unless one alone is wider; pieces placed
// by the alignment. An empty paragraph gives one empty line of its base font's height.
std::vector<LaidLine> layoutParagraph(const ReportParagraph& paragraph, double width, const ReportFont& base);

}  // namespace printing
