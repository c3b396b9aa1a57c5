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

SkinnedButton::SkinnedButton(QWidget* parent) : SkinnedButton(SkinRules{}, parent) {}

SkinnedButton::SkinnedButton(const SkinRules& rules, QWidget* parent)
    : QPushButton(parent),
      rules_(rules),
      up_(LoadSkinBitmap(gProjekt().Bttnup())),
      down_(LoadSkinBitmap(gProjekt().Bttndn())),
      over_(LoadSkinBitmap(gProjekt().Bttnov())),
      shown_(up_) {
  // Navy while enabled; a disabled button keeps the style's grey text.
  QPalette navyText = palette();
  navyText.setColor(QPalette::Active, QPalette::ButtonText, kNavy);
  navyText.setColor(QPalette::Inactive, QPalette::ButtonText, kNavy);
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
  show(Face::Over, Pointer::Hand);
  QPushButton::enterEvent(event);
}

void SkinnedButton::leaveEvent(QEvent* event) {
  show(Face::Up, Pointer::Default);
  QPushButton::leaveEvent(event);
}

void SkinnedButton::mousePressEvent(QMouseEvent* event) {
  if (rules_.pressShowsFace) show(Face::Down, Pointer::Hand);
  else setCursor(SkinHandCursor());
  QPushButton::mousePressEvent(event);
}

void SkinnedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (rules_.handleRelease) show(Face::Up, Pointer::Default);
  QPushButton::mouseReleaseEvent(event);
}

void SkinnedButton::focusInEvent(QFocusEvent* event) {
  if (rules_.focus != SkinRules::Focus::Ignore)
    show(Face::Down, rules_.focus == SkinRules::Focus::KeepPointer ? Pointer::Keep
                     : rules_.focus == SkinRules::Focus::HandOnWindow ? Pointer::WindowHand
                                                           : Pointer::Default);
  QPushButton::focusInEvent(event);
}

void SkinnedButton::focusOutEvent(QFocusEvent* event) {
  if (rules_.focus != SkinRules::Focus::Ignore)
    show(Face::Up, rules_.focus == SkinRules::Focus::KeepPointer ? Pointer::Keep
                   : rules_.focus == SkinRules::Focus::HandOnWindow ? Pointer::WindowHand
                                                         : Pointer::Default);
  QPushButton::focusOutEvent(event);
}

const QPixmap& SkinnedButton::face(Face which) {
  QPixmap& held = which == Face::Up ? up_ : which == Face::Down ? down_ : over_;
  if (rules_.reloadFaces) {
    const Projekt& p = gProjekt();
    const QString path = which == Face::Up ? p.Bttnup() : which == Face::Down ? p.Bttndn() : p.Bttnov();
    // Read past the pixmap cache, which would keep a face whose file has changed.
    const QPixmap fresh = path.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage(platform::resolvePath(path)));
    if (!fresh.isNull()) held = fresh;
    else if (!shown_.isNull()) return shown_;
  }
  return held;
}

void SkinnedButton::show(Face which, Pointer pointer) {
  shown_ = face(which);
  switch (pointer) {
    case Pointer::Hand:
      setCursor(SkinHandCursor());
      break;
    case Pointer::Default:
      unsetCursor();
      break;
    case Pointer::WindowHand:
      window()->setCursor(SkinHandCursor());
      break;
    case Pointer::Keep:
      break;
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
