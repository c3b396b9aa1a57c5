/*
 * Lays out a report page by page in twips and then paints the finished pages on a printer or any
 * other painter. Output methods call ensurePage, which starts the document and page when needed;
 * text and table rows then flow down from y_ and break the page when they pass bodyBottom. Each
 * page keeps its own set-up and lists of texts, lines, fills and pictures, so that painting needs
 * no further layout. Tables begun with StartTable are collected and laid out only by EndTable.
 * EndDoc must come before printing, as it writes out a waiting table and draws the last footer.
 */
#include "printing/ReportDocument.h"

#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "printing/ReportLayout.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <map>

namespace printing {
namespace {

// An inch has 1440 twips and 25.4 mm, so 1 mm is about 56.7 twips.
constexpr double kTwipsPerMm = 1440 / 25.4;
// Room between a cell's text and its column's edges, and above and below it.
constexpr double kCellPadX = 60;
constexpr double kCellPadY = 20;
constexpr double kRuleWidth = 10;

QString withPageNumber(QString text, std::int32_t page) { return text.replace(QStringLiteral("%d"), QString::number(page)); }

}  // namespace

// Plain text splits at every bar, rich text only at bars outside braces: "{a|b}|c" gives "{a|b}"
// and "c". A character after a backslash is taken literally, so "\{" does not change the depth and
// "\|" does not split; the backslash stays in the section.
QStringList headerFooterSections(const QString& text, bool rich) {
  if (!rich) return text.split(QLatin1Char('|'));
  QStringList sections{QString()};
  int depth = 0;
  bool escaped = false;
  for (const QChar ch : text) {
    if (escaped) {
      escaped = false;
    } else if (ch == QLatin1Char('\\')) {
      escaped = true;
    } else if (ch == QLatin1Char('{')) {
      ++depth;
    } else if (ch == QLatin1Char('}')) {
      // A surplus closing brace must not take the depth below zero, or later bars would no longer
      // split.
      depth = std::max(0, depth - 1);
    } else if (ch == QLatin1Char('|') && depth == 0) {
      sections << QString();
      continue;
    }
    sections.back() += ch;
  }
  return sections;
}

namespace {

// Drops vertical flags; a value without right or centre, such as AlignVCenter alone, becomes left.
Qt::Alignment horizontal(Qt::Alignment a) {
  if (a & Qt::AlignRight) return Qt::AlignRight;
  if (a & Qt::AlignHCenter) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

}  // namespace

// Takes the paper size as a Windows paper number and falls back to A4 for one Qt does not know. A4
// gives 11906 by 16838 twips upright, and the two swapped in landscape.
QSizeF ReportPageSetup::paperTwips() const {
  const QPageSize page(QPageSize::id(static_cast<int>(paperSize)));
  const QSizeF mm = (page.isValid() ? page : QPageSize(QPageSize::A4)).size(QPageSize::Millimeter);
  const QSizeF twips(std::round(mm.width() * kTwipsPerMm), std::round(mm.height() * kTwipsPerMm));
  return orientation == ReportOrientation::Landscape ? twips.transposed() : twips;
}

// Reads one column per bar-separated part: ">1200|^" is a right-aligned column of 1200 twips and a
// centred one of width 0, which tableColumns fills in later. The last alignment mark in a part
// wins, and other characters are skipped.
std::vector<ReportColumn> ParseColumnFormat(const QString& format) {
  std::vector<ReportColumn> columns;
  for (const QString& part : format.split(QLatin1Char('|'))) {
    ReportColumn column;
    QString digits;
    for (const QChar ch : part) {
      if (ch == QLatin1Char('<')) column.alignment = Qt::AlignLeft;
      else if (ch == QLatin1Char('^')) column.alignment = Qt::AlignHCenter;
      else if (ch == QLatin1Char('>')) column.alignment = Qt::AlignRight;
      else if (ch.isDigit()) digits += ch;
    }
    // Nine digits always fit an int; a longer number is cut rather than overflowing to 0.
    column.width = digits.isEmpty() ? 0 : digits.left(9).toInt();
    columns.push_back(column);
  }
  return columns;
}

// Discards all pages and a table not yet ended, but leaves set-up, header, footer and font as the
// caller gave them.
void ReportDocument::StartDoc() {
  pages_.clear();
  table_.reset();
  open_ = true;
  pageOpen_ = false;
  pagePending_ = false;
}

void ReportDocument::EndDoc() {
  if (!open_) return;
  // The table goes first, since its rows may still open pages.
  EndTable();
  // A document without output still has its one page, and a page begun last is there empty.
  if (pages_.empty() || pagePending_) startPage();
  if (pageOpen_) finishPage();
  open_ = false;
}

void ReportDocument::ensurePage() {
  // Output after EndDoc therefore begins a new document and clears the finished pages.
  if (!open_) StartDoc();
  if (!pageOpen_) startPage();
}

void ReportDocument::NewPage() {
  // Two page breaks in a row leave an empty page between them.
  if (pagePending_) startPage();
  ensurePage();
  finishPage();
  // The next page starts at its first output, so that header, footer, set-up and font given
  // right after the break apply to it; its new-page event fires at the break, as the page's
  // number is taken then.
  pagePending_ = true;
  if (events.NewPage) events.NewPage();
}

// Used when output overflows. Unlike NewPage it opens the next page at once, and startPage fires
// the new-page event.
void ReportDocument::breakPage() {
  finishPage();
  startPage();
}

void ReportDocument::startPage() {
  // The page takes the set-up as it is now; later changes reach only pages started after this one.
  pages_.push_back(ReportPage{setup, {}, {}, {}, {}, {}});
  // Set before the events fire, so that a handler which draws finds this page open and does not
  // start another.
  pageOpen_ = true;
  const bool announced = pagePending_;
  pagePending_ = false;
  segmentOpen_ = false;
  if (events.NewPage && !announced) events.NewPage();
  if (events.BeforeHeader) events.BeforeHeader();
  // Must precede the header, which may push bodyTop_ further down; y_ follows only after the
  // header's events.
  bodyTop_ = pages_.back().setup.marginTop;
  drawHeaderFooter(Header, headerFont, true);
  if (events.AfterHeader) events.AfterHeader();
  y_ = bodyTop_;
}

void ReportDocument::finishPage() {
  if (events.BeforeFooter) events.BeforeFooter();
  // PageFooter is asked only now, when the page's body is complete, so the footer can depend on
  // what was printed.
  drawHeaderFooter(PageFooter ? PageFooter() : Footer, FooterUsesHeaderFont ? headerFont : font, false);
  if (events.AfterFooter) events.AfterFooter();
  pageOpen_ = false;
}

// Rests on the bottom margin alone: a footer taller than the margin does not shorten the body.
// With A4 upright and a margin of 1440 it is 16838 - 1440 = 15398.
double ReportDocument::bodyBottom() const {
  const ReportPageSetup& s = pages_.back().setup;
  return s.paperTwips().height() - s.marginBottom;
}

void ReportDocument::drawHeaderFooter(const QString& source, const ReportFont& base, bool header) {
  if (source.trimmed().isEmpty()) return;
  ReportPage& page = pages_.back();
  const ReportPageSetup& s = page.setup;
  const QSizeF paper = s.paperTwips();
  const double width = paper.width() - s.marginLeft - s.marginRight;
  const QString text = withPageNumber(source, PageNumber());

  const bool rich = RichHeaderFooter || text.startsWith(QLatin1Char('{'));
  // With RichHeaderFooter every bar splits, even inside braces; otherwise text that starts with a
  // brace is split by depth.
  QStringList parts = RichHeaderFooter ? text.split(QLatin1Char('|')) : headerFooterSections(text, rich);
  // Each part a fragment of its own, so that groups after its first one are read too, set in
  // the header's or footer's own size and weight unless the part says otherwise.
  if (RichHeaderFooter) {
    // RTF counts font sizes in half points, so 9 point bold gives "{\fs18\b ". The brace opened
    // here is closed behind the part.
    const QString prefix = QStringLiteral("{\\fs") + QString::number(std::lround(base.size * 2)) +
                           (base.bold ? QStringLiteral("\\b ") : QStringLiteral(" "));
    for (QString& part : parts)
      if (!part.isEmpty()) part = prefix + part + QLatin1Char('}');
  }
  const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  std::vector<std::vector<LaidLine>> blocks;
  // The position decides the alignment, so empty parts are skipped but still counted: "||x" sets x
  // at the right. Parts after the third are ignored.
  for (qsizetype i = 0; i < std::min<qsizetype>(3, parts.size()); ++i) {
    if (parts[i].isEmpty()) continue;
    // A section of rich text is rich text of its own, set in the section's alignment when
    // the text has sections.
    const QString section = rich && !parts[i].startsWith(QLatin1Char('{')) ? QStringLiteral("{}") + parts[i] : parts[i];
    std::vector<LaidLine> lines;
    for (ReportParagraph& p : reportParagraphs(section, base, aligns[i])) {
      // A text without bars keeps the alignment its own paragraphs carry.
      if (parts.size() > 1) p.alignment = aligns[i];
      std::vector<LaidLine> laid = layoutParagraph(p, width, base);
      lines.insert(lines.end(), laid.begin(), laid.end());
    }
    blocks.push_back(std::move(lines));
  }
  // The sections stand side by side from the same top, so the tallest one sets the height.
  double height = 0;
  for (const auto& lines : blocks) {
    double h = 0;
    for (const LaidLine& line : lines) h += line.height;
    height = std::max(height, h);
  }
  if (height == 0) return;
  // The header sits at its distance from the paper's top or else in the middle of the top
  // margin, the footer likewise at the bottom; the body starts below a header that reaches
  // into it.
  const double distance = s.headerFooterDistance;
  double top = 0;
  if (header) {
    // With a top margin of 1440, a height of 240 and no distance, the header starts at 600 and the
    // body stays at 1440. With a distance of 1300 the header ends at 1540, and the body starts
    // there.
    top = distance > 0 ? distance : std::max(0.0, (s.marginTop - height) / 2);
    bodyTop_ = std::max<double>(s.marginTop, top + height);
  } else if (distance > 0) {
    top = std::max(0.0, paper.height() - distance - height);
  } else {
    const double margin = s.marginBottom;
    // On A4 with a margin of 1440 a footer of 240 starts at 15398 + 600 = 15998. One of 1600 would
    // start at 15398 and run off the paper, so the next step lifts it to 15238.
    top = paper.height() - margin + std::max(0.0, (margin - height) / 2);
    top = std::min(top, paper.height() - height);
  }
  for (const auto& lines : blocks) {
    double y = top;
    for (const LaidLine& line : lines) {
      for (const LaidPiece& piece : line.pieces) page.texts.push_back(ReportText{QPointF(s.marginLeft + piece.x, y + line.ascent), piece.text, piece.font});
      y += line.height;
    }
  }
}

void ReportDocument::Paragraph(const QString& text) {
  ensurePage();
  for (const ReportParagraph& p : reportParagraphs(text, font, Qt::AlignLeft)) {
    // At the top of the body a break would only leave an empty page, and space before the
    // paragraph is dropped there for a similar reason: nothing stands above it.
    if (p.pageBreakBefore && y_ > bodyTop_) breakPage();
    if (y_ > bodyTop_) y_ += p.spaceBefore;
    const ReportPageSetup& s = pages_.back().setup;
    const double width = s.paperTwips().width() - s.marginLeft - s.marginRight;
    for (const LaidLine& line : layoutParagraph(p, width, font)) {
      // A line higher than the whole body is still placed at the top of a page instead of leaving
      // an empty one before it.
      if (y_ + line.height > bodyBottom() && y_ > bodyTop_) breakPage();
      // Fetched again for each line, as a break adds to pages_ and may move its elements.
      ReportPage& page = pages_.back();
      for (const LaidPiece& piece : line.pieces)
        page.texts.push_back(ReportText{QPointF(page.setup.marginLeft + piece.x, y_ + line.ascent), piece.text, piece.font});
      y_ += line.height;
    }
    y_ += p.spaceAfter;
  }
}

// Lays out all cells first, because the tallest one sets the row's height, and then places them. A
// row is never split: if it does not fit, it moves to the next page as a whole, below a repeated
// header. `cells` is a copy, so preparing it leaves the kept header untouched.
void ReportDocument::addRow(const std::vector<ReportColumn>& columns, std::vector<Cell> cells, int row, bool header,
                            const ReportFont& rowFont, int border) {
  for (Cell& cell : cells)
    if (events.BeforeTableCell) events.BeforeTableCell(row, cell.column, cell.text);
  std::vector<std::vector<LaidLine>> laid;
  double height = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::vector<LaidLine> lines;
    // A column narrower than its padding, say 100 against 120, would give a negative width; at
    // least 1 twip is kept.
    const double width = std::max(1.0, columns[i].width - 2 * kCellPadX);
    for (const ReportParagraph& p : reportParagraphs(cells[i].text, rowFont, cells[i].alignment)) {
      std::vector<LaidLine> l = layoutParagraph(p, width, rowFont);
      lines.insert(lines.end(), l.begin(), l.end());
    }
    double h = 0;
    for (const LaidLine& line : lines) h += line.height;
    height = std::max(height, h);
    laid.push_back(std::move(lines));
  }
  height += 2 * kCellPadY;
  if (y_ + height > bodyBottom() && y_ > bodyTop_) {
    // Must run before the break, so that the closing line lands on the page that holds the rows
    // above it.
    closeTableSegment(columns, border);
    breakPage();
    // The repeated row is passed as a header, which keeps this call from repeating it again. It
    // goes to BeforeTableCell as row 0 each time.
    if (!header && repeatHeader_) addRow(columns, *repeatHeader_, 0, true, repeatFont_, border);
  }
  ReportPage& page = pages_.back();
  const double left = page.setup.marginLeft;
  double x = left;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].background.isValid()) page.fills.push_back(ReportFill{QRectF(x, y_, columns[i].width, height), cells[i].background});
    double y = y_ + kCellPadY;
    for (const LaidLine& line : laid[i]) {
      for (const LaidPiece& piece : line.pieces) page.texts.push_back(ReportText{QPointF(x + kCellPadX + piece.x, y + line.ascent), piece.text, piece.font});
      y += line.height;
    }
    x += columns[i].width;
  }
  // Borders 3, 6 and 7 get one line on top per page segment. With 7 each row adds its vertical
  // lines and its bottom line, so three rows of two columns make 1 + 3 * 4 = 13 lines. With 3 and
  // 6 closeTableSegment draws the bottom line.
  const bool framed = border == 3 || border == 6 || border == 7;
  if (framed && !segmentOpen_) page.lines.push_back(QLineF(left, y_, x, y_));
  segmentOpen_ = segmentOpen_ || framed;
  if (border == 7) {
    double edge = left;
    page.lines.push_back(QLineF(edge, y_, edge, y_ + height));
    for (const ReportColumn& column : columns) {
      edge += column.width;
      page.lines.push_back(QLineF(edge, y_, edge, y_ + height));
    }
    page.lines.push_back(QLineF(left, y_ + height, x, y_ + height));
  }
  y_ += height;
  // Borders -1 and 10 draw just a line below the header row, on each page where the header is
  // repeated too.
  if (header && (border == -1 || border == 10)) page.lines.push_back(QLineF(left, y_, x, y_));
}

void ReportDocument::closeTableSegment(const std::vector<ReportColumn>& columns, int border) {
  // Border 7 is left out because each of its rows has already drawn its bottom line. Clearing
  // segmentOpen_ keeps a second call from drawing the line twice.
  if ((border != 3 && border != 6) || !segmentOpen_ || pages_.empty()) return;
  ReportPage& page = pages_.back();
  double right = page.setup.marginLeft;
  for (const ReportColumn& column : columns) right += column.width;
  page.lines.push_back(QLineF(page.setup.marginLeft, y_, right, y_));
  segmentOpen_ = false;
}

// Needs a started page, whose set-up gives the printable width, so callers run ensurePage first.
// The widths then hold for the whole table, even if a later page has another set-up.
std::vector<ReportColumn> ReportDocument::tableColumns(const QString& format) const {
  std::vector<ReportColumn> columns = ParseColumnFormat(format);
  // Columns without a width share what the others leave of the printable width.
  const ReportPageSetup& s = pages_.back().setup;
  const double printable = s.paperTwips().width() - s.marginLeft - s.marginRight;
  double given = 0;
  int open = 0;
  for (const ReportColumn& c : columns) {
    given += c.width;
    if (c.width == 0) ++open;
  }
  if (open > 0)
    for (ReportColumn& c : columns)
      if (c.width == 0) c.width = static_cast<std::int32_t>(std::clamp((printable - given) / open, 0.0, 1e9));
  return columns;
}

void ReportDocument::AddTable(const QString& format, const QString& header, const QStringList& rows) {
  std::vector<QStringList> cells;
  cells.reserve(static_cast<std::size_t>(rows.size()));
  for (const QString& line : rows) cells.push_back(line.split(QLatin1Char('|')));
  // Splitting an empty string yields one empty text, which would print as a blank header row; an
  // empty list means no header.
  AddTable(format, header.isEmpty() ? QStringList() : header.split(QLatin1Char('|')), cells);
}

namespace {

// Makes exactly one cell per column: missing texts become empty, surplus ones are dropped. addRow
// relies on this when it indexes columns by cell.
template <typename Cell>
std::vector<Cell> cellsOf(const std::vector<ReportColumn>& columns, const QStringList& texts) {
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < columns.size(); ++i)
    cells.push_back(Cell{static_cast<qsizetype>(i) < texts.size() ? texts[static_cast<qsizetype>(i)] : QString(),
                         static_cast<int>(i), columns[i].alignment, QColor()});
  return cells;
}

}  // namespace

// Draws at once, unlike StartTable. The header is row 0 for the cell event and the first data row
// 1; without a header the data starts at 0.
void ReportDocument::AddTable(const QString& format, const QStringList& header, const std::vector<QStringList>& rows) {
  ensurePage();
  const std::vector<ReportColumn> columns = tableColumns(format);
  int row = 0;
  repeatHeader_.reset();
  // Kept with the header, so that repeats on later pages look like the first one.
  repeatFont_ = font;
  if (!header.isEmpty()) {
    repeatHeader_ = cellsOf<Cell>(columns, header);
    addRow(columns, *repeatHeader_, row++, true, font);
  }
  for (const QStringList& line : rows) addRow(columns, cellsOf<Cell>(columns, line), row++, false, font);
  repeatHeader_.reset();
}

// Writes out a table still waiting, then only remembers the new one. The border is taken now, but
// the page and column widths only in EndTable, so other output given in between comes before the
// table.
void ReportDocument::StartTable(const QString& format, const QStringList& header) {
  if (table_) EndTable();
  table_ = PendingTable{format, header, false, TableBorder, {}};
}

void ReportDocument::AddTableRow(const QStringList& cells) {
  // The current font is stored with the row, so rows of one table can differ.
  if (table_) table_->rows.push_back(PendingRow{cells, font});
}

void ReportDocument::SetTableHeaderBold(bool bold) {
  if (table_) table_->headerBold = bold;
}

void ReportDocument::EndTable() {
  if (!table_) return;
  const PendingTable table = std::move(*table_);
  // Emptied before any output: ensurePage may run StartDoc or event handlers, and a nested
  // EndTable must not find the same table again.
  table_.reset();
  ensurePage();
  const std::vector<ReportColumn> columns = tableColumns(table.format);
  ReportFont headerFont = font;
  headerFont.bold = headerFont.bold || table.headerBold;
  segmentOpen_ = false;
  int row = 0;
  repeatHeader_.reset();
  repeatFont_ = headerFont;
  // Empty texts at the end are cut off, and cellsOf fills them in again. A header with nothing but
  // empty texts thus disappears and prints no blank row.
  QStringList header = table.header;
  while (!header.isEmpty() && header.back().isEmpty()) header.removeLast();
  if (!header.isEmpty()) {
    repeatHeader_ = cellsOf<Cell>(columns, header);
    addRow(columns, *repeatHeader_, row++, true, headerFont, table.border);
  }
  for (const PendingRow& line : table.rows) addRow(columns, cellsOf<Cell>(columns, line.cells), row++, false, line.font, table.border);
  closeTableSegment(columns, table.border);
  repeatHeader_.reset();
  segmentOpen_ = false;
}

// Prints a Qt item model straight away. Columns without a positive width and rows marked hidden
// are left out; columns or rows beyond the end of those lists count as without width and as shown.
void ReportDocument::AddTable(const ReportModelTable& table) {
  if (!table.model) return;
  ensurePage();
  const QAbstractItemModel& m = *table.model;
  std::vector<ReportColumn> columns;
  std::vector<int> shown;
  for (int c = 0; c < m.columnCount(); ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    if (i >= table.columnWidths.size() || table.columnWidths[i] <= 0) continue;
    columns.push_back(ReportColumn{table.columnWidths[i], Qt::AlignLeft});
    shown.push_back(c);
  }
  if (columns.empty()) return;
  auto color = [](const QVariant& v) {
    if (v.canConvert<QBrush>() && v.value<QBrush>().style() != Qt::NoBrush) return v.value<QBrush>().color();
    return v.canConvert<QColor>() ? v.value<QColor>() : QColor();
  };
  int row = 0;
  repeatHeader_.reset();
  repeatFont_ = font;
  if (table.header) {
    std::vector<Cell> cells;
    for (int c : shown) {
      const QVariant a = m.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
      // The cell keeps the model's column number, not its place among the printed ones. Row
      // numbers instead count printed rows: with a header and the first model row hidden, the
      // second model row is row 1.
      cells.push_back(Cell{m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), c,
                           a.isValid() ? horizontal(Qt::Alignment(a.toInt())) : Qt::AlignLeft, QColor()});
    }
    repeatHeader_ = cells;
    addRow(columns, cells, row++, true, font);
  }
  for (int r = 0; r < m.rowCount(); ++r) {
    if (static_cast<std::size_t>(r) < table.hiddenRows.size() && table.hiddenRows[static_cast<std::size_t>(r)]) continue;
    std::vector<Cell> cells;
    for (int c : shown) {
      const QModelIndex index = m.index(r, c);
      const QVariant a = m.data(index, Qt::TextAlignmentRole);
      const QVariant b = m.data(index, Qt::BackgroundRole);
      cells.push_back(Cell{m.data(index, Qt::DisplayRole).toString(), c, a.isValid() ? horizontal(Qt::Alignment(a.toInt())) : Qt::AlignLeft,
                           b.isValid() ? color(b) : QColor()});
    }
    addRow(columns, cells, row++, false, font);
  }
  repeatHeader_.reset();
}

// Places text by its top left corner in millimetres from the paper's edge, regardless of margins,
// and does not move y_. At 1440 dpi one pixel is one twip, so the ascent that leads down to the
// baseline is already in twips.
void ReportDocument::TextAt(double xMm, double yMm, const QString& text) {
  ensurePage();
  const double ascent = QFontMetricsF(reportFont(font, 1440)).ascent();
  pages_.back().texts.push_back(ReportText{QPointF(xMm * kTwipsPerMm, yMm * kTwipsPerMm + ascent), text, font});
}

void ReportDocument::DrawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) {
  ensurePage();
  pages_.back().rules.push_back(
      ReportRule{QLineF(x1Mm * kTwipsPerMm, y1Mm * kTwipsPerMm, x2Mm * kTwipsPerMm, y2Mm * kTwipsPerMm), std::max(0.0, PenWidth)});
}

void ReportDocument::DrawPicture(const QImage& picture, double xMm, double yMm, double widthMm, double heightMm) {
  // Checked before ensurePage, so an empty picture does not begin a page.
  if (picture.isNull() || widthMm <= 0 || heightMm <= 0) return;
  ensurePage();
  pages_.back().pictures.push_back(
      ReportPicture{QRectF(xMm * kTwipsPerMm, yMm * kTwipsPerMm, widthMm * kTwipsPerMm, heightMm * kTwipsPerMm), picture});
}

// Pages count from 0, and a page out of range gives an empty list. The texts come in the order
// they were laid out, one entry per piece rather than per line.
QStringList ReportDocument::pageTexts(std::int32_t page) const {
  QStringList texts;
  if (page < 0 || page >= PageCount()) return texts;
  for (const ReportText& t : pages_[static_cast<std::size_t>(page)].texts) texts << t.text;
  return texts;
}

// Paints back to front: fills, table lines, rules, pictures, then texts, so nothing covers the
// text. At 600 dpi 1440 twips become 600 pixels, shifted by `origin`.
void ReportDocument::paintPage(QPainter& painter, std::int32_t n, double dpi, QPointF origin) const {
  if (n < 0 || n >= PageCount()) return;
  const ReportPage& page = pages_[static_cast<std::size_t>(n)];
  const double scale = dpi / 1440;
  auto at = [&](QPointF twips) { return QPointF(twips.x() * scale + origin.x(), twips.y() * scale + origin.y()); };
  painter.save();
  // What runs beyond the paper (a negative margin) is cut at its edge.
  const QSizeF paper = page.setup.paperTwips();
  painter.setClipRect(QRectF(at(QPointF(0, 0)), at(QPointF(paper.width(), paper.height()))));
  for (const ReportFill& fill : page.fills) painter.fillRect(QRectF(at(fill.rect.topLeft()), at(fill.rect.bottomRight())), fill.color);
  // A table line is 10 twips wide, about 4 pixels at 600 dpi; at 96 dpi it would be 0.67, so at
  // least one pixel is drawn.
  painter.setPen(QPen(Qt::black, std::max(1.0, kRuleWidth * scale)));
  for (const QLineF& line : page.lines) painter.drawLine(at(line.p1()), at(line.p2()));
  for (const ReportRule& rule : page.rules) {
    painter.setPen(QPen(Qt::black, std::max(1.0, rule.penWidth * scale)));
    painter.drawLine(at(rule.line.p1()), at(rule.line.p2()));
  }
  for (const ReportPicture& picture : page.pictures)
    painter.drawImage(QRectF(at(picture.box.topLeft()), at(picture.box.bottomRight())), picture.image);
  // Builds each font once per page. The colour is not in the key, because the pen carries it.
  std::map<std::tuple<QString, double, bool, bool, bool>, QFont> fonts;
  for (const ReportText& text : page.texts) {
    const auto key = std::make_tuple(text.font.name, text.font.size, text.font.bold, text.font.italic, text.font.underline);
    auto found = fonts.find(key);
    if (found == fonts.end()) found = fonts.emplace(key, reportFont(text.font, dpi)).first;
    painter.setFont(found->second);
    painter.setPen(text.font.color.isValid() ? text.font.color : QColor(Qt::black));
    painter.drawText(at(text.baseline), text.text);
  }
  painter.restore();
}

void ReportDocument::paint(QPrinter& printer) const {
  // Page coordinates start at the paper's edge, not at the printable area, so the printer must do
  // the same.
  printer.setFullPage(true);
  auto layoutOf = [](const ReportPageSetup& s) {
    const QPageSize size(QPageSize::id(static_cast<int>(s.paperSize)));
    return QPageLayout(size.isValid() ? size : QPageSize(QPageSize::A4),
                       s.orientation == ReportOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
  };
  if (pages_.empty()) return;
  printer.setPageLayout(layoutOf(pages_.front().setup));
  QPainter painter;
  if (!painter.begin(&printer)) return;
  for (std::int32_t n = 0; n < PageCount(); ++n) {
    if (n > 0) {
      // The layout has to be set before newPage, as it takes effect with the page begun next.
      printer.setPageLayout(layoutOf(pages_[static_cast<std::size_t>(n)].setup));
      printer.newPage();
    }
    paintPage(painter, n, printer.resolution(), QPointF());
  }
  painter.end();
}

// Returns nullopt when all went well or there was nothing to print, an empty string when printing
// stopped with nothing to tell, and otherwise a message for the user.
std::optional<QString> ReportDocument::print(platform::Printer& printer) const {
  if (pages_.empty()) return std::nullopt;
  try {
    // Bin and copies are set only when this call begins the job; a job already open keeps its own.
    if (!printer.documentOpen()) {
      printer.setPaperBin(PaperBin);
      printer.setCopies(std::max<std::int16_t>(1, Copies));
    }
    for (std::int32_t n = 0; n < PageCount(); ++n) {
      const ReportPageSetup& s = pages_[static_cast<std::size_t>(n)].setup;
      // A job that holds a drawn page (a form page of a PDF or duplex run) keeps it: the
      // print-out begins on the next page.
      if (n > 0 || printer.pageDrawn()) printer.NewPage();
      printer.setPaperSize(s.paperSize);
      printer.setOrientation(s.orientation == ReportOrientation::Landscape ? 2 : 1);
      QPainter* painter = printer.painter();
      if (!painter) {
        // The PDF printer begins no document when its save dialog was cancelled, and says
        // itself why when it could not begin one: nothing more to tell.
        if (printer.DeviceName() == platform::kPdfPrinterName) return QString();
        return QStringLiteral("%1: the document could not be started.").arg(printer.DeviceName());
      }
      const double dpi = printer.capability(platform::DeviceCap::LogPixelsX);
      // A printer's device origin lies at the corner of its printable area. With an offset of 100
      // pixels the paper's edge is at -100, so the shift keeps positions measured from the paper.
      const QPointF origin(-printer.capability(platform::DeviceCap::PhysicalOffsetX), -printer.capability(platform::DeviceCap::PhysicalOffsetY));
      paintPage(*painter, n, dpi, origin);
    }
  } catch (const platform::PrinterError& error) {
    // Drops the job, including pages drawn before the error.
    printer.KillDoc();
    return QStringLiteral("%1: %2 (%3)").arg(printer.DeviceName(), QString::fromUtf8(error.what())).arg(error.number);
  }
  if (!printer.EndDoc()) return QString();
  return std::nullopt;
}

}  // namespace printing
