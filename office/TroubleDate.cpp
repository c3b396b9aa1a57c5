/*
 * Tests whether the regional date and number forms suit the program and tells the user in their
 * language what to change. The constructor lays out three labels and two buttons and ends with a
 * first Check. The settings button runs the regional-settings program and then calls Check again,
 * so the labels follow what the user changed. The labels themselves hold the result: the summary
 * line is chosen from whether the date or number line has text.
 */
#include "office/TroubleDate.h"

#include "core/BackgroundPanel.h"
#include "core/CheckInternational.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/DialogSkin.h"
#include "shell/HelpDocuments.h"

#include <QLabel>
#include <QMainWindow>

namespace office {
namespace {

// The program that shows the regional settings, unless the installation names another.
QString regionalSettingsProgram() {
  // A registry value made of blanks counts as not set, because it is trimmed before the test.
  const QString named = core::QueryRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot,
                                            QStringLiteral("RegionalSettingsProgram"), QString())
                            .trimmed();
  return named.isEmpty() ? QStringLiteral("control.exe") : named;
}

}  // namespace

// The values follow the member order of TroubleTexts: caption, button, date failure, number
// failure, summary on failure, summary on success. Swapping two strings compiles but shows the
// wrong text.
std::optional<TroubleTexts> TroubleTextsOf(int language) {
  switch (language) {
    case 1:
      return TroubleTexts{
          QStringLiteral("Trouble shooting"), QStringLiteral("&Ländereinstellungen"),
          QStringLiteral("Datumsformat = mit führendem Null für Tag & Monat (09.05), Jahrhundert (1995)"),
          QStringLiteral("Zahlenformat = 1'012'450.50 oder 1,012,450.50"),
          QStringLiteral("Bitte korrigieren Sie die folgenden Angaben in:\nProgramm-Manager/Hauptgruppe/Systemsteuerung/"
                         "Ländereinstellungen"),
          QStringLiteral("Keine Änderungen nötig")};
    case 2:
      return TroubleTexts{
          QStringLiteral("Résolution de problèmes"), QStringLiteral("&Panneau de control"),
          QStringLiteral("Format de la date = avec 0 non significatif pour Jour & Mois (09.05), Siècle sur 4 chiffres "
                         "(1998), Ex.09.05.1998"),
          QStringLiteral("Séparateur de décimale = . et séparateur de millier = , ou '"),
          QStringLiteral("SVP modifiez les points suivants dans le panneau de configuration / Paramètres régionaux."),
          QStringLiteral("Pas de changement nécessaire")};
    case 3:
      return TroubleTexts{QStringLiteral("Trouble shooting"), QStringLiteral("&Panello di controllo"),
                          QStringLiteral("Formato data = preceduto dallo zero per giorno & mese (09.05, secolo (1997)"),
                          QStringLiteral("Separatore decimali = . Separatore 1000esimi = , o '"),
                          QStringLiteral("PF correggere le indicazioni precedenti in:\nPannello di controllo/Internazionale"),
                          QStringLiteral("Nessun cambiamento necessario")};
    default:
      return std::nullopt;
  }
}

TroubleDate::TroubleDate(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      summary_(new QLabel(this)),
      date_(new QLabel(this)),
      number_(new QLabel(this)),
      close_(new core::SkinnedButton(this)),
      settings_(new core::SkinnedButton(this)) {
  const core::Twips twips(*this);
  // Positions are given in twips and converted for this window. At 15 twips to a pixel, 6000 by
  // 3300 gives 400 by 220 pixels.
  resize(twips.toPixelsX(6000), twips.toPixelsY(3300));
  shell::ApplyDialogSkin(*this, *background_);
  for (QLabel* label : {summary_, date_, number_}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps QLabel from interpreting a message as rich text.
    label->setTextFormat(Qt::PlainText);
  }
  summary_->setGeometry(twips.toPixelsX(240), twips.toPixelsY(180), twips.toPixelsX(5520), twips.toPixelsY(720));
  date_->setGeometry(twips.toPixelsX(240), twips.toPixelsY(960), twips.toPixelsX(5520), twips.toPixelsY(720));
  number_->setGeometry(twips.toPixelsX(240), twips.toPixelsY(1740), twips.toPixelsX(5520), twips.toPixelsY(480));
  const int buttonTop = twips.toPixelsY(2460);
  close_->setGeometry(twips.toPixelsX(240), buttonTop, twips.toPixelsX(2160), twips.toPixelsY(375));
  settings_->setGeometry(twips.toPixelsX(3600), buttonTop, twips.toPixelsX(2160), twips.toPixelsY(375));
  close_->setText(core::GetSprachText(QStringLiteral("btnSchliessen")));
  // Without auto-default, Enter does not pick one of these buttons merely because it stands in a
  // dialog.
  close_->setAutoDefault(false);
  settings_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  connect(settings_, &QPushButton::clicked, this, [this] { OpenRegionalSettings(); });
  core::gProjekt().CentreForm(*this);
  // Comes last because it writes to the labels and the settings button set up above.
  Check();
}

// The lines are cleared first, so a message from an earlier check cannot remain. In a language
// without texts they stay empty, and the window title and button text are left as they were.
void TroubleDate::Check() {
  summary_->clear();
  date_->clear();
  number_->clear();
  const std::optional<TroubleTexts> texts = TroubleTextsOf(core::gProjekt().Sprachwahl);
  if (!texts) return;
  setWindowTitle(texts->caption);
  settings_->setText(texts->button);
  if (!core::CheckInternational(0)) date_->setText(texts->dateFails);
  if (!core::CheckInternational(1)) number_->setText(texts->numberFails);
  // Failure is judged by the label texts, not by the check results. This works because both
  // failure texts are filled in for each language; an empty one would make a failed check look
  // passed.
  const bool failed = !(date_->text() + number_->text()).trimmed().isEmpty();
  summary_->setText(failed ? texts->checkFails : texts->bothPass);
}

void TroubleDate::OpenRegionalSettings() {
  // The window takes no input while the program runs.
  setEnabled(false);
  // Check must follow this call, since it is meant to see the settings as the user left them.
  shell::ShellRun(regionalSettingsProgram(), {}, true, 0, QString(), false);
  setEnabled(true);
  Check();
}

QString TroubleDate::summary() const { return summary_->text(); }
QString TroubleDate::dateLine() const { return date_->text(); }
QString TroubleDate::numberLine() const { return number_->text(); }

// The focus is set at each showing, after the base class has handled the event.
void TroubleDate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  close_->setFocus();
}

// The window lives on the stack, and exec returns once it is closed.
void ShowTroubleDate() {
  TroubleDate window(core::gProjekt().hwnd.data());
  window.exec();
}

}  // namespace office
