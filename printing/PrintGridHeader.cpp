/*
 * Paints a column header in two rows, a group title above the captions, with the drawing of both
 * rows' cells left to the shell's header helpers. Titles set through setGroupTitles show at the
 * next repaint.
 */
#include "printing/PrintGridHeader.h"

#include "shell/HeaderGroups.h"

#include <QPainter>

namespace printing {

PrintGridHeader::PrintGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setSectionsMovable(false);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PrintGridHeader::setGroupTitles(const QString& forms, const QString& pages) {
  forms_ = forms;
  pages_ = pages;
  viewport()->update();
}

QSize PrintGridHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // Room for two text rows with 8 pixels extra each: a font height of 16 gives 48.
  size.setHeight(2 * (fontMetrics().height() + 8));
  return size;
}

void PrintGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  painter->save();
  const bool pages = logicalIndex >= 4;
  // Called per section, yet handed the whole group's rectangle, so the title can span its four
  // columns. The returned rectangle is the lower row.
  const QRect group = pages ? shell::HeaderGroupRect(*this, 4, 7) : shell::HeaderGroupRect(*this, 0, 3);
  const QRect bottom = shell::PaintTwoRowSection(*this, painter, rect, pages ? pages_ : forms_, group);
  painter->setPen(palette().color(QPalette::ButtonText));
  const QString caption = model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
  painter->drawText(bottom.adjusted(3, 0, -3, 0), (pages ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, caption);
  painter->restore();
}

}  // namespace printing
