#pragma once

#include <QPixmap>
#include <QWidget>

namespace core {

// The panel that carries the skin's background bitmap, tiled; it lies under a window's controls.
class BackgroundPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit BackgroundPanel(QWidget* parent = nullptr);
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace core
