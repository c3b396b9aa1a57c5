/*
 * Splits a grid header into two rows, with a group heading that can span several sections above
 * the captions.
 */
#include "shell/HeaderGroups.h"

#include <QHeaderView>
#include <QPainter>

namespace shell {

QRect HeaderGroupRect(const QHeaderView& header, int first, int last) {
  int left = -1;
  int right = -1;
  for (int c = first; c <= last; ++c) {
    if (header.isSectionHidden(c)) continue;
    const int x = header.sectionViewportPosition(c);
    if (left < 0) left = x;
    right = x + header.sectionSize(c);
  }
  if (left < 0) return {};
  return QRect(left, 0, right - left, header.height() / 2);
}

QRect PaintTwoRowSection(const QHeaderView& header, QPainter* painter, const QRect& rect, const QString& title, const QRect& group) {
  const int half = rect.height() / 2;
  const QRect top(rect.left(), rect.top(), rect.width(), half);
  // The lower half takes the odd pixel: a height of 41 gives 20 above and 21 below.
  const QRect bottom(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
  const QPalette& palette = header.palette();
  painter->fillRect(rect, palette.color(QPalette::Button));
  painter->setPen(palette.color(QPalette::Mid));
  painter->drawLine(top.bottomLeft(), top.bottomRight());
  painter->drawLine(bottom.bottomLeft(), bottom.bottomRight());
  painter->drawLine(bottom.topRight(), bottom.bottomRight());
  if (!group.isNull()) {
    // The upper divider is drawn only where the section reaches the group's right edge, so no line
    // cuts the heading.
    if (rect.right() >= group.right() - 1) painter->drawLine(top.topRight(), top.bottomRight());
    painter->save();
    // The text is laid out over the whole group but clipped to this section, so neighbouring
    // sections each paint their slice of one continuous heading.
    painter->setClipRect(top);
    QFont bold = header.font();
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(palette.color(QPalette::ButtonText));
    painter->drawText(group.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->restore();
  }
  return bottom;
}

}  // namespace shell
