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

struct PageOutline {
  QString pageCode;  // "GHA"
  QString caption;
  QString caption2;
  std::int32_t width = 0;  // millimetres
  std::int32_t height = 0;
  std::int16_t anzVA = -1;  // highest index of each kind, -1 none
  std::int16_t anzVN = -1;
  std::int16_t anzVR = -1;
  // Fields ("A006", "N049") beside which the page window draws an icon: an options icon at the
  // left, a link button at the right.
  std::set<QString> iconLeft;
  std::set<QString> iconRight;
  // Pictures in a band below the title, the first at the left margin, the others from the right.
  std::vector<Placeholder> pictures;
  // The captions of fields ("N012" → "Bénéfice imposable"), from the canton's table.
  std::map<QString, QString> captions;
};

struct LayoutResult {
  QByteArray source;     // the readable page source
  QByteArray positions;  // the readable position file: where each value goes when printed
  QString error;      // why the fields do not fit; source is empty then
};

// Title lines at the top, the band of the pictures, then the fields column by column: every VA, then every VN, then
// every VR, each with its code as label; VA and VN fields are chained in that order. A field
// with an icon is narrowed on that side so that the icon covers neither its label nor a
// neighbour. In a column with captions the labels take up to half of the column: the caption
// (cut with "…" where it does not fit) and the code small beside it. A caption of a field
// the page does not have is an error.
LayoutResult plainLayout(const PageOutline& page);

}  // namespace gelayouts
