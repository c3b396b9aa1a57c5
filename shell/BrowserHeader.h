#pragma once

#include <QHeaderView>
#include <QPixmap>

#include <functional>
#include <vector>

namespace clients {
class BrowserGrid;
}

// The two header rows of the browsers: merged group headings in bold over spans of columns,
// then the captions with the filter arrow at the right (red where a filter is set) and the
// search column in bold. A press on a caption's arrow area (its rightmost 250 twips) asks for
// the column's filter, any other press on a caption chooses the column.
namespace shell {

// What the header reads of its grid.
struct HeaderCells {
  std::function<QString(int column)> caption;
  std::function<bool(int column)> filtered;  // a filter is set: the red arrow
  std::function<int()> searchColumn;
  int firstFilterColumn = 3;  // columns from this one on carry an arrow
};

// The cells of a client-browser grid.
HeaderCells BrowserGridCells(const clients::BrowserGrid& grid);

// A merged heading over the columns first to last.
struct HeaderGroup {
  int first = 0;
  int last = 0;
  QString title;
};

class BrowserHeader final : public QHeaderView {
  Q_OBJECT
 public:
  explicit BrowserHeader(HeaderCells cells, QWidget* parent = nullptr);

  void setGroups(std::vector<HeaderGroup> groups);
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
  HeaderCells cells_;
  std::vector<HeaderGroup> groups_;
  QPixmap blue_;
  QPixmap red_;
};

}  // namespace shell
