#include "PlainLayout.h"

#include "CaptionLabels.h"
#include "forms/FieldCaptions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gelayouts {
namespace {

constexpr double kMargin = 10;
constexpr double kFieldsTop = 28;
constexpr double kBottomMargin = 8;
constexpr double kBoxHeight = 4.5;  // the field font is 11 pt
constexpr double kPitch = 4.8;
// The link buttons stand at the page's right edge, as wide as a field is high and a tenth of
// that off the edge: the fields' columns end half a millimetre before them.
constexpr double kLinkRoom = 1.1 * kBoxHeight + 0.5;
constexpr double kLabelWidth = 7;
constexpr double kLabelGap = 0.5;
constexpr double kMinFieldWidth = 10;
// The room an icon beside a field takes: its width (the field's height) and a tenth more.
constexpr double kIconRoom = 1.1 * kBoxHeight;
// The room right of every field: the page window puts the current field's context button
// there (a tenth of the height off, as wide as high) or, for a field with a list, the list's
// arrow 5 mm wide; a field's options icon at the right stands in the button's place.
constexpr double kArrowRoom = 5;
// The room of a link icon right of the button's room: its width, a tenth of it before and a
// little air before the next column.
constexpr double kLinkIconRoom = 1.1 * kBoxHeight + 0.1;
// The room between the pictures, and between them and the first field row.
constexpr double kPictureGap = 3;
// The widest label of a column with captions, and the narrowest field beside one.
constexpr double kMaxCaptionRoom = 75;
constexpr double kMinCaptionField = 18;

QString code(QChar kind, int index) { return kind + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

struct Field {
  QChar kind;  // 'A', 'N', 'R'
  int index;
};

struct Slot {
  int column;
  double y;
};

bool crosses(const Area& area, double x, double y, double x2, double y2) {
  return area.x < x2 && x < area.x2 && area.y < y2 && y < area.y2;
}

// The row places of the columns, column by column, top to bottom, without those a reserved
// area crosses.
// The height of the field boxes, the distance from one row to the next, and whether only the
// columns that hold a field with an options icon keep the icon's room (else every column does
// once any field has one); and whether the pictures stand in the head, right of the titles,
// instead of in a band above the fields.
struct Rows {
  double box;
  double pitch;
  bool iconColumnsOnly;
  bool picturesInHead = false;
};

std::vector<Slot> placesOf(const PageOutline& page, double fieldsTop, int columns, const Rows& rows) {
  const double columnWidth = (page.width - kMargin - kLinkRoom) / columns;
  const double bottom = page.height - kBottomMargin;
  std::vector<Slot> places;
  for (int column = 0; column < columns; ++column) {
    const double x = kMargin + column * columnWidth;
    for (double y = fieldsTop; y + rows.box <= bottom + 1e-9; y += rows.pitch) {
      const bool free = std::none_of(page.reserved.begin(), page.reserved.end(),
                                     [&](const Area& area) { return crosses(area, x, y, x + columnWidth, y + rows.box); });
      if (free) places.push_back({column, y});
    }
  }
  return places;
}

LayoutResult layoutIn(const PageOutline& page, const Rows& rows) {
  std::vector<Field> fields;
  for (int i = 0; i <= page.anzVA; ++i) fields.push_back({QLatin1Char('A'), i});
  for (int i = 0; i <= page.anzVN; ++i) fields.push_back({QLatin1Char('N'), i});
  for (int i = 0; i <= page.anzVR; ++i) fields.push_back({QLatin1Char('R'), i});

  double band = 0;
  if (!rows.picturesInHead)
    for (const Placeholder& picture : page.pictures) band = std::max(band, picture.height + kPictureGap);
  const double fieldsTop = kFieldsTop + band;
  const auto captionOf = [&](const Field& field) {
    const auto it = page.captions.find(code(field.kind, field.index));
    return it == page.captions.end() || it->second == forms::FieldCaptions::kNotOffered ? QString() : it->second;
  };
  const auto offered = [&](const Field& field) {
    const auto it = page.captions.find(code(field.kind, field.index));
    return it == page.captions.end() || it->second != forms::FieldCaptions::kNotOffered;
  };
  for (const auto& entry : page.captions) {
    const QString& key = entry.first;
    const bool known = std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return code(f.kind, f.index) == key; });
    if (!known) return {{}, {}, QStringLiteral("%1: a caption for %2, which the page does not have").arg(page.pageCode, key)};
  }
  const auto tooMany = [&] {
    return LayoutResult{{}, {}, QStringLiteral("%1: %2 fields do not fit a page of %3 x %4 mm")
                                    .arg(page.pageCode)
                                    .arg(fields.size())
                                    .arg(page.width)
                                    .arg(page.height)};
  };
  // As few columns as hold every field in the places the reserved areas leave.
  int columns = 1;
  std::vector<Slot> places = placesOf(page, fieldsTop, columns, rows);
  while (places.size() < fields.size() && (page.width - kMargin - kLinkRoom) / (columns + 1) >= kLabelWidth + kLabelGap + kMinFieldWidth)
    places = placesOf(page, fieldsTop, ++columns, rows);
  if (places.size() < fields.size()) return tooMany();
  const double available = page.width - kMargin - kLinkRoom;
  const double columnWidth = available / columns;
  const double iconRoom = page.iconLeft.empty() ? 0 : kIconRoom;
  // The room of the options icons: in every column, or only in the columns that hold an icon,
  // which are that much wider than the others.
  std::vector<double> iconRooms(static_cast<std::size_t>(columns), iconRoom);
  std::vector<double> lefts(static_cast<std::size_t>(columns));
  std::vector<double> widths(static_cast<std::size_t>(columns), columnWidth);
  if (rows.iconColumnsOnly) {
    std::fill(iconRooms.begin(), iconRooms.end(), 0);
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (page.iconLeft.count(code(fields[i].kind, fields[i].index))) iconRooms[static_cast<std::size_t>(places[i].column)] = kIconRoom;
    double iconsTotal = 0;
    for (const double room : iconRooms) iconsTotal += room;
    double x = kMargin;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      widths[c] = (available - iconsTotal) / columns + iconRooms[c];
      lefts[c] = x;
      x += widths[c];
    }
  } else {
    for (std::size_t c = 0; c < lefts.size(); ++c) lefts[c] = kMargin + static_cast<double>(c) * columnWidth;
  }
  // The label width of each column: the code alone, or for captions up to half the column,
  // as long as the fields keep room for an amount.
  const double plainWidth = *std::min_element(widths.begin(), widths.end());
  const double captionRoom = std::max(kLabelWidth, std::min({(plainWidth - kLabelGap - kArrowRoom) / 2, kMaxCaptionRoom,
                                                             plainWidth - kLabelGap - kArrowRoom - kMinCaptionField}));
  std::vector<double> labelWidths(static_cast<std::size_t>(columns), kLabelWidth);
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!captionOf(fields[i]).isEmpty()) labelWidths[static_cast<std::size_t>(places[i].column)] = captionRoom;
  for (std::size_t c = 0; c < widths.size() && !fields.empty(); ++c)
    if (widths[c] - labelWidths[c] - kLabelGap - kArrowRoom - iconRooms[c] < kMinFieldWidth) return tooMany();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto c = static_cast<std::size_t>(places[i].column);
    const QString key = code(fields[i].kind, fields[i].index);
    const double iconLeft = page.iconLeft.count(key) ? kIconRoom : 0;
    if (page.linkRight.count(key) && widths[c] - labelWidths[c] - kLabelGap - kArrowRoom - kLinkIconRoom - iconLeft < kMinFieldWidth)
      return tooMany();
  }

  QStringList lines;
  lines << QStringLiteral("10|5|5|%1|%2|1|1|0|16777215|1|0").arg(page.width - 5).arg(page.height - 5);
  // In the head the pictures stand side by side from the right edge and the titles end before
  // them; in the band the first stands at the left, the others from the right.
  double headRight = page.width - kMargin;
  if (rows.picturesInHead)
    for (const Placeholder& picture : page.pictures) headRight -= picture.width + kPictureGap;
  lines << text(kMargin, 9, headRight, 16, 12, 1, page.caption, 700);
  if (!page.caption2.trimmed().isEmpty()) lines << text(kMargin, 17, headRight, 22, 9, 1, page.caption2, 400);
  lines << QStringLiteral("10|%1|24|%2|24|2|0|0|16777215|1|0").arg(mm(kMargin), mm(page.width - kMargin));
  double picturesRight = page.width - kMargin;
  for (std::size_t i = 0; i < page.pictures.size(); ++i) {
    const Placeholder& picture = page.pictures[i];
    const double x = i == 0 && !rows.picturesInHead ? kMargin : picturesRight - picture.width;
    if (i > 0 || rows.picturesInHead) picturesRight = x - kPictureGap;
    const double y = rows.picturesInHead ? 9 : kFieldsTop - 1;
    // A frame shows the place while the picture is still empty.
    lines << QStringLiteral("10|%1|%2|%3|%4|1|1|0|16777215|1|0").arg(mm(x), mm(y), mm(x + picture.width), mm(y + picture.height));
    lines << QStringLiteral("36|%1|%2|%3|%4|1|%5|1")
                 .arg(mm(x), mm(y), mm(x + picture.width), mm(y + picture.height), picture.file);
  }

  // The chain runs through the VA and VN fields offered for input; VR fields stand outside it.
  std::vector<int> chain;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].kind != QLatin1Char('R') && offered(fields[i])) chain.push_back(static_cast<int>(i));
  const QString none = QStringLiteral("one ");
  QStringList positions;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& field = fields[i];
    const int column = places[i].column;
    const double x = lefts[static_cast<std::size_t>(column)];
    const double y = places[i].y;
    const QString label = code(field.kind, field.index);
    const double labelWidth = labelWidths[static_cast<std::size_t>(column)];
    const bool shown = offered(field);
    if (shown) lines << labelRecords(x, y, x + labelWidth, y + rows.box, 7, label, captionOf(field));
    QString from = none;
    QString to = none;
    const auto at = std::find(chain.begin(), chain.end(), static_cast<int>(i));
    if (at != chain.end()) {
      if (at != chain.begin()) from = code(fields[*(at - 1)].kind, fields[*(at - 1)].index);
      if (at + 1 != chain.end()) to = code(fields[*(at + 1)].kind, fields[*(at + 1)].index);
    }
    const bool isText = field.kind == QLatin1Char('A');
    const double left = x + labelWidth + kLabelGap + (page.iconLeft.count(label) ? kIconRoom : 0);
    // A check box is a square; every other field runs to the room of its button, and of its
    // link icon beyond that.
    const double linkRoom = page.linkRight.count(label) ? kLinkIconRoom : 0;
    const double right = page.checkBoxes.count(label) ? left + rows.box
                                                      : x + widths[static_cast<std::size_t>(column)] - kArrowRoom - linkRoom;
    const int type = isText ? 80 : field.kind == QLatin1Char('N') ? 81 : 82;
    lines << QStringLiteral("%1|V%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|0|%12|||0")
                 .arg(type)
                 .arg(field.kind)
                 .arg(field.index, 3, 10, QLatin1Char('0'))
                 .arg(mm(left), mm(y), mm(right), mm(y + rows.box))
                 .arg(isText ? 0 : 2)
                 .arg(from, to, isText ? QStringLiteral("0") : QStringLiteral("12.2"), shown ? QStringLiteral("1") : QStringLiteral("0"));
    // Texts start inside the field's left edge, amounts in their layout end 1 mm before its
    // right edge; the corrections make the field's corner the free texts' reference.
    const double posX = isText ? left + 1 : right - 1 - 2.12 * 12;
    const double posY = y + 0.5;
    positions << QStringLiteral("V%1%2 %3 %4 %5 %6 %7 0 1")
                     .arg(field.kind)
                     .arg(field.index, 3, 10, QLatin1Char('0'))
                     .arg(mm(posX), mm(posY), mm(right - posX), mm(y + rows.box - posY))
                     .arg(isText ? QStringLiteral("0") : QStringLiteral("12.2"));
  }
  return {(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), (positions.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), {}};
}

}  // namespace

// A page whose fields do not fit the plain rows gets compact ones: the rows touch and only the
// columns with an options icon keep its room; if they do not fit either, its pictures move
// into the head. A page that fits no way reports the plain rows' failure.
LayoutResult plainLayout(const PageOutline& page) {
  LayoutResult plain = layoutIn(page, {kBoxHeight, kPitch, false});
  if (plain.error.isEmpty()) return plain;
  LayoutResult compact = layoutIn(page, {kBoxHeight, kBoxHeight, true});
  if (compact.error.isEmpty() || page.pictures.empty()) return compact.error.isEmpty() ? compact : plain;
  LayoutResult head = layoutIn(page, {kBoxHeight, kBoxHeight, true, true});
  return head.error.isEmpty() ? head : plain;
}

}  // namespace gelayouts
