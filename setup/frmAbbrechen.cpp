#include "setup/frmAbbrechen.h"

#include "core/WindowPlacement.h"
#include "setup/PlainText.h"

#include <QLabel>
#include <QPushButton>

namespace setup {

frmAbbrechen::frmAbbrechen(const Package& package, AbortFlags& flags, QWidget* parent)
    : QDialog(parent), flags_(flags), label1_(new QLabel(this)), label2_(new QLabel(this)),
      cmdFortsetzen_(new QPushButton(this)), cmdAbbruch_(new QPushButton(this)) {
  flags_.dialogOpen = true;
  flags_.confirmed = true;
  setWindowTitle(package.caption());
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  core::placeTwips(*this, 0, 0, 5400, 2100);
  setFixedSize(size());
  core::placeTwips(*label1_, 240, 240, 4920, 300);
  core::placeTwips(*label2_, 240, 600, 4920, 600);
  label2_->setWordWrap(true);
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  setPlainText(*label1_, package.text(QStringLiteral("AbbruchText1")));
  setPlainText(*label2_, package.text(QStringLiteral("AbbruchText2")));
  core::placeTwips(*cmdFortsetzen_, 2280, 1440, 1335, 375);
  core::placeTwips(*cmdAbbruch_, 3825, 1440, 1335, 375);
  cmdFortsetzen_->setText(package.text(QStringLiteral("Fortsetzen")));
  cmdAbbruch_->setText(package.text(QStringLiteral("Abbruch")));
  cmdFortsetzen_->setDefault(true);
  connect(cmdFortsetzen_, &QPushButton::clicked, this, [this] {
    flags_.confirmed = false;
    reject();
  });
  connect(cmdAbbruch_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbbrechen::done(int result) {
  flags_.dialogOpen = false;
  QDialog::done(result);
}

bool frmAbbrechen::ask(const Package& package, AbortFlags& flags, QWidget* parent) {
  frmAbbrechen dialog(package, flags, parent);
  core::centreOnScreen(dialog);
  dialog.exec();
  flags.dialogOpen = false;
  return flags.confirmed;
}

}  // namespace setup
