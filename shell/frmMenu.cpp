/*
 * Paints a centred picture on white, stacks the video labels on it and remembers a file dropped on
 * the window. The labels are coloured by mouse state: eventFilter sees the events that go to a
 * label, while mouseMoveEvent sees those over the free area and turns the labels grey again.
 */
#include "shell/frmMenu.h"

#include "core/Projekt.h"
#include "core/Strings.h"
#include "platform/Paths.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

namespace shell {
namespace {

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kRed(0xFF, 0, 0);
const QColor kOrange(0xFF, 0x80, 0);

QString videoText(std::int16_t language) {
  const QString text = language == 2 ? QStringLiteral("Premier pas") : language == 3 ? QStringLiteral("Primi passi")
                                                                                      : QStringLiteral("Erste Schritte");
  // Padded to 50 characters because the constructor cuts the text into slices of that length.
  return core::Rpad(text, 50);
}

}  // namespace

frmMenu::frmMenu(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMenu"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAcceptDrops(true);
  // Without tracking Qt reports mouse moves just while a button is held, and hovering would change
  // no colour. The labels need it too.
  setMouseTracking(true);
  timer1_.setSingleShot(true);
  const core::Projekt& p = core::gProjekt();
  const std::int16_t count = p.NoOfVideos;
  const QString text = videoText(p.Sprachwahl);
  for (std::int16_t i = 0; i < count; ++i) {
    auto* label = new QLabel(this);
    label->setFont(QFont(QStringLiteral("Times New Roman"), 24));
    // Label i takes the 50 characters from 50 * i, for label 0 those from 0 to 49; trimmed drops
    // the padding.
    label->setText(text.mid(50 * i, 50).trimmed());
    // With a hint height of 40 the labels stand at y 150, 210, 270.
    label->move(75, 150 + i * (label->sizeHint().height() + 20));
    label->setMouseTracking(true);
    label->installEventFilter(this);
    paintLabel(*label, kGrey);
    lblVideo_.push_back(label);
  }
}

void frmMenu::setPicture(const QString& file) {
  picture_ = QPixmap(platform::resolvePath(file));
  update();
}

void frmMenu::paintLabel(QLabel& label, const QColor& color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  label.setPalette(palette);
}

void frmMenu::LblColor(std::int16_t keep) {
  for (std::size_t i = 0; i < lblVideo_.size(); ++i)
    if (static_cast<std::int16_t>(i) != keep) paintLabel(*lblVideo_[i], kGrey);
}

void frmMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (picture_.isNull()) return;
  // Fits the window but never grows beyond twice its own size: 400 x 300 in a 1600 x 900 window
  // scales to 1200 x 900, is cut back to 800 x 600 and is drawn at (400, 150).
  const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(picture_.size() * 2);
  painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), picture_);
}

void frmMenu::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
  else event->ignore();
}

void frmMenu::dropEvent(QDropEvent* event) {
  const auto urls = event->mimeData()->urls();
  if (urls.isEmpty()) return;
  // Of several dropped files the first counts; a URL that is not a local file gives an empty path.
  droppedFile_ = urls.front().toLocalFile();
  timer1_.start(250);
  event->acceptProposedAction();
}

void frmMenu::mouseMoveEvent(QMouseEvent*) { LblColor(-1); }

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (!label) return QWidget::eventFilter(watched, event);
  const auto it = std::find(lblVideo_.begin(), lblVideo_.end(), label);
  const auto index = static_cast<std::int16_t>(it - lblVideo_.begin());
  if (event->type() == QEvent::MouseMove) {
    // The mouse can pass from one label straight to the next without touching the free area, so
    // the others are reset here as well.
    LblColor(index);
    paintLabel(*label, kRed);
  } else if (event->type() == QEvent::MouseButtonPress) {
    paintLabel(*label, kOrange);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    paintLabel(*label, kRed);
  }
  // The colours are a side effect; the event still goes on to the label.
  return QWidget::eventFilter(watched, event);
}

}  // namespace shell
