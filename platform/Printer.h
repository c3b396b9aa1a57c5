#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QPainter;
class QPaintDevice;

// The program's one current printer, addressed in millimetres from the corner of the
// printable area. A document begins at its first output and a page at its first output after
// NewPage, so paper and orientation set before that apply to it. Device name, duplex, copies,
// bin, colour and the output go with the document when it begins.
namespace platform {

// A printer operation that failed, with its error number (380: a value the printer refuses).
struct PrinterError : std::runtime_error {
  PrinterError(int number, const QString& description);
  int number;
};

// Paper codes of the printer object.
enum PaperCode : std::int16_t { PaperLetter = 1, PaperLegal = 5, PaperA3 = 8, PaperA4 = 9 };

enum class DeviceCap { HorzSize, VertSize, LogPixelsX, LogPixelsY, PhysicalOffsetX, PhysicalOffsetY, PhysicalWidth, PhysicalHeight };

// A paper feed of a printer: its bin number and name (at most 24 characters).
struct PaperBin {
  std::int16_t number = 0;
  QString name;
};

// What a document is printed with, fixed when it begins.
struct JobSettings {
  QString deviceName;
  std::int16_t paperSize = PaperA4;
  std::int16_t orientation = 1;
  std::int16_t duplex = 1;
  std::int16_t colorMode = 2;
  std::int16_t paperBin = 0;
  std::int16_t copies = 1;
};

// Sheet size and unprintable border of one paper and orientation, in millimetres.
struct PageGeometry {
  double widthMm = 210;
  double heightMm = 297;
  double leftMm = 5;
  double topMm = 5;
  double rightMm = 5;
  double bottomMm = 5;
};

// The paper size in millimetres of a paper code, portrait; nothing for an unknown code.
std::optional<QSizeF> paperMillimetres(std::int16_t paperSize);

class Printer {
 public:
  explicit Printer(QString deviceName);
  virtual ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  const QString& DeviceName() const { return settings_.deviceName; }

  std::int16_t PaperSize() const { return settings_.paperSize; }
  void setPaperSize(std::int16_t paper);  // 380 when the printer has no such paper
  std::int16_t Orientation() const { return settings_.orientation; }
  void setOrientation(std::int16_t orientation);
  std::int16_t Duplex() const { return settings_.duplex; }
  void setDuplex(std::int16_t duplex);  // 380 when the printer cannot
  std::int16_t ColorMode() const { return settings_.colorMode; }
  void setColorMode(std::int16_t mode);
  std::int16_t PaperBin() const { return settings_.paperBin; }
  void setPaperBin(std::int16_t bin);
  std::int16_t Copies() const { return settings_.copies; }
  void setCopies(std::int16_t copies);
  std::int16_t ScaleMode() const { return scaleMode_; }
  void setScaleMode(std::int16_t mode) { scaleMode_ = mode; }
  std::int16_t DrawStyle() const { return drawStyle_; }
  void setDrawStyle(std::int16_t style) { drawStyle_ = style; }

  double CurrentX = 0;
  double CurrentY = 0;

  QString FontName() const { return fontName_; }
  void setFontName(const QString& name) { fontName_ = name; }
  double FontSize() const { return fontSize_; }
  void setFontSize(double points) { fontSize_ = points; }
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold) { fontBold_ = bold; }
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool italic) { fontItalic_ = italic; }
  // The printer's font as drawn, its face mapped to an installed one.
  QFont font() const;

  // One line of text with its top-left at the current position; then the position moves to
  // the start of the next line.
  void Print(const QString& line);
  double TextWidth(const QString& text) const;
  // Whether the text, set in the current font from x on (mm), ends before `limit`: answered
  // from the font's widest glyph when every character is one of the font's own Latin-1
  // glyphs and that bound already fits, else measured.
  bool TextEndsBefore(const QString& text, double x, double limit) const;
  double TextHeight(const QString& text) const;
  void Line(double x1, double y1, double x2, double y2);
  // A picture with its top-left at (x, y); without a size in its own size at the printer's
  // resolution.
  void PaintPicture(const QImage& picture, double x, double y, std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt);
  // Text with its top-left at a device pixel, turned counter-clockwise by tenths of a degree.
  void TextAt(QPointF pixel, std::int32_t escapement, const QString& text);

  // The page's painter in device pixels from the corner of the printable area; begins the
  // document or the page when needed. Nothing when the document could not begin.
  QPainter* painter();
  void NewPage();
  // Ends the document; false when it failed (the printer has said why).
  bool EndDoc();
  void KillDoc();
  bool documentOpen() const { return open_; }
  // Whether the open document's current page has output; a print-out that begins then starts
  // on a page of its own.
  bool pageDrawn() const { return open_ && !pagePending_; }

  // The device capability of the current paper and orientation.
  std::int32_t capability(DeviceCap cap) const;
  // A handle of the device; 0 when the printer has none.
  virtual std::intptr_t hDC() const { return 1; }
  // Prints pages first to last of a finished PDF file, copies times; nothing when the job was
  // handed over, else why not. A printer without a queue cannot take a file.
  virtual std::optional<QString> printPdfFile(const QString& path, int firstPage, int lastPage, int copies);

  // What the printer offers.
  virtual std::vector<platform::PaperBin> bins() const { return {}; }
  virtual bool hasPaper(std::int16_t paper) const;
  virtual bool hasDuplex(std::int16_t duplex) const;

 protected:
  virtual PageGeometry geometry(std::int16_t paper, std::int16_t orientation) const;
  virtual double resolution() const { return 600; }
  // Opens the document on the device and gives its paint device; nothing when it cannot.
  virtual QPaintDevice* beginDocument(const JobSettings& job, const PageGeometry& page) = 0;
  // A painter the device keeps active across documents, asked for after beginDocument; with
  // nothing the printer paints the document with a painter of its own.
  virtual QPainter* keptPainter() { return nullptr; }
  // Applies the next page's geometry before the page begins.
  virtual void beginPage(const PageGeometry& page) = 0;
  virtual bool finishDocument() = 0;
  virtual void abortDocument() = 0;

 private:
  double toPixels(double mm) const { return mm * resolution() / 25.4; }
  void closePainter();

  // The font with its metrics, built again only when face, size, style or resolution change.
  struct BuiltFont {
    QString name;
    double size;
    bool bold;
    bool italic;
    double resolution;
    QFont font;
    QFontMetricsF metrics;
    // Whether the font has its own glyph for each Latin-1 character from blank on: 1 yes, 0 no,
    // -1 not yet asked.
    mutable std::array<std::int8_t, 0x100 - 0x20> ownGlyph;
  };
  const BuiltFont& builtFont() const;
  // The painter set to draw text in the current font, in black.
  void textState(QPainter& p);

  JobSettings settings_;
  std::int16_t scaleMode_ = 1;
  std::int16_t drawStyle_ = 0;
  QString fontName_ = QStringLiteral("Arial");
  double fontSize_ = 10;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  bool open_ = false;
  bool pagePending_ = false;
  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  mutable std::optional<BuiltFont> builtFont_;
};

// The current printer; a PDF printer until start-up chooses one.
Printer& currentPrinter();
void setCurrentPrinter(std::unique_ptr<Printer> printer);

// The installed printers by name, and making one of them the current printer.
class PrinterCollection {
 public:
  virtual ~PrinterCollection() = default;
  virtual std::vector<QString> names() const = 0;
  virtual QString defaultName() const = 0;
  virtual std::unique_ptr<Printer> open(const QString& name) const = 0;
};

const PrinterCollection& printers();
std::unique_ptr<PrinterCollection> setPrinters(std::unique_ptr<PrinterCollection> collection);

}  // namespace platform
