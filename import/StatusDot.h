#pragma once

#include <QWidget>

// The green or red dot beside a path: filled circle, a click browses.
namespace clientimport {

class StatusDot final : public QWidget {
  Q_OBJECT
 public:
  explicit StatusDot(QWidget* parent);
  void setFound(bool found);
  bool found() const { return found_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool found_ = false;
};

}  // namespace clientimport
