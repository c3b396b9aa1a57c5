/*
 * Asks whether the address export starts with a row of field names, runs the export and passes the
 * result on. One button opens the exported file in an office program or in notepad, the other
 * starts the form letter from its template; both follow up only when Kopieren succeeds, and both
 * then close the dialog. Cancel closes it without exporting. The functions outside the class do
 * the same work without the window.
 */
#include "office/Kund_Exp.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "office/AddressExport.h"
#include "platform/Paths.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/HelpDocuments.h"
#include "shell/StandardMenus.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QMainWindow>
#include <QRadioButton>
#include <QVBoxLayout>

namespace office {
namespace {

struct OptionTexts {
  const char* frame;
  const char* with;
  const char* without;
};

// Languages other than 2 and 3 get the German texts. The literals hold accented letters, so they
// have to be read as UTF-8.
OptionTexts optionTexts(std::int16_t language) {
  switch (language) {
    case 2: return {"Première rangée", "Avec nom de champ", "Sans nom de champ"};
    case 3: return {"Prima riga", "Con nome del campo", "Senza nome del campo"};
    default: return {"Erste Zeile", "Mit Feldbezeichnungen", "Ohne Feldbezeichnungen"};
  }
}

QString templatePath() {
  return platform::resolvePath(core::gProjekt().DbPfad + QStringLiteral("Serienbrief/Fiskaro.dot"));
}

}  // namespace

QStringList AdressenCalcArguments(const QString& path) {
  return {QStringLiteral("--calc"),
          QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,ANSI,1,,1031,false,false,false,false,false,,false"),
          path};
}

void AdressenOeffnen() {
  const QString path = platform::resolvePath(AdressenCsvPfad());
  // Without an exported file nothing opens and no message appears.
  if (!QFileInfo(path).isFile()) return;
  if (shell::OfficeProgramAvailable()) shell::RunFile(QStringLiteral("excel"), AdressenCalcArguments(path), 1);
  else shell::RunFile(QStringLiteral("notepad"), {path}, 1);
}

// The letter needs both the program and the template. SerienbriefStarten does not test this
// itself; the dialog does so by disabling the button.
bool SerienbriefVerfuegbar() { return shell::OfficeProgramAvailable() && QFileInfo(templatePath()).isFile(); }

void SerienbriefStarten(bool withHeadings) {
  // The merge reads the file: without a new one it would merge an earlier export.
  if (!Kopieren(withHeadings)) return;
  shell::RunFile(QStringLiteral("Winword"), {templatePath()}, 1);
}

// The radio buttons are children of firstRow_, which must therefore be created before them;
// sharing that parent also makes them exclude each other.
Kund_Exp::Kund_Exp(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      firstRow_(new QGroupBox(this)),
      with_(new QRadioButton(firstRow_)),
      without_(new QRadioButton(firstRow_)),
      letter_(new core::SkinnedButton(this)),
      next_(new core::SkinnedButton(this)),
      cancel_(new core::SkinnedButton(this)) {
  const core::Twips twips(*this);
  resize(twips.toPixelsX(5400), twips.toPixelsY(2700));
  shell::ApplyDialogSkin(*this, *background_);
  setWindowTitle(core::PullAmpersand(core::GetSprachText(QStringLiteral("mnuKSExpNeu"))));
  const OptionTexts texts = optionTexts(core::gProjekt().Sprachwahl);
  firstRow_->setTitle(QString::fromUtf8(texts.frame));
  with_->setText(QString::fromUtf8(texts.with));
  without_->setText(QString::fromUtf8(texts.without));
  with_->setChecked(true);
  auto* options = new QVBoxLayout(firstRow_);
  options->addWidget(with_);
  options->addWidget(without_);
  firstRow_->setGeometry(twips.toPixelsX(240), twips.toPixelsY(180), twips.toPixelsX(4920), twips.toPixelsY(1320));
  // Three buttons of 1560 with gaps of 120 run from 240 to 5160, the same edges as the frame above
  // (240 + 4920), leaving 240 at the right of the 5400 wide window.
  const int top = twips.toPixelsY(1800);
  const int width = twips.toPixelsX(1560);
  letter_->setGeometry(twips.toPixelsX(240), top, width, twips.toPixelsY(375));
  next_->setGeometry(twips.toPixelsX(1920), top, width, twips.toPixelsY(375));
  cancel_->setGeometry(twips.toPixelsX(3600), top, width, twips.toPixelsY(375));
  letter_->setText(core::GetSprachText(QStringLiteral("btnSerienbrief")));
  next_->setText(core::GetSprachText(QStringLiteral("btnWeiter")));
  cancel_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  // QDialog would otherwise let Enter press one of these buttons and could start an export
  // unasked.
  for (core::SkinnedButton* button : {letter_, next_, cancel_}) button->setAutoDefault(false);
  letter_->setEnabled(SerienbriefVerfuegbar());
  connect(letter_, &QPushButton::clicked, this, [this] { serienbrief(); });
  connect(next_, &QPushButton::clicked, this, [this] { weiter(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  core::gProjekt().CentreForm(*this);
}

bool Kund_Exp::withHeadings() const { return with_->isChecked(); }

void Kund_Exp::weiter() {
  // Disabled before the export starts, so a second click cannot start another one.
  next_->setEnabled(false);
  // A failed export opens nothing, as the path could still hold an earlier file; the dialog closes
  // in either case.
  if (Kopieren(withHeadings())) AdressenOeffnen();
  accept();
}

void Kund_Exp::serienbrief() {
  letter_->setEnabled(false);
  SerienbriefStarten(withHeadings());
  accept();
}

void ShowKund_Exp() {
  Kund_Exp window(core::gProjekt().hwnd.data());
  // exec returns only once the dialog is closed, so the window can live on the stack.
  window.exec();
}

}  // namespace office
