/*
 * Paints a horizontal table header in which neighbouring sections with the same caption look like
 * one wide cell. The sections stay separate: each one works out the run it belongs to and paints
 * only its own slice of the shared caption.
 */
#include "office/MergedCaptionHeader.h"

#include <QPainter>

namespace office {

MergedCaptionHeader::MergedCaptionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString MergedCaptionHeader::caption(int logicalIndex) const {
  return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

// With captions A, B, C, B and C hidden, section 3 passes over 2 and reaches 1, giving {1, 3}.
// Hidden sections at either end are then trimmed off. An empty caption never merges. Neighbours
// are taken by logical index, which matches the screen while sections are not moved.
std::pair<int, int> MergedCaptionHeader::mergedRun(int logicalIndex) const {
  const QString text = caption(logicalIndex);
  int first = logicalIndex;
  int last = logicalIndex;
  if (text.isEmpty()) return {first, last};
  // Hidden sections between equal captions are passed over.
  while (first > 0 && (isSectionHidden(first - 1) || caption(first - 1) == text)) --first;
  while (first < logicalIndex && isSectionHidden(first)) ++first;
  while (last + 1 < count() && (isSectionHidden(last + 1) || caption(last + 1) == text)) ++last;
  while (last > logicalIndex && isSectionHidden(last)) --last;
  return {first, last};
}

void MergedCaptionHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const auto [first, last] = mergedRun(logicalIndex);
  const int left = sectionViewportPosition(first);
  const int right = sectionViewportPosition(last) + sectionSize(last);
  const QRect run(left, rect.top(), right - left, rect.height());
  painter->save();
  painter->fillRect(rect, palette().color(QPalette::Button));
  painter->setPen(palette().color(QPalette::Mid));
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  // Only the last section of a run draws the right border, so no line cuts through the merged
  // caption.
  if (logicalIndex == last) painter->drawLine(rect.topRight(), rect.bottomRight());
  // The caption is laid out over the whole run, so without the clip each section would draw across
  // its neighbours.
  painter->setClipRect(rect);
  QFont bold = font();
  bold.setBold(true);
  painter->setFont(bold);
  painter->setPen(palette().color(QPalette::ButtonText));
  painter->drawText(run.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, caption(logicalIndex));
  painter->restore();
}

}  // namespace office
