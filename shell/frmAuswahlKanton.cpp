/*
 * Collects the choices for a new tax return and hands them to clients::NeuerKunde, which prepares
 * it. The constructor reads the mode from the shared return context, fills the canton list, which
 * in turn fills the return types, preselects values and lays out what is visible. Weiter_Click
 * settles the final mode and calls NeuerKunde, which asks for a password if required, closes the
 * dialog and moves on to the first assistant step. The context's mode and dialog action carry the
 * state between this dialog, the browser and the master data, so the order in which they are
 * written matters.
 */
#include "shell/frmAuswahlKanton.h"

#include "clients/Kunde.h"
#include "clients/NeuerKunde.h"
#include "clients/ReturnHooks.h"
#include "clients/StammLookups.h"
#include "core/BackgroundPanel.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/BenutzerDb.h"
#include "shell/DialogSkin.h"
#include "core/Assistenten.h"
#include "shell/Menu_Mdi.h"
#include "shell/OtherParts.h"
#include "shell/Password.h"
#include "shell/SwitchProgram.h"
#include "shell/frmBlaettern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace shell {
namespace {

// The most recently constructed dialog, not owned here; null when there is none.
frmAuswahlKanton* gLoaded = nullptr;
constexpr int kOkOnly = 0;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, core::gProjekt().Caption); }

// Dividing the raw amount by the scale drops any fraction. A field without a value and a failed
// read both give 0, which the constructor takes as "no type to preselect".
std::int32_t feldId(const char* column) {
  try {
    const std::optional<core::Currency> v = core::feldNumber(QLatin1String(column));
    return v ? static_cast<std::int32_t>(v->raw() / core::Currency::kScale) : 0;
  } catch (const core::Error&) {
    return 0;
  }
}

// A failed read gives an empty text, so the captions can still be built.
QString feld(const char* column) {
  try {
    return core::feldText(QLatin1String(column));
  } catch (const core::Error&) {
    return {};
  }
}

}  // namespace

frmAuswahlKanton::frmAuswahlKanton(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      kantonLabel_(new QLabel(this)),
      kanton_(new QComboBox(this)),
      typLabel_(new QLabel(this)),
      typ_(new QComboBox(this)),
      gruppeLabel_(new QLabel(this)),
      gruppe_(new QComboBox(this)),
      prompt_(new QLabel(this)),
      grossUp_(new QCheckBox(this)),
      weiter_(new core::SkinnedButton(this)),
      abbrechen_(new core::SkinnedButton(this)) {
  core::enterProc(QStringLiteral("frmAuswahlKanton_Load"));
  gLoaded = this;
  for (auto& option : options_) option = new QRadioButton(this);
  prompt_->setWordWrap(true);
  // Push buttons in a dialog are auto-default unless told otherwise; with this off, Enter in a
  // field does not press one of the two.
  weiter_->setAutoDefault(false);
  abbrechen_->setAutoDefault(false);
  connect(weiter_, &QPushButton::clicked, this, [this] { Weiter_Click(); });
  connect(abbrechen_, &QPushButton::clicked, this, [this] { Abbrechen_Click(); });
  // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code that
  // selects a canton therefore has to call FillReturnTypes itself, as chooseKanton does.
  connect(kanton_, &QComboBox::activated, this, [this] { FillReturnTypes(); });

  const core::Projekt& p = core::gProjekt();
  clients::ReturnContext& context = clients::returnContext();
  mode_ = context.gStammdatenModus;
  resize(core::Twips(*this).toPixelsX(6600), core::Twips(*this).toPixelsY(4300));
  ApplyDialogSkin(*this, *background_);
  setWindowTitle(QString(p.Caption));
  prompt_->setText(text("Für wen soll die Steuererklärung erstellt werden"));
  kantonLabel_->setText(text("Kanton"));
  typLabel_->setText(text("Steuererklärung"));
  gruppeLabel_->setText(text("Benutzergruppe"));
  weiter_->setText(text("btnWeiter"));
  abbrechen_->setText(text("btnAbbrechen"));
  grossUp_->setText(text("chkGrossUp"));

  // The lists must be filled before a canton and then a type can be chosen; choosing a canton
  // rebuilds the type list, so the type comes last.
  FillKantonList();
  const bool hasContext = !context.gKunde.Kanton.isEmpty();
  if (mode_ == QLatin1String("Only")) {
    chooseKanton(p.Kanton());
    if (p.STETyp != 0) chooseType(p.STETyp);
    const QString names = feld("VornameSt") + QLatin1Char(' ') + feld("NameSt");
    options_[1]->setText(text("Zusätzliche Steuererklärung für") + QLatin1Char(' ') + names);
    options_[2]->setText(text("Nebensteuerdomizil für") + QLatin1Char(' ') + names + QStringLiteral(" (") +
                         text("nur für Fristenzwecke/keine Formularbearbeitung möglich") + QLatin1Char(')'));
  } else {
    context.gWorkStart = platform::clock::now();
    // An open return supplies canton and type as the preselection; without one, the project's own
    // values are used.
    chooseKanton(hasContext ? context.gKunde.Kanton : p.Kanton());
    const std::int32_t type = hasContext ? feldId("SteTypID") : p.STETyp;
    if (type != 0) chooseType(type);
    prompt_->setText(mode_ == QLatin1String("Copy")
                         ? text("Bitte wählen Sie den Kanton und Steuererklärungstyp für das Duplikat aus:")
                         : text("Bitte wählen Sie den Kanton und Steuererklärungstyp für die neue Steuererklärung aus:"));
    // The options are hidden, yet the first is still checked below, so Weiter_Click takes the
    // "New" branch unless a copy was requested.
    for (QRadioButton* option : options_) option->hide();
  }
  options_[0]->setText(text("Für einen neuen Steuerpflichtigen"));
  options_[0]->setChecked(true);
  gruppeLabel_->setVisible(p.User);
  gruppe_->setVisible(p.User);
  if (p.User) FillUserGroups();
  // Comes after all texts and visibility are set, because the layout measures the captions and
  // leaves out hidden rows.
  layoutControls();
  if (QWidget* main = loadedMenuMdi(); main && main->isVisible()) p.CentreForm(*this);
}

frmAuswahlKanton::~frmAuswahlKanton() {
  // A later dialog may have registered itself meanwhile; its entry must stay.
  if (gLoaded == this) gLoaded = nullptr;
}

frmAuswahlKanton* frmAuswahlKanton::loaded() { return gLoaded; }

QString frmAuswahlKanton::chosenKanton() const { return kanton_->currentText(); }

std::int32_t frmAuswahlKanton::chosenSteTypID() const {
  return typ_->currentIndex() >= 0 ? typ_->currentData().toInt() : 0;
}

void frmAuswahlKanton::FillKantonList() {
  kanton_->clear();
  try {
    for (const clients::KantonChoice& row : clients::ReadKantone()) kanton_->addItem(row.KantonBez, row.KantonID);
  } catch (const core::Error& error) {
    // A failed read is reported and the dialog still opens, with an empty canton list;
    // FillReturnTypes then returns at its first test.
    message(error.description());
  }
  if (kanton_->count() > 0) kanton_->setCurrentIndex(0);
  FillReturnTypes();
}

void frmAuswahlKanton::chooseKanton(const QString& kanton) {
  // The match covers the whole text but ignores case. An unknown canton gives -1, which clears the
  // selection.
  const int index = kanton_->findText(kanton, Qt::MatchFixedString);
  kanton_->setCurrentIndex(index);
  FillReturnTypes();
}

// A type that the list does not offer gives -1, so chosenSteTypID then returns 0.
void frmAuswahlKanton::chooseType(std::int32_t steTypId) { typ_->setCurrentIndex(typ_->findData(steTypId)); }

void frmAuswahlKanton::FillReturnTypes() {
  const QVariant id = kanton_->currentData();
  if (!id.isValid() || id.toInt() == 0) return;
  // Return types are listed for the year before the project's, such as 2023 for 2024, unless a
  // browser is open; then its selected year decides.
  std::int32_t year = core::gProjekt().Year() - 1;
  if (frmBlaettern* browser = frmBlaettern::loaded()) year = browser->cmboJahr().currentText().trimmed().toInt();
  // The box depends on the canton, so it is shown or hidden again with each refill; NeuerKunde
  // ignores its tick while it is hidden.
  grossUp_->setVisible(clients::GrossUpAllowed(kanton_->currentText()));
  typ_->clear();
  try {
    for (const clients::ReturnTypeChoice& row : clients::ReadReturnTypes(id.toInt(), kanton_->currentText(), year))
      typ_->addItem(row.SteTypName, row.SteTypID);
  } catch (const core::Error& error) {
    message(error.description());
  }
  typ_->setCurrentIndex(typ_->count() > 0 ? 0 : -1);
}

void frmAuswahlKanton::FillUserGroups() {
  const core::Projekt& p = core::gProjekt();
  // The second field of the user's group list is the group preselected at the end.
  const QString main = core::Parse_Out_Direct(p.BGruppen, 2);
  const QString sep(kGruppenSeparator);
  gruppe_->clear();
  auto db = openBenutzerDb();
  // If the database or the query fails, the list stays empty without a message, and NeuerKunde
  // then passes an empty group.
  if (!db.ok()) return;
  const auto rows = db->select(QStringLiteral("SELECT \"Name\", \"Id\", \"Beschreibung\" FROM \"U_GRUPPE\" ORDER BY \"Id\""));
  if (!rows.ok()) return;
  // Only groups the user belongs to are offered. The id is searched together with a separator on
  // both sides, so that 1 is not found inside 12.
  for (const QVariantList& row : rows->rows)
    if (p.BGruppen.contains(sep + row.at(1).toString() + sep)) gruppe_->addItem(row.at(0).toString(), row.at(1));
  gruppe_->setCurrentIndex(gruppe_->findData(main.trimmed().toInt()));
}

void frmAuswahlKanton::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can receive several show events; only the first may open the list.
  if (activated_) return;
  activated_ = true;
  // The popup waits for the event loop, when the dialog is on screen. With the combo box as
  // context, the timer's call is dropped if the box is destroyed first.
  if (typ_->count() > 1) QTimer::singleShot(0, typ_, [this] { typ_->showPopup(); });
}

void frmAuswahlKanton::Abbrechen_Click() {
  // Clears the requested mode, so that it does not outlive the cancelled dialog.
  clients::returnContext().gStammdatenModus.clear();
  reject();
}

void frmAuswahlKanton::Weiter_Click() {
  core::enterProc(QStringLiteral("frmAuswahlKanton_cmdOKEnd_Click"));
  QString key = QStringLiteral("NEUKUNDEN");
  // When the switch is refused, nothing has been changed yet and the dialog stays open.
  if (!SwitchProgram(true, true, key, true)) return;
  clients::ReturnContext& context = clients::returnContext();
  context.gNewReturnLocked = false;
  // A requested copy takes precedence over the radio buttons. ClearAll runs only for a new
  // taxpayer; "Copy" and "Only" build on the return that is open.
  if (context.gCopyRequested) {
    mode_ = QStringLiteral("Copy");
  } else if (options_[0]->isChecked()) {
    mode_ = QStringLiteral("New");
    clients::ClearAll(false);
  } else {
    mode_ = QStringLiteral("Only");
  }
  NeuerKunde();
}

void frmAuswahlKanton::NeuerKunde() {
  const core::Projekt& p = core::gProjekt();
  clients::NewReturnChoice choice;
  choice.mode = mode_;
  choice.SteTypID = chosenSteTypID();
  choice.option = options_[2]->isChecked() ? 2 : options_[1]->isChecked() ? 1 : 0;
  // Tests isHidden, the box's own flag, because a tick set for one canton may remain after the box
  // is hidden for another.
  choice.grossUp = !grossUp_->isHidden() && grossUp_->isChecked();
  if (p.User) choice.userGroup = gruppe_->currentIndex() >= 0 ? gruppe_->currentData().toString() : QString();
  bool refused = false;
  bool prepared = false;
  try {
    // The callback runs when a stored password has to be confirmed. It records a wrong entry in
    // refused, since a false result alone would not tell that case from other reasons to stop: the
    // former gets a message, the latter returns silently.
    prepared = clients::NeuerKunde(choice, [this, &refused](QString& stored) {
      Password prompt(this);
      if (prompt.CheckPassword(stored, true)) return true;
      refused = true;
      return false;
    });
  } catch (const core::Error& error) {
    message(error.description() + QLatin1Char(' ') + QString::number(error.number()));
    return;
  }
  if (refused) {
    message(core::GetSprachText(QStringLiteral("Sie haben nicht das richtige Password eingegeben!")));
    return;
  }
  if (!prepared) return;
  clients::ReturnContext& context = clients::returnContext();
  // The mode is published only after preparation succeeded; on each earlier return the dialog
  // stays open for another try.
  context.gStammdatenModus = mode_;
  // accept closes the dialog but does not end this method, so the steps below still run on a live
  // object.
  accept();
  // Emptied before the step, so that the value read afterwards comes from that step and not from
  // an earlier dialog.
  context.gDialogAktion.clear();
  otherParts().GotoAssistantStep(core::FirstAssistantStepKey(), false, false);
  const QString action = context.gDialogAktion;
  // The browser stays open only after action "C" or "Z"; with anything else, including an empty
  // action, it is closed.
  if (action != QLatin1String("C") && action != QLatin1String("Z"))
    if (frmBlaettern* browser = frmBlaettern::loaded()) browser->closeByCode();
}

void frmAuswahlKanton::layoutControls() {
  const core::Twips t(*this);
  const int margin = t.toPixelsX(200);
  // A line is at least as high as the font plus 8 pixels, so large fonts are not cut off.
  const int line = std::max(t.toPixelsY(315), fontMetrics().height() + 8);
  int labelWidth = t.toPixelsX(1700);
  // The longest caption sets the label column, as its length changes with the language.
  for (QLabel* label : {kantonLabel_, typLabel_, gruppeLabel_})
    labelWidth = std::max(labelWidth, label->sizeHint().width() + t.toPixelsX(100));
  int wanted = t.toPixelsX(6600);
  // The dialog widens to the longest visible option plus both margins: an option of 700 pixels
  // with margins of 13 needs 726. It is never narrowed.
  for (QRadioButton* option : options_)
    if (!option->isHidden()) wanted = std::max(wanted, option->sizeHint().width() + 2 * margin);
  if (width() < wanted) resize(wanted, height());
  const int fieldWidth = width() - 2 * margin - labelWidth;
  int y = margin;
  prompt_->setGeometry(margin, y, width() - 2 * margin, 2 * line);
  y += 2 * line + t.toPixelsY(100);
  for (QRadioButton* option : options_) {
    // isHidden is used because the layout runs before the dialog is shown, when isVisible would be
    // false for every control.
    if (option->isHidden()) continue;
    option->setGeometry(margin, y, width() - 2 * margin, line);
    y += line;
  }
  y += t.toPixelsY(100);
  // Places one label and field pair at the running y and moves y on, so the order of the calls is
  // the order on screen.
  const auto row = [&](QLabel* label, QWidget* field) {
    label->setGeometry(margin, y, labelWidth, line);
    field->setGeometry(margin + labelWidth, y, fieldWidth, line);
    y += line + t.toPixelsY(100);
  };
  row(kantonLabel_, kanton_);
  row(typLabel_, typ_);
  if (!gruppe_->isHidden()) row(gruppeLabel_, gruppe_);
  // The position is set even while the box is hidden, as a change of canton can show it later
  // without a new layout; only a visible box takes up a line here.
  grossUp_->setGeometry(margin + labelWidth, y, fieldWidth, line);
  if (!grossUp_->isHidden()) y += line;
  y += t.toPixelsY(200);
  const int buttonWidth = t.toPixelsX(1400);
  const int buttonHeight = t.toPixelsY(400);
  // The buttons are placed from the right edge inwards, Weiter to the left of Abbrechen with a gap
  // of 100 twips.
  abbrechen_->setGeometry(width() - margin - buttonWidth, y, buttonWidth, buttonHeight);
  weiter_->setGeometry(width() - margin - 2 * buttonWidth - t.toPixelsX(100), y, buttonWidth, buttonHeight);
  // The height follows from the rows placed above, and the background must come after it, because
  // rect() only now has the final size.
  setFixedHeight(y + buttonHeight + margin);
  background_->setGeometry(rect());
}

}  // namespace shell
