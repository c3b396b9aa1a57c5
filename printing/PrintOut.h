#pragma once

#include <QString>

namespace printing {

// One value to print at a position on the sheet, in millimetres.
struct PrintOutArgs {
  double X = 0;
  double Y = 0;
  QString SizeText;  // number layout "w" or "w.d"; "0" prints the text as it is
  QString Text1;
  QString Text2;     // the test label
  bool UseText2 = false;
  double RandLinks = 0;
  double RandOben = 0;
  double MaxX = 0;   // printable width and height
  double MaxY = 0;
  QString Format;    // comb mask; empty for none
  double OffsetX = 0;
  double OffsetY = 0;
  double SheetA = 0;
  double SheetB = 0;
  bool NoCheck = false;
};

// Formats the value to its layout, right-aligns it, applies margins, offsets and the print
// scale, turns the position for turned pages, warns about values outside the printable area
// and writes the text at the angle of the page onto the current printer.
void PrintOut(const PrintOutArgs& args);

// " " when the value's digits fit into every second cell of the layout, else "".
QString PadForWidth(QString value, const QString& sizeText);

}  // namespace printing
