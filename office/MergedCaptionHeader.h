#pragma once

#include <QHeaderView>

// A one-row grid header whose neighbouring captions of equal text show as one merged caption.
namespace office {

class MergedCaptionHeader final : public QHeaderView {
  Q_OBJECT
 public:
  explicit MergedCaptionHeader(QWidget* parent = nullptr);

  // The visible sections first to last that share the section's caption.
  std::pair<int, int> mergedRun(int logicalIndex) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  QString caption(int logicalIndex) const;
};

}  // namespace office
