/*
 * Shows the targets of a link in a list and opens the one picked after the dialog has closed.
 * Form_Load turns the link text into list lines and a parallel list of keys, and showing the
 * window lets Form_Activate preselect a page with a stored state. cmdOkEnd_Click only records the
 * key; RemoteLoad hands it to openChosen once exec has returned.
 */
#include "forms/frmLinkedFields.h"

#include "core/BackgroundPanel.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/LinkStates.h"
#include "forms/PageWindowState.h"
#include "forms/ShellServices.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace forms {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromLatin1(key)); }

// A page key has a space as its fourth character, as in "GHS GHA". Applied to a whole list, the
// test looks at the first key alone; a text shorter than four characters counts as no page key.
bool pageKey(const QString& key) { return key.mid(3, 1) == QStringLiteral(" "); }

// A menu caption as the list shows it: without "&" marks and without a trailing "...".
QString listCaption(QString caption) {
  // The marks are removed before the dots are tested: "&Faktura..." becomes "Faktura".
  caption.remove(QLatin1Char('&'));
  if (caption.endsWith(QStringLiteral("..."))) caption.chop(3);
  return caption;
}

// The ZH series pages whose chooser line is the form caption alone.
bool zhSeriesPage(const QString& key) {
  static const QStringList series{"HC", "UK", "H8", "HM", "HF", "H1"};
  // The positions are read without a length check, so the key must have its full seven characters.
  // In canton ZH, "HC1 HCA" would qualify: series "HC", group "1", page "A".
  const QChar g = key.at(2);
  const bool seriesGroup = g.isDigit() || (g >= QLatin1Char('A') && g <= QLatin1Char('F'));
  return core::gProjekt().Kanton() == QStringLiteral("ZH") && seriesGroup && key.at(6) == QLatin1Char('A') &&
         series.contains(key.left(2));
}

// The menu keys of a list joined by "|" or by "¦"; a list of page keys is read seven characters
// and one separator at a time, whatever the separator.
QStringList menuKeysOf(const QString& list) {
  // Empty parts are skipped, so the "|" that Form_Load appends yields no extra key.
  static const QRegularExpression separators(QStringLiteral("[|\u00A6]"));
  return list.split(separators, Qt::SkipEmptyParts);
}

}  // namespace

frmLinkedFields::frmLinkedFields(QWidget* parent) : QDialog(parent) {
  setWindowTitle(text("Verzweigen zu"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  background_->setObjectName(QStringLiteral("SSPanBackGr"));
  layout->addWidget(background_);
  auto* inner = new QVBoxLayout(background_);
  label_ = new QLabel(background_);
  label_->setObjectName(QStringLiteral("Label1"));
  inner->addWidget(label_);
  list_ = new QListWidget(background_);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setMinimumSize(360, 160);
  inner->addWidget(list_);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { cmdOkEnd_Click(1); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Continue is placed to the left of cancel, yet each button is stored under its own index, which
  // cmdOkEnd(index) relies on.
  for (int i : {1, 0}) {
    auto* button = new core::SkinnedButton(background_);
    button->setText(core::PullAmpersand(text(i == 1 ? "btnWeiter" : "btnAbbrechen")));
    button->setMinimumSize(110, 28);
    buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, i] { cmdOkEnd_Click(i); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  inner->addLayout(buttons);
  const core::Projekt& p = core::gProjekt();
  background_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  setWindowIcon(QIcon(platform::resolvePath(p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO"))));
}

void frmLinkedFields::RemoteLoad(const QString& strRelatedForm0) {
  Form_Load(strRelatedForm0);
  if (core::gProjekt().hwnd) core::gProjekt().CentreForm(*this);
  // Cleared before showing, so that a dialog closed without a button, for instance by Escape,
  // opens nothing.
  chosen_.clear();
  exec();
  // The page opens once the chooser is closed: opening it closes the page window.
  if (!chosen_.isEmpty()) openChosen(chosen_);
}

void frmLinkedFields::Form_Load(const QString& strRelatedForm0) {
  // The added separator ends the last key like the others, as page keys are read in steps of seven
  // characters plus one.
  listText_ = strRelatedForm0 + QLatin1Char('|');
  const core::Projekt& p = core::gProjekt();
  const core::TaxForm& open = core::gTaxForm();
  if (p.Kanton() == QStringLiteral("SO") && open.Name == QStringLiteral("BA") && open.page == QStringLiteral("B"))
    label_->setText(QStringLiteral("Verzweigen zu Assistent Berufskosten"));
  else
    label_->setText(text("Verzweigen zu") + QLatin1Char(' ') + text("Formular") + QLatin1Char(':'));
  list_->clear();
  keys_.clear();
  // Line and key are added together; the row number is later used as the index into keys_, so
  // neither may be added or sorted alone.
  auto add = [this](const QString& caption, const QString& key) {
    list_->addItem(caption);
    keys_ << key;
  };
  if (!pageKey(listText_)) {
    for (const QString& key : menuKeysOf(listText_)) {
      const std::optional<MenuEntry> entry = shellServices().FindMenu(key, true);
      if (!entry) continue;
      // A list that starts with a menu key may still contain page keys; these need both a menu
      // entry and a known form to be listed.
      if (!pageKey(key)) {
        add(listCaption(entry->caption), key);
      } else if (const core::TaxForm* page = core::gTaxForms().Item(key)) {
        add(ChooserPageCaption(key, *page, false), key);
      }
    }
  } else {
    for (const QString& key : PageKeysOf(listText_)) {
      const core::TaxForm* page = core::gTaxForms().Item(key);
      if (page == nullptr) {
        // A key without a form is left out of the list; internal mode also reports it.
        if (core::runState().gInternalMode) platform::dialogs().msgBoxVLM(key, 0, QString());
        continue;
      }
      add(zhSeriesPage(key) ? page->Caption : ChooserPageCaption(key, *page, true), key);
    }
  }
  if (list_->count() > 0) list_->setCurrentRow(0);
}

// Selects the first page, in link order, whose ZUSTAND is not blank. For "GHS GHB" it reads page
// "B" of "GHS". Failed reads are passed over, and if no page has a state, the first line stays
// selected.
void frmLinkedFields::Form_Activate() {
  for (const QString& step : PageKeysOf(listText_)) {
    const platform::DbResult<QString> state = core::ReadRecForm(step.mid(6, 1), step.left(3), QStringLiteral("ZUSTAND"));
    if (!state.ok() || state.value().trimmed().isEmpty()) continue;
    const qsizetype line = keys_.indexOf(step);
    if (line >= 0) list_->setCurrentRow(static_cast<int>(line));
    return;
  }
}

void frmLinkedFields::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void frmLinkedFields::cmdOkEnd_Click(int index) {
  const int row = list_->currentRow();
  // An empty list has row -1; continue then closes the dialog with no key, and RemoteLoad opens
  // nothing.
  chosen_ = index == 1 && row >= 0 && row < keys_.size() ? keys_.at(row) : QString();
  done(index == 1 ? Accepted : Rejected);
}

void frmLinkedFields::openChosen(const QString& key) {
  ShellServices& shell = shellServices();
  if (!pageKey(key)) {
    shell.OpenForm(key);
    return;
  }
  const core::TaxForm& open = core::gTaxForm();
  // While the main form is open, the target's page letter is remembered; the field menu's main
  // form entry returns to that page.
  if (open.Name == QStringLiteral("GH")) pageWindowState().gMainFormPage = key.mid(6, 1);
  if (const std::optional<MenuEntry> target = shell.FindMenu(key, false)) {
    core::Projekt& p = core::gProjekt();
    // The entry of the page being left is enabled before the target becomes current, because
    // currentMenuEntry is the way to find it.
    if (const std::optional<MenuEntry> current = shell.currentMenuEntry()) p.MenuEnable(current->hMenu, true);
    shell.setCurrentMenu(target->hMenu);
    p.MenuEnable(target->hMenu, false);
  }
  shell.LoadToobarForms(key);
}

}  // namespace forms
