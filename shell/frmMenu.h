#pragma once

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;

// The start window: the picture that fills the main window while no page is open, with the
// labels of the introduction videos (none in these builds).
namespace shell {

class frmMenu final : public QWidget {
 public:
  explicit frmMenu(QWidget* parent = nullptr);

  // The window picture.
  void setPicture(const QString& file);
  const QPixmap& picture() const { return picture_; }
  // Paints every label grey except the given one (-1 keeps none).
  void LblColor(std::int16_t keep);
  const std::vector<QLabel*>& labels() const { return lblVideo_; }
  const QString& droppedFile() const { return droppedFile_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paintLabel(QLabel& label, const QColor& color);

  QPixmap picture_;
  std::vector<QLabel*> lblVideo_;
  QString droppedFile_;
  QTimer timer1_;
};

}  // namespace shell
