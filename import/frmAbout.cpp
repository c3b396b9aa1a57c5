/*
 * Builds a fixed-size about dialog entirely in its constructor, from sizes given in twips. The
 * dialog gets its size first, the controls are placed and filled next, and centring comes last,
 * when the size is final. OK closes it through accept.
 */
#include "import/frmAbout.h"

#include "core/Projekt.h"
#include "core/WindowPlacement.h"
#include "import/ImportTexts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVersionNumber>

namespace clientimport {

// The controls are children of the dialog, which deletes them with itself.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picIcon(new QLabel(this)),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      lblDescription(new QLabel(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)) {
  const QString title = QLatin1String(kTitle);
  setWindowTitle(QStringLiteral("Info über ") + title);
  core::placeTwips(*this, 0, 0, 5775, 2205);
  setFixedSize(size());
  core::placeTwips(*picIcon, 120, 120, 540, 540);
  // The pixmap is requested at the label's size, so the label has to be placed before this.
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(picIcon->size()));
  core::placeTwips(*lblTitle, 930, 240, 3885, 480);
  core::placeTwips(*lblVersion, 1440, 840, 2925, 225);
  core::placeTwips(*lblDescription, 1440, 1320, 2925, 330);
  for (QLabel* label : {lblTitle, lblVersion, lblDescription}) {
    label->setAlignment(Qt::AlignCenter);
    // Plain text keeps Qt from reading markup into a title or version.
    label->setTextFormat(Qt::PlainText);
  }
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(12);
  lblTitle->setFont(font);
  lblTitle->setText(title);
  const QVersionNumber version = QVersionNumber::fromString(core::programVersion());
  lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                          .arg(version.majorVersion())
                          .arg(version.minorVersion())
                          .arg(version.microVersion()));
  lblDescription->setText(QString::fromUtf8("Copyright © Velmont"));
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  core::placeTwips(*line, 0, 1700, 5775, 30);
  core::placeTwips(*cmdOK, 2280, 1800, 1275, 345);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  core::centreOnScreen(*this);
}

}  // namespace clientimport
