/*
 * Asks whether data is entered through the assistant or directly in the form, and stores the
 * answer in the field "LastModus". The constructor builds the whole dialog from measures in twips,
 * with the assistant preselected. AuswahlModus runs it modally and afterwards reads the choice
 * from the radio buttons through LastModus.
 */
#include "shell/frmAuswahlModus.h"

#include "core/BackgroundPanel.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Paths.h"

#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>

namespace shell {
namespace {

// Measures in twips.
constexpr int kWidth = 5430;
constexpr int kHeight = 2775;
constexpr int kMargin = 240;
constexpr int kLabelHeight = 600;
constexpr int kFirstOptionTop = 1000;
constexpr int kOptionLeft = 480;
// The distance from one option's top to the next: the two stand at 1000 and 1360 twips.
constexpr int kOptionPitch = 360;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 330;
constexpr int kButtonTop = 2100;

}  // namespace

frmAuswahlModus::frmAuswahlModus(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      background_(new core::BackgroundPanel(this)),
      label_(new QLabel(this)),
      assistent_(new QRadioButton(this)),
      formular_(new QRadioButton(this)),
      weiter_(new core::SkinnedButton(this)) {
  const core::Projekt& p = core::gProjekt();
  const core::Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWidth), twips.toPixelsY(kHeight));
  setWindowTitle(p.Caption);
  setWindowIcon(QIcon(platform::resolvePath(p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO"))));
  background_->setGeometry(rect());
  background_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  background_->lower();

  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  label_->setWordWrap(true);
  label_->setText(core::GetSprachText(
      QStringLiteral("Bitte bestimmen Sie die Eingabeart, diese können Sie später jederzeit wechseln.")));
  // The text gets the width between the margins, 5430 - 480 = 4950 twips, and wraps within it.
  label_->setGeometry(twips.toPixels(QRect(kMargin, kMargin, kWidth - 2 * kMargin, kLabelHeight)));

  assistent_->setText(core::GetSprachText(QStringLiteral("Assistentgeführte Eingabe")));
  formular_->setText(core::GetSprachText(QStringLiteral("Direkteingabe ins Formular")));
  int top = kFirstOptionTop;
  for (QRadioButton* option : {assistent_, formular_}) {
    option->move(twips.toPixelsX(kOptionLeft), twips.toPixelsY(top));
    option->adjustSize();
    top += kOptionPitch;
  }
  // One option is checked from the start, so LastModus has a definite answer even without a click.
  assistent_->setChecked(true);

  weiter_->setText(core::GetSprachText(QStringLiteral("btnWeiter")));
  // Right-aligned to the margin: the left edge is 5430 - 240 - 1305 = 3885 twips.
  weiter_->setGeometry(twips.toPixels(QRect(kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)));
  weiter_->setDefault(true);
  connect(weiter_, &QPushButton::clicked, this, &QDialog::accept);

  // Comes last, since centring needs the final size.
  p.CentreForm(*this);
}

QString frmAuswahlModus::LastModus() const {
  // The two buttons share a parent and so exclude each other; testing one is enough.
  return assistent_->isChecked() ? QStringLiteral("Assistent") : QStringLiteral("Formular");
}

void AuswahlModus() {
  core::enterProc(QStringLiteral("frmAuswahlModus"));
  frmAuswahlModus dialog(core::gProjekt().hwnd);
  // The result of exec is not used: closing by the title bar stores the selected option just as
  // Weiter does. The dialog object outlives exec, so its buttons can still be read.
  dialog.exec();
  core::gFelder().Item(QStringLiteral("LastModus")).Wert = dialog.LastModus();
}

}  // namespace shell
