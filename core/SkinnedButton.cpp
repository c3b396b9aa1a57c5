#include "core/SkinnedButton.h"

#include "core/Projekt.h"
#include "platform/Paths.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

namespace core {
namespace {

const QColor kNavy(0, 0, 128);

// The hot spot of a cursor file: the first entry's two words at offset 10 (x) and 12 (y).
QPoint cursorHotSpot(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(14);
  if (head.size() < 14) return {};
  auto word = [&](int at) { return static_cast<int>(static_cast<quint8>(head[at]) | static_cast<quint8>(head[at + 1]) << 8); };
  return {word(10), word(12)};
}

}  // namespace

SkinnedButton::SkinnedButton(QWidget* parent)
    : QPushButton(parent),
      up_(LoadSkinBitmap(gProjekt().Bttnup())),
      down_(LoadSkinBitmap(gProjekt().Bttndn())),
      over_(LoadSkinBitmap(gProjekt().Bttnov())),
      shown_(up_) {
  QPalette navyText = palette();
  navyText.setColor(QPalette::ButtonText, kNavy);
  setPalette(navyText);
}

void SkinnedButton::setImages(const QPixmap& up, const QPixmap& down, const QPixmap& over) {
  up_ = up;
  down_ = down;
  over_ = over;
  shown_ = up_;
  update();
}

void SkinnedButton::paintEvent(QPaintEvent* event) {
  if (shown_.isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.drawPixmap(rect(), shown_);
  style()->drawItemText(&p, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                        QPalette::ButtonText);
}

void SkinnedButton::enterEvent(QEnterEvent* event) {
  showImage(over_, true);
  QPushButton::enterEvent(event);
}

void SkinnedButton::leaveEvent(QEvent* event) {
  showImage(up_, false);
  QPushButton::leaveEvent(event);
}

void SkinnedButton::mousePressEvent(QMouseEvent* event) {
  showImage(down_, true);
  QPushButton::mousePressEvent(event);
}

void SkinnedButton::mouseReleaseEvent(QMouseEvent* event) {
  showImage(up_, false);
  QPushButton::mouseReleaseEvent(event);
}

void SkinnedButton::focusInEvent(QFocusEvent* event) {
  showImage(down_, false);
  QPushButton::focusInEvent(event);
}

void SkinnedButton::focusOutEvent(QFocusEvent* event) {
  showImage(up_, false);
  QPushButton::focusOutEvent(event);
}

void SkinnedButton::showImage(const QPixmap& image, bool handCursor) {
  shown_ = image;
  if (handCursor) {
    setCursor(SkinHandCursor());
  } else {
    unsetCursor();
  }
  update();
}

std::optional<QCursor> LoadCursorFile(const QString& path) {
  const QString file = platform::resolvePath(path);
  QImageReader reader(file, "cur");
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  const QPoint hotSpot = cursorHotSpot(file);
  return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

QCursor SkinHandCursor() {
  return LoadCursorFile(gProjekt().BmpsPfad() + QStringLiteral("H_point.Cur")).value_or(QCursor(Qt::PointingHandCursor));
}

QPixmap LoadSkinBitmap(const QString& path) {
  if (path.isEmpty()) return {};
  return QPixmap(platform::resolvePath(path));
}

}  // namespace core
