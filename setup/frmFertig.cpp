#include "setup/frmFertig.h"

#include "core/WindowPlacement.h"
#include "setup/Pictures.h"
#include "setup/PlainText.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace setup {

frmFertig::frmFertig(const Package& package, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      label1_(new QLabel(this)), label2_(new QLabel(this)), cmdZurueck_(new QPushButton(this)),
      cmdFertigstellen_(new QPushButton(this)), cmdAbbrechen_(new QPushButton(this)) {
  setWindowTitle(package.caption());
  core::placeTwips(*this, 0, 0, 7500, 4800);
  setFixedSize(size());
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  auto* picture = new QLabel(this);
  core::placeTwips(*picture, 0, 0, 2460, 4800);
  picture->setPixmap(finishPicture(picture->size()));

  core::placeTwips(*label1_, 2700, 360, 4560, 900);
  QFont large = label1_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.6);
  label1_->setFont(large);
  label1_->setWordWrap(true);
  setPlainText(*label1_, package.text(QStringLiteral("Erfolgsmeldung")));
  core::placeTwips(*label2_, 2700, 1440, 4560, 2100);
  label2_->setWordWrap(true);
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setPlainText(*label2_, package.text(QStringLiteral("Erfolgstext")));

  core::placeTwips(*cmdZurueck_, 2700, 4260, 1335, 375);
  core::placeTwips(*cmdFertigstellen_, 4095, 4260, 1335, 375);
  core::placeTwips(*cmdAbbrechen_, 5925, 4260, 1335, 375);
  cmdZurueck_->setText(package.text(QStringLiteral("Zurueck")));
  cmdFertigstellen_->setText(package.text(QStringLiteral("Fertigstellen")));
  cmdAbbrechen_->setText(package.text(QStringLiteral("Abbrechen")));
  cmdZurueck_->setEnabled(false);
  cmdAbbrechen_->setEnabled(false);
  cmdFertigstellen_->setDefault(true);
  connect(cmdFertigstellen_, &QPushButton::clicked, this, &QWidget::close);
}

void frmFertig::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace setup
