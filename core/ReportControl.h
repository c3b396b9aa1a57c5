#pragma once

#include <QString>

// The report window's document as a canton layer draws into it at the foot of a printed
// schedule page: texts, lines and pictures at a place in millimetres from the paper's corner,
// in the document's current font size and weight and, for lines, its pen width (twips).
// Such output leaves the flow of the page's paragraphs and tables where it is.
namespace core {

class ReportControl {
 public:
  virtual ~ReportControl() = default;

  virtual double FontSize() const = 0;
  virtual void setFontSize(double points) = 0;
  virtual bool FontBold() const = 0;
  virtual void setFontBold(bool bold) = 0;
  virtual double PenWidth() const = 0;
  virtual void setPenWidth(double twips) = 0;

  // The text with its top at y.
  virtual void TextAt(double xMm, double yMm, const QString& text) = 0;
  virtual void DrawLine(double x1Mm, double y1Mm, double x2Mm, double y2Mm) = 0;
  // The picture file into the box; a file that cannot be read draws nothing.
  virtual void DrawPicture(const QString& path, double xMm, double yMm, double widthMm, double heightMm) = 0;
};

}  // namespace core
