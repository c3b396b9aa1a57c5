#include "setup/frmFiskaroUpdate.h"

#include "core/WindowPlacement.h"
#include "setup/Pictures.h"
#include "setup/PlainText.h"
#include "setup/frmAbbrechen.h"
#include "setup/frmFertig.h"
#include "setup/frmSelectKanton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace setup {
namespace {

constexpr int kBarHeightTwips = 270;

}  // namespace

frmFiskaroUpdate::frmFiskaroUpdate(Package& package, RunWaits waits, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      package_(package), waits_(waits), label1_(nullptr), label2_(nullptr), picture_(nullptr), info_(new QLabel(this)),
      balkenmain_(new QFrame(this)), balken_(nullptr), prozent_(new QLabel(this)), cmdAbbrechen_(new QPushButton(this)) {
  core::placeTwips(*this, 0, 0, 7590, 4080);
  setFixedSize(size());

  auto* band = new QWidget(this);
  core::placeTwips(*band, 0, 0, 7590, 975);
  band->setAutoFillBackground(true);
  QPalette white = band->palette();
  white.setColor(QPalette::Window, Qt::white);
  band->setPalette(white);
  label1_ = new QLabel(band);
  core::placeTwips(*label1_, 240, 120, 5900, 285);
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  label2_ = new QLabel(band);
  core::placeTwips(*label2_, 480, 420, 5660, 495);
  label2_->setWordWrap(true);
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_ = new QLabel(band);
  core::placeTwips(*picture_, 6540, 105, 780, 780);
  picture_->setPixmap(headerPicture(picture_->size()));
  auto* line = new QFrame(this);
  core::placeTwips(*line, 0, 975, 7590, 30);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  core::placeTwips(*info_, 1095, 1200, 5400, 915);
  info_->setWordWrap(true);
  info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  core::placeTwips(*balkenmain_, 1095, 2295, 5400, 300);
  balkenmain_->setFrameShape(QFrame::Box);
  balkenmain_->setFrameShadow(QFrame::Sunken);
  balken_ = new QFrame(balkenmain_);
  core::placeTwips(*balken_, 15, 15, 0, kBarHeightTwips);
  balken_->setAutoFillBackground(true);
  QPalette blue = balken_->palette();
  blue.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x8c));
  balken_->setPalette(blue);
  balken_->hide();
  core::placeTwips(*prozent_, 1095, 2655, 5400, 255);
  prozent_->setAlignment(Qt::AlignHCenter);
  setPlainText(*prozent_, QStringLiteral("0 %"));
  core::placeTwips(*cmdAbbrechen_, 6015, 3480, 1335, 375);
  connect(cmdAbbrechen_, &QPushButton::clicked, this, &QWidget::close);

  timer1_.setInterval(1000);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &frmFiskaroUpdate::runOrders);
}

frmFiskaroUpdate::~frmFiskaroUpdate() = default;

void frmFiskaroUpdate::start() {
  start_ = startUp(package_);
  if (start_.kind == StartKind::NotInstalled || start_.kind == StartKind::Failed) {
    finished_ = true;
    end(1);
    return;
  }
  setWindowTitle(start_.caption);
  cmdAbbrechen_->setText(package_.text(QStringLiteral("Abbrechen")));
  setPlainText(*label1_, package_.text(QStringLiteral("Aktualisierung")));
  setPlainText(*label2_, package_.text(QStringLiteral("AktualisierungText")));
  setPlainText(*info_, package_.text(QStringLiteral("StartText")));
  run_ = std::make_unique<UpdateRun>(package_, start_.installation, *this, abort_, waits_);
  if (start_.kind == StartKind::ChooseCantons) {
    selection_ = std::make_unique<frmSelectKanton>(package_, start_.installation.natJur, start_.installation.flags, abort_);
    connect(selection_.get(), &frmSelectKanton::goOn, this, [this] {
      timer1_.start();
      show();
      core::centreOnScreen(*this);
    });
    connect(selection_.get(), &frmSelectKanton::aborted, this, [this] {
      finished_ = true;
      end(1);
    });
    selection_->show();
    core::centreOnScreen(*selection_);
    return;
  }
  show();
  core::centreOnScreen(*this);
  timer1_.start();
}

void frmFiskaroUpdate::runOrders() {
  if (!run_ || run_->running()) return;
  timer1_.stop();
  const RunOutcome outcome = run_->run();
  if (outcome == RunOutcome::AlreadyRunning) return;
  finished_ = true;
  if (outcome != RunOutcome::Finished) {
    hide();
    end(1);
    return;
  }
  hide();
  finish_ = std::make_unique<frmFertig>(package_);
  connect(finish_.get(), &frmFertig::closed, this, [this] { end(0); });
  finish_->show();
  core::centreOnScreen(*finish_);
}

void frmFiskaroUpdate::end(int exitCode) { emit ended(exitCode); }

void frmFiskaroUpdate::showInfo(const QString& text) { setPlainText(*info_, text); }

void frmFiskaroUpdate::showProgress(const QString& percent, int barTwips, bool barVisible) {
  setPlainText(*prozent_, percent);
  barTwips_ = barTwips;
  core::placeTwips(*balken_, 15, 15, barTwips, kBarHeightTwips);
  balken_->setVisible(barVisible);
  balken_->repaint();
}

void frmFiskaroUpdate::processEvents() { QCoreApplication::processEvents(); }

void frmFiskaroUpdate::hideWindow() { hide(); }

void frmFiskaroUpdate::closeEvent(QCloseEvent* event) {
  if (finished_) {
    event->accept();
    return;
  }
  event->ignore();
  if (!frmAbbrechen::ask(package_, abort_, this)) return;
  // A run in progress sees the confirmed abort before its next line and ends then.
  if (run_ && run_->running()) return;
  finished_ = true;
  hide();
  end(1);
}

}  // namespace setup
