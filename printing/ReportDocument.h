#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QPainter;
class QPrinter;

namespace platform {
class Printer;
}

// The report engine of the report window: a document of pages laid out in twips (1/1440
// inch) from the paper's top-left corner, with header and footer lines, wrapped paragraphs
// and tables, painted afterwards onto any paged device at that device's resolution.
namespace printing {

struct ReportFont {
  QString name = QStringLiteral("Arial");
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor color = QColor();  // invalid: black

  bool operator==(const ReportFont&) const = default;
};

enum class ReportOrientation : std::int16_t { Portrait = 0, Landscape = 1 };

// What a page is laid out on. A page keeps the set-up it started with.
struct ReportPageSetup {
  std::int16_t paperSize = 9;  // Windows paper code: 9 A4, 8 A3, 5 Legal
  ReportOrientation orientation = ReportOrientation::Portrait;
  std::int32_t marginLeft = 1440;
  std::int32_t marginRight = 1440;
  std::int32_t marginTop = 1440;
  std::int32_t marginBottom = 1440;
  // From the paper's edge to the header's top and to the footer's bottom; 0: the header and
  // the footer sit in the middle of their margins.
  std::int32_t headerFooterDistance = 0;

  // The paper's size in twips in this orientation.
  QSizeF paperTwips() const;
};

// One piece of text at its baseline, in twips.
struct ReportText {
  QPointF baseline;
  QString text;
  ReportFont font;
};

struct ReportFill {
  QRectF rect;
  QColor color;
};

// A line placed on the page, drawn with its pen width in twips (0: the thinnest line).
struct ReportRule {
  QLineF line;
  double penWidth = 0;
};

// A picture placed into a box on the page, in twips.
struct ReportPicture {
  QRectF box;
  QImage image;
};

struct ReportPage {
  ReportPageSetup setup;
  std::vector<ReportFill> fills;
  std::vector<QLineF> lines;
  std::vector<ReportText> texts;
  std::vector<ReportRule> rules;
  std::vector<ReportPicture> pictures;
};

// A column of a table: its width in twips and its alignment.
struct ReportColumn {
  std::int32_t width = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// A column format: "|"-separated columns, each with the alignment marks "<", "^", ">" and a
// width in twips ("+4000|>+1500"); other marks are read and ignored.
std::vector<ReportColumn> ParseColumnFormat(const QString& format);

// The left, centre and right sections of a header or footer, split at "|"; in rich text only
// at a "|" outside its groups and not escaped.
QStringList headerFooterSections(const QString& text, bool rich);

// The events of a document, fired as it is built: per page new page, before header, after
// header, before footer, after footer; and before each table cell with its text, which the
// handler may change.
struct ReportEvents {
  std::function<void()> NewPage;
  std::function<void()> BeforeHeader;
  std::function<void()> AfterHeader;
  std::function<void()> BeforeFooter;
  std::function<void()> AfterFooter;
  std::function<void(int row, int column, QString& text)> BeforeTableCell;
};

// A table of a model: the widths in twips per model column (missing or 0: the column is left
// out), the rows left out, and whether the horizontal header is printed as the first row.
struct ReportModelTable {
  const QAbstractItemModel* model = nullptr;
  std::vector<std::int32_t> columnWidths;
  std::vector<bool> hiddenRows;
  bool header = false;
};

class ReportDocument {
 public:
  // Page set-up, taking effect from the next page.
  ReportPageSetup setup;
  // The printing job: bin, copies and the printer's name.
  std::int16_t PaperBin = 0;
  std::int16_t Copies = 1;
  QString Device;
  std::int16_t Zoom = 100;  // percent of the preview

  ReportFont font;
  ReportFont headerFont{QStringLiteral("Arial"), 10, false, false};
  // The footer takes the header font only while this is on; otherwise the body font.
  bool FooterUsesHeaderFont = false;
  // Left, centre and right part split at "|" (in rich text only outside its groups), "%d"
  // the page number; rich text when it starts with "{".
  QString Header;
  QString Footer;
  // Rich header and footer: the text is split at every "|" first and each part is read as a
  // fragment of rich text ("{\b …}", "{\par }"), whatever it starts with.
  bool RichHeaderFooter = false;
  // When set, the footer of each page is this text, taken as the page's footer is drawn.
  std::function<QString()> PageFooter;

  ReportEvents events;

  // The first page begins at the first output, so header, footer and set-up given after the
  // start apply to it.
  void StartDoc();
  void EndDoc();
  bool documentOpen() const { return open_; }
  // Ends the page; the next one begins at its first output (or at the end of the document).
  void NewPage();
  // One paragraph of plain or rich text wrapped at the margins; an empty text is an empty
  // line.
  void Paragraph(const QString& text);
  // A table of a column format with a header row (none when empty) and body rows, cells
  // split at "|".
  void AddTable(const QString& format, const QString& header, const QStringList& rows);
  // The same with the cells given one by one, so that a "|" inside a cell stays text.
  void AddTable(const QString& format, const QStringList& header, const std::vector<QStringList>& rows);
  void AddTable(const ReportModelTable& table);

  // A table built row by row: started with its column format ("<w1|<w2;") and header cells,
  // filled with rows, each keeping the body font it was added with, and laid out when it
  // ends, so that a header made bold before the end prints bold. Border 7 draws every cell
  // line, 3 (and 6) a line above and below the table on each page it covers, 10 a line under
  // the header row only, 0 none.
  std::int16_t TableBorder = 0;
  void StartTable(const QString& format, const QStringList& header);
  void AddTableRow(const QStringList& cells);
  void SetTableHeaderBold(bool bold);
  void EndTable();
  bool tableOpen() const { return table_.has_value(); }

  // Output at a place on the current page, in millimetres from the paper's top-left corner;
  // the flow of paragraphs and tables stays where it is. A text has its top at y and takes
  // the body font; a line takes the pen width (twips).
  double PenWidth = 0;
  void TextAt(double xMm, double yMm, const QString& text);
  void DrawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm);
  void DrawPicture(const QImage& picture, double xMm, double yMm, double widthMm, double heightMm);

  std::int32_t PageCount() const { return static_cast<std::int32_t>(pages_.size()); }
  const std::vector<ReportPage>& pages() const { return pages_; }
  // The current page's page number (1 for the first).
  std::int32_t PageNumber() const { return PageCount(); }
  // The texts of page n (from 0) in drawing order, for tests and the text of a page.
  QStringList pageTexts(std::int32_t page) const;

  // Paints page n at the device resolution, the painter's origin at the paper's corner
  // shifted by `origin` device pixels.
  void paintPage(QPainter& painter, std::int32_t page, double dpi, QPointF origin) const;
  // Paints every page onto a printer for the preview, each page on its own paper.
  void paint(QPrinter& printer) const;
  // Prints every page through the printer object; why not when it failed (empty when the
  // printer has already told the user).
  std::optional<QString> print(platform::Printer& printer) const;

 private:
  struct Cell {
    QString text;
    int column = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor background;  // invalid: none
  };
  void ensurePage();
  void startPage();
  // A page full: the next one at once.
  void breakPage();
  void finishPage();
  void drawHeaderFooter(const QString& text, const ReportFont& font, bool header);
  double bodyBottom() const;
  // Lays out a row in its font; `border` as TableBorder, -1 for the line below the header of
  // the tables added at once.
  void addRow(const std::vector<ReportColumn>& columns, std::vector<Cell> cells, int row, bool header,
              const ReportFont& rowFont, int border = -1);
  std::vector<ReportColumn> tableColumns(const QString& format) const;
  // The closing line of a table with lines above and below, on the current page.
  void closeTableSegment(const std::vector<ReportColumn>& columns, int border);

  struct PendingRow {
    QStringList cells;
    ReportFont font;
  };
  struct PendingTable {
    QString format;
    QStringList header;
    bool headerBold = false;
    std::int16_t border = 0;
    std::vector<PendingRow> rows;
  };
  std::optional<PendingTable> table_;
  bool segmentOpen_ = false;  // a bordered table's part on this page has its top line

  std::vector<ReportPage> pages_;
  bool open_ = false;
  bool pageOpen_ = false;
  bool pagePending_ = false;  // a page break was asked for; the page starts at its first output
  double y_ = 0;
  double bodyTop_ = 0;
  // The header row of the table being added, repeated at the top of each further page.
  std::optional<std::vector<Cell>> repeatHeader_;
  ReportFont repeatFont_;
};

}  // namespace printing
