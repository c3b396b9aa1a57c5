#include "core/SkinnedButton.h"

#include "core/Projekt.h"
#include "platform/Paths.h"

#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QtEndian>

namespace core {
namespace {

const QColor kNavy(0, 0, 128);

QPixmap skinBitmap(const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap(platform::resolvePath(path)); }

// H_point.Cur of the bitmap folder with the hot spot its file names; the system's hand without it.
QCursor handCursor() {
  const QString path = platform::resolvePath(gProjekt().BmpsPfad() + QStringLiteral("H_point.Cur"));
  const QPixmap picture(path);
  if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
  QFile file(path);
  QByteArray header;
  if (file.open(QIODevice::ReadOnly)) header = file.read(14);
  // A cursor file: type 2 in the header, the first image's hot spot at bytes 10 and 12.
  if (header.size() == 14 && qFromLittleEndian<quint16>(header.constData() + 2) == 2)
    return QCursor(picture, qFromLittleEndian<quint16>(header.constData() + 10),
                   qFromLittleEndian<quint16>(header.constData() + 12));
  return QCursor(picture);
}

}  // namespace

SkinnedButton::SkinnedButton(QWidget* parent) : QPushButton(parent) {
  const Projekt& p = gProjekt();
  up_ = p.Bttnup();
  down_ = p.Bttndn();
  over_ = p.Bttnov();
  QPalette navy = palette();
  navy.setColor(QPalette::ButtonText, kNavy);
  setPalette(navy);
  showImage(up_, false);
}

void SkinnedButton::showImage(const QString& path, bool hand) {
  if (path != imagePath_) {
    imagePath_ = path;
    image_ = skinBitmap(path);
    update();
  }
  if (hand)
    setCursor(handCursor());
  else
    unsetCursor();
}

void SkinnedButton::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(rect(), image_);
  style()->drawItemText(&painter, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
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

}  // namespace core
