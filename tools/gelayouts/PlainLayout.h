#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

// The plain layout of a page: its title and one labelled input field per value index.
namespace gelayouts {

// A picture that the page's calculation fills: its file name and size in millimetres.
struct Placeholder {
  QString file;
  double width = 0;
  double height = 0;
};

// A place on the page (mm) that the print run fills: no field row crosses it.
struct Area {
  double x = 0;
  double y = 0;
  double x2 = 0;
  double y2 = 0;
};

struct PageOutline {
  QString pageCode;  // "GHA"
  QString caption;
  QString caption2;
  std::int32_t width = 0;  // millimetres
  std::int32_t height = 0;
  std::int16_t anzVA = -1;  // highest index of each kind, -1 none
  std::int16_t anzVN = -1;
  std::int16_t anzVR = -1;
  // Fields ("A006") left of which the page window draws an options icon.
  std::set<QString> iconLeft;
  // Text fields with a check-box directive, drawn as a square box.
  std::set<QString> checkBoxes;
  // Pictures in a band below the title, the first at the left margin, the others from the right.
  std::vector<Placeholder> pictures;
  // The captions of fields ("N012" → "Bénéfice imposable"), from the canton's table.
  std::map<QString, QString> captions;
  // Where the print run sets its barcode symbols or foot line.
  std::vector<Area> reserved;
  // Fields with a link to another page or a schedule, whose icon the page window sets right of
  // the field, past the room of its context button.
  std::set<QString> linkRight;
};

struct LayoutResult {
  QByteArray source;     // the readable page source
  QByteArray positions;  // the readable position file: where each value goes when printed
  QString error;      // why the fields do not fit; source is empty then
};

// Title lines at the top, the band of the pictures, then the fields column by column, in as
// few columns as hold them in the rows that no reserved area crosses: every VA, then every VN,
// then every VR, each with its code as label; VA and VN fields are chained in that order. A
// page whose fields do not fit takes rows that touch, and only its columns with an options
// icon keep the icon's room. Every
// field leaves the room of its context button or list arrow at its right, a field with an
// options icon at its left is narrowed there, so that no icon covers a label or a neighbour;
// the right margin stays free for the link buttons. In a column with captions the labels take
// up to half of the column: the caption (cut with "…" where it does not fit) and the code small
// beside it, in two smaller lines where one does not hold it. A field with a link icon leaves
// the icon's room at its right too. A field whose caption marks it as not offered for input
// keeps its place, hidden and without label. A caption of a field the page does not have is
// an error.
LayoutResult plainLayout(const PageOutline& page);

}  // namespace gelayouts
