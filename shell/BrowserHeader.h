#pragma once

#include <QHeaderView>
#include <QPixmap>

namespace clients {
class BrowserGrid;
}

// The browser's two header rows: the merged group headings "Steuerpflichtige" (columns 3 to
// 10) and "Steuererklärungen" (11 to 23) in bold, then the captions with the filter arrow at
// the right (red where a filter is set) and the search column in bold. A press on a caption's
// arrow area (its rightmost 250 twips) asks for the column's filter, any other press on a
// caption chooses the column.
namespace shell {

class BrowserHeader final : public QHeaderView {
  Q_OBJECT
 public:
  BrowserHeader(clients::BrowserGrid& grid, QWidget* parent = nullptr);

  void setGroupTitles(const QString& clients, const QString& returns);
  void setArrows(const QPixmap& blue, const QPixmap& red);
  // Pixels of the arrow area at the right of a caption.
  int arrowWidth() const;

 signals:
  void filterRequested(int column);
  void captionClicked(int column);

 protected:
  QSize sizeHint() const override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect groupRect(int first, int last) const;
  clients::BrowserGrid& grid_;
  QString clientsTitle_;
  QString returnsTitle_;
  QPixmap blue_;
  QPixmap red_;
};

}  // namespace shell
