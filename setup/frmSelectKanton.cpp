/*
 * Lays out one checkbox, shield and code per canton and hands the choice back through the caller's
 * flags array. The two select buttons only change ticks. The go-on button, the abort button and
 * the title bar all end in closeEvent, the one place that writes the flags and then emits goOn or
 * aborted.
 */
#include "setup/frmSelectKanton.h"

#include "core/WindowPlacement.h"
#include "setup/Pictures.h"
#include "setup/PlainText.h"
#include "setup/frmAbbrechen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace setup {
namespace {

constexpr int kRowsPerColumn = 9;
constexpr int kColumnWidth = 1800;
constexpr int kRowHeight = 360;

}  // namespace

// The references to package, flags and abort are kept, so all three must outlive the window. The
// flags are input here and output in closeEvent.
frmSelectKanton::frmSelectKanton(const Package& package, const QString& natJur, KantonFlags& flags, AbortFlags& abort,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      package_(package), flags_(flags), abort_(abort), frame1_(new QGroupBox(this)), label1_(new QLabel(this)),
      label2_(new QLabel(this)), cmdSelectAll_(new QPushButton(this)), cmdDeselectAll_(new QPushButton(this)),
      cmdWeiter_(new QPushButton(this)), cmdAbbrechen_(new QPushButton(this)) {
  setWindowTitle(package.caption());
  core::placeTwips(*this, 0, 0, 6120, 6000);
  setFixedSize(size());

  core::placeTwips(*label1_, 240, 120, 5640, 285);
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  setPlainText(*label1_, package.text(QStringLiteral("Modul")));
  core::placeTwips(*label2_, 240, 420, 5640, 480);
  label2_->setWordWrap(true);
  setPlainText(*label2_, package.text(QStringLiteral("Auswahltext")));

  core::placeTwips(*frame1_, 240, 960, 5640, 4260);
  frame1_->setTitle(package.text(natJur == QLatin1String("J") ? QStringLiteral("KantoneJ") : QStringLiteral("KantoneN")));
  for (int i = 0; i < kKantonCount; ++i) {
    // AG to GL, GR to SO and SZ to ZH in three columns; FL alone under the first.
    const int columnIndex = i == kKantonCount - 1 ? 0 : i / kRowsPerColumn;
    const int row = i == kKantonCount - 1 ? kRowsPerColumn : i % kRowsPerColumn;
    // Index 10 gives column 1 and row 1, so x = 1980 and y = 660. The last index takes row 9, y =
    // 3540, just below the nine full rows.
    const int x = 180 + columnIndex * kColumnWidth;
    const int y = 300 + row * kRowHeight;
    auto* box = new QCheckBox(frame1_);
    core::placeTwips(*box, x, y, 300, 300);
    auto* shield = new QLabel(frame1_);
    core::placeTwips(*shield, x + 360, y + 15, 240, 270);
    shield->setPixmap(shieldPicture(i, shield->size()));
    auto* info = new QLabel(frame1_);
    core::placeTwips(*info, x + 720, y + 30, 900, 255);
    setPlainText(*info, KantonCode(i));
    // A flag that is already set fixes its canton. The partly checked state doubles as the marker
    // by which setAll skips the box, and disabling it keeps the user from changing that state.
    if (flags_.at(static_cast<std::size_t>(i))) {
      box->setTristate(true);
      box->setCheckState(Qt::PartiallyChecked);
      box->setEnabled(false);
    }
    checkBoxes_.at(static_cast<std::size_t>(i)) = box;
    wappen_.at(static_cast<std::size_t>(i)) = shield;
    infos_.at(static_cast<std::size_t>(i)) = info;
  }

  core::placeTwips(*cmdSelectAll_, 240, 5400, 1335, 375);
  core::placeTwips(*cmdDeselectAll_, 1665, 5400, 1335, 375);
  core::placeTwips(*cmdWeiter_, 3105, 5400, 1335, 375);
  core::placeTwips(*cmdAbbrechen_, 4545, 5400, 1335, 375);
  cmdSelectAll_->setText(package.text(QStringLiteral("Select")));
  cmdDeselectAll_->setText(package.text(QStringLiteral("Deselect")));
  cmdWeiter_->setText(package.text(QStringLiteral("Weiter")));
  cmdAbbrechen_->setText(package.text(QStringLiteral("Abbrechen")));
  cmdWeiter_->setDefault(true);
  connect(cmdSelectAll_, &QPushButton::clicked, this, [this] { setAll(true); });
  connect(cmdDeselectAll_, &QPushButton::clicked, this, [this] { setAll(false); });
  connect(cmdWeiter_, &QPushButton::clicked, this, [this] {
    // Must be set before close(), because closeEvent reads it to tell going on from aborting.
    goingOn_ = true;
    close();
  });
  connect(cmdAbbrechen_, &QPushButton::clicked, this, &QWidget::close);
}

void frmSelectKanton::setAll(bool ticked) {
  for (QCheckBox* box : checkBoxes_) {
    if (box->checkState() == Qt::PartiallyChecked) continue;
    box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void frmSelectKanton::closeEvent(QCloseEvent* event) {
  // Partly checked differs from unchecked, so fixed cantons stay true. The flags are written
  // before the abort question, so they match the ticks even when the user then decides to stay.
  for (int i = 0; i < kKantonCount; ++i)
    flags_.at(static_cast<std::size_t>(i)) = checkBoxes_.at(static_cast<std::size_t>(i))->checkState() != Qt::Unchecked;
  if (goingOn_) {
    event->accept();
    emit goOn();
    return;
  }
  if (frmAbbrechen::ask(package_, abort_, this)) {
    event->accept();
    emit aborted();
    return;
  }
  // The abort was declined: the window stays open with its ticks unchanged.
  event->ignore();
}

}  // namespace setup
