/*
 * Paints a table header in two rows and turns presses on the lower row into signals. Captions,
 * filter state and search column are fetched through the HeaderCells callbacks at each painting,
 * so the header holds no copy that could go stale, but it needs a repaint when they change. It
 * sets no filter and chooses no column itself; that is left to the receivers of filterRequested
 * and captionClicked.
 */
#include "shell/BrowserHeader.h"

#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"
#include "core/Twips.h"
#include "shell/HeaderGroups.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace shell {

// The callbacks hold the grid by reference, so the grid must outlive every header that uses these
// cells.
HeaderCells BrowserGridCells(const clients::BrowserGrid& grid) {
  return {[&grid](int column) { return grid.caption(column); },
          [&grid](int column) { return !clients::IsAllEntry(grid.filter(column).trimmed()); },
          [&grid] { return grid.searchColumn(); }, 3};
}

BrowserHeader::BrowserHeader(HeaderCells cells, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), cells_(std::move(cells)) {
  setSectionsClickable(true);
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Interactive);
  // Allows a column to be narrowed down to nothing, below the minimum the style would set.
  setMinimumSectionSize(0);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void BrowserHeader::setGroups(std::vector<HeaderGroup> groups) {
  groups_ = std::move(groups);
  viewport()->update();
}

void BrowserHeader::setArrows(const QPixmap& blue, const QPixmap& red) {
  blue_ = blue;
  red_ = red;
  viewport()->update();
}

// A twip is 1/1440 inch, so at 96 pixels an inch the area is about 16.7 pixels wide.
// mousePressEvent uses this width, while the painted arrow has its own size.
int BrowserHeader::arrowWidth() const { return core::Twips(*this).toPixelsX(250); }

QSize BrowserHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // Both rows get the same height, as the mouse and tooltip code split the header at half its
  // height. A font 16 pixels high gives 24 a row and 48 in all.
  const int line = fontMetrics().height() + 8;
  size.setHeight(2 * line);
  return size;
}

void BrowserHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  painter->save();
  // Row 0: the merged group heading, painted section by section within the group's rectangle.
  QString title;
  QRect group;
  // The first group that covers the column wins; a column outside all groups keeps an empty title
  // and rectangle.
  for (const HeaderGroup& g : groups_) {
    if (logicalIndex < g.first || logicalIndex > g.last) continue;
    title = g.title;
    group = HeaderGroupRect(*this, g.first, g.last);
    break;
  }
  const QRect bottom = PaintTwoRowSection(*this, painter, rect, title, group);

  // Row 1: the caption, bold for the search column, with the arrow at the right.
  QFont captionFont = font();
  captionFont.setBold(logicalIndex == cells_.searchColumn());
  painter->setFont(captionFont);
  painter->setPen(palette().color(QPalette::ButtonText));
  int textRight = bottom.right() - 3;
  if (logicalIndex >= cells_.firstFilterColumn) {
    const bool filtered = cells_.filtered(logicalIndex);
    const QPixmap& arrow = filtered ? red_ : blue_;
    // The arrow is at most 16 pixels and leaves 4 pixels of the row free: a row of 24 gives 16,
    // placed 4 below its top.
    const int size = std::min(bottom.height() - 4, 16);
    const QRect box(bottom.right() - size - 2, bottom.top() + (bottom.height() - size) / 2, size, size);
    if (!arrow.isNull()) {
      painter->drawPixmap(box, arrow);
    } else {
      // Without the picture a small triangle in the picture's colour stands in.
      painter->setBrush(filtered ? QColor(200, 0, 0) : QColor(0, 0, 160));
      painter->setPen(Qt::NoPen);
      const QPolygon triangle({QPoint(box.left() + 2, box.top() + 4), QPoint(box.right() - 2, box.top() + 4),
                               QPoint(box.center().x(), box.bottom() - 3)});
      painter->drawPolygon(triangle);
      // The triangle was filled without an outline; the caption below needs a pen again.
      painter->setPen(palette().color(QPalette::ButtonText));
    }
    textRight = box.left() - 2;
  }
  // In a column narrower than its arrow the width would turn negative, so it stops at 0.
  painter->drawText(QRect(bottom.left() + 3, bottom.top(), std::max(0, textRight - bottom.left() - 3), bottom.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, cells_.caption(logicalIndex));
  painter->restore();
}

// The border is tested before the arrow because the two areas overlap. In a column ending at 200
// with an arrow area of 17, a press at 197 or beyond goes to the resizing of QHeaderView, 183 to
// 196 asks for the filter and anything further left chooses the column.
void BrowserHeader::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int column = logicalIndexAt(pos);
  // Dragging a section border resizes the column as usual.
  const int edge = column < 0 ? 0 : sectionViewportPosition(column) + sectionSize(column);
  if (column < 0 || std::abs(pos.x() - edge) <= 3 || event->button() != Qt::LeftButton) {
    QHeaderView::mousePressEvent(event);
    return;
  }
  // A press on the group headings is dropped and emits nothing.
  if (pos.y() < height() / 2) return;
  if (column >= cells_.firstFilterColumn && pos.x() >= edge - arrowWidth()) {
    emit filterRequested(column);
    return;
  }
  emit captionClicked(column);
}

void BrowserHeader::mouseReleaseEvent(QMouseEvent* event) { QHeaderView::mouseReleaseEvent(event); }

// The second press of a fast pair arrives as a double click; handled as a press, it is not lost.
void BrowserHeader::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

bool BrowserHeader::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int column = logicalIndexAt(help->pos());
    // Shows the whole caption, which a narrow column may cut off; over the group headings an open
    // tooltip is hidden.
    if (column >= 0 && help->pos().y() >= height() / 2) QToolTip::showText(help->globalPos(), cells_.caption(column), this);
    else QToolTip::hideText();
    return true;
  }
  return QHeaderView::event(event);
}

}  // namespace shell
