#include "PlainLayout.h"

#include "CaptionLabels.h"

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
constexpr double kLabelWidth = 8;
constexpr double kGap = 1.5;
constexpr double kMinFieldWidth = 10;
// The room an icon beside a field takes: its width (the field's height) and a tenth more.
constexpr double kIconRoom = 1.1 * kBoxHeight;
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

}  // namespace

LayoutResult plainLayout(const PageOutline& page) {
  std::vector<Field> fields;
  for (int i = 0; i <= page.anzVA; ++i) fields.push_back({QLatin1Char('A'), i});
  for (int i = 0; i <= page.anzVN; ++i) fields.push_back({QLatin1Char('N'), i});
  for (int i = 0; i <= page.anzVR; ++i) fields.push_back({QLatin1Char('R'), i});

  double band = 0;
  for (const Placeholder& picture : page.pictures) band = std::max(band, picture.height + kPictureGap);
  const double fieldsTop = kFieldsTop + band;
  const double bottom = page.height - kBottomMargin;
  const int rows = static_cast<int>(std::floor((bottom - fieldsTop - kBoxHeight) / kPitch)) + 1;
  const int columns = fields.empty() ? 1 : static_cast<int>((fields.size() + rows - 1) / rows);
  const double columnWidth = (page.width - 2 * kMargin) / columns;
  const double iconRoom = (page.iconLeft.empty() ? 0 : kIconRoom) + (page.iconRight.empty() ? 0 : kIconRoom);
  const auto captionOf = [&](const Field& field) {
    const auto it = page.captions.find(code(field.kind, field.index));
    return it == page.captions.end() ? QString() : it->second;
  };
  for (const auto& entry : page.captions) {
    const QString& key = entry.first;
    const bool known = std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return code(f.kind, f.index) == key; });
    if (!known) return {{}, {}, QStringLiteral("%1: a caption for %2, which the page does not have").arg(page.pageCode, key)};
  }
  // The label width of each column: the code alone, or for captions up to half the column,
  // as long as the fields keep room for an amount.
  const double captionRoom = std::max(kLabelWidth, std::min({(columnWidth - kGap) / 2, kMaxCaptionRoom,
                                                             columnWidth - kGap - kMinCaptionField}));
  std::vector<double> labelWidths(static_cast<std::size_t>(columns), kLabelWidth);
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (rows >= 1 && !captionOf(fields[i]).isEmpty()) labelWidths[i / static_cast<std::size_t>(rows)] = captionRoom;
  const double narrowest = columnWidth - *std::max_element(labelWidths.begin(), labelWidths.end()) - kGap;
  if (rows < 1 || narrowest - iconRoom < kMinFieldWidth)
    return {{}, {}, QStringLiteral("%1: %2 fields do not fit a page of %3 x %4 mm")
                    .arg(page.pageCode)
                    .arg(fields.size())
                    .arg(page.width)
                    .arg(page.height)};

  QStringList lines;
  lines << QStringLiteral("10|5|5|%1|%2|1|1|0|16777215|1|0").arg(page.width - 5).arg(page.height - 5);
  lines << text(kMargin, 9, page.width - kMargin, 16, 12, 1, page.caption, 700);
  if (!page.caption2.trimmed().isEmpty()) lines << text(kMargin, 17, page.width - kMargin, 22, 9, 1, page.caption2, 400);
  lines << QStringLiteral("10|%1|24|%2|24|2|0|0|16777215|1|0").arg(mm(kMargin), mm(page.width - kMargin));
  double right = page.width - kMargin;
  for (std::size_t i = 0; i < page.pictures.size(); ++i) {
    const Placeholder& picture = page.pictures[i];
    const double x = i == 0 ? kMargin : right - picture.width;
    if (i > 0) right = x - kPictureGap;
    const double y = kFieldsTop - 1;
    // A frame shows the place while the picture is still empty.
    lines << QStringLiteral("10|%1|%2|%3|%4|1|1|0|16777215|1|0").arg(mm(x), mm(y), mm(x + picture.width), mm(y + picture.height));
    lines << QStringLiteral("36|%1|%2|%3|%4|1|%5|1")
                 .arg(mm(x), mm(y), mm(x + picture.width), mm(y + picture.height), picture.file);
  }

  // The chain runs through the VA and VN fields; VR fields stand outside it.
  std::vector<int> chain;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].kind != QLatin1Char('R')) chain.push_back(static_cast<int>(i));
  const QString none = QStringLiteral("one ");
  QStringList positions;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& field = fields[i];
    const int column = static_cast<int>(i) / rows;
    const int row = static_cast<int>(i) % rows;
    const double x = kMargin + column * columnWidth;
    const double y = fieldsTop + row * kPitch;
    const QString label = code(field.kind, field.index);
    const double labelWidth = labelWidths[static_cast<std::size_t>(column)];
    const double fieldWidth = columnWidth - labelWidth - kGap;
    lines << labelRecords(x, y, x + labelWidth, y + kBoxHeight, 7, label, captionOf(field));
    QString from = none;
    QString to = none;
    const auto at = std::find(chain.begin(), chain.end(), static_cast<int>(i));
    if (at != chain.end()) {
      if (at != chain.begin()) from = code(fields[*(at - 1)].kind, fields[*(at - 1)].index);
      if (at + 1 != chain.end()) to = code(fields[*(at + 1)].kind, fields[*(at + 1)].index);
    }
    const bool isText = field.kind == QLatin1Char('A');
    const double left = x + labelWidth + 0.5 + (page.iconLeft.count(label) ? kIconRoom : 0);
    const double right = x + labelWidth + 0.5 + fieldWidth - (page.iconRight.count(label) ? kIconRoom : 0);
    const int type = isText ? 80 : field.kind == QLatin1Char('N') ? 81 : 82;
    lines << QStringLiteral("%1|V%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|0|1|||0")
                 .arg(type)
                 .arg(field.kind)
                 .arg(field.index, 3, 10, QLatin1Char('0'))
                 .arg(mm(left), mm(y), mm(right), mm(y + kBoxHeight))
                 .arg(isText ? 0 : 2)
                 .arg(from, to, isText ? QStringLiteral("0") : QStringLiteral("12.2"));
    // Texts start inside the field's left edge, amounts in their layout end 1 mm before its
    // right edge; the corrections make the field's corner the free texts' reference.
    const double posX = isText ? left + 1 : right - 1 - 2.12 * 12;
    const double posY = y + 0.5;
    positions << QStringLiteral("V%1%2 %3 %4 %5 %6 %7 0 1")
                     .arg(field.kind)
                     .arg(field.index, 3, 10, QLatin1Char('0'))
                     .arg(mm(posX), mm(posY), mm(right - posX), mm(y + kBoxHeight - posY))
                     .arg(isText ? QStringLiteral("0") : QStringLiteral("12.2"));
  }
  return {(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), (positions.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), {}};
}

}  // namespace gelayouts
