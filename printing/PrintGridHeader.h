#pragma once

#include <QHeaderView>
#include <QString>

// The page grid's header: the client line over the form columns 0 to 3 and "Seiten" over
// the page boxes 4 to 7, above the column captions.
namespace printing {

class PrintGridHeader final : public QHeaderView {
  Q_OBJECT

 public:
  explicit PrintGridHeader(QWidget* parent = nullptr);
  void setGroupTitles(const QString& forms, const QString& pages);
  const QString& formsTitle() const { return forms_; }
  const QString& pagesTitle() const { return pages_; }

 protected:
  QSize sizeHint() const override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  QString forms_;
  QString pages_;
};

}  // namespace printing
