/*
 * Builds the field menu with its entries, fits captions and visibility to the current field, and
 * carries out the entry that was clicked. The constructor creates the actions, the caller adds
 * page and link items, Form_Load sets the texts, and mnuKontext_Click picks the action by object
 * name. Entries that lead to another page go through openPageLater, which waits for the event
 * loop. The overwrite entry instead changes the field's link flag in the value store and has the
 * canton calculation run again.
 */
#include "forms/frmContext.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/LinkStates.h"
#include "forms/PageCurrentField.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"
#include "forms/ShellServices.h"
#include "forms/frmLinkedFields.h"

#include <QCoreApplication>
#include <QMenu>

namespace forms {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The current field's link flag: its hidden value at PageOfVD and IndexOfVD.
QString* linkFlag(const Eingaben& field) {
  // IsGH selects which set of value arrays holds the flag. The result points into that array, so
  // fieldOverwrite changes the stored flag by writing through it; null means that the field has no
  // cell there.
  core::ValueArray& hidden = core::valueArrays(core::gTaxForm().IsGH).VD;
  if (!hidden.contains(field.PageOfVD, field.IndexOfVD)) return nullptr;
  return &hidden(field.PageOfVD, field.IndexOfVD);
}

// Turns the page letter into a zero-based row: "A" gives 0, "C" gives 2. An empty page or a letter
// outside the rows gives 0, so the result can be used as a row without a further check.
int pageNumber() {
  const QString page = core::gTaxForm().page;
  const int number = page.isEmpty() ? 0 : page.at(0).unicode() - 'A';
  return number >= 0 && number < core::kPageRows ? number : 0;
}

// Opens the page behind the key once the menu's caller has returned: the forms-menu entry of
// the shown page is enabled again and the key's own entry becomes current and disabled.
void openPageLater(const QString& key) {
  // The key is captured by value and the call is queued on the application object, so it still
  // runs when the menu window has been destroyed in the meantime.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [key] {
        ShellServices& shell = shellServices();
        // Without a menu entry for the key the menu marks stay as they are, but the page is still
        // requested below. The old entry is fetched and enabled before setCurrentMenu replaces it.
        if (const std::optional<MenuEntry> target = shell.FindMenu(key, false)) {
          core::Projekt& p = core::gProjekt();
          if (const std::optional<MenuEntry> current = shell.currentMenuEntry()) p.MenuEnable(current->hMenu, true);
          shell.setCurrentMenu(target->hMenu);
          p.MenuEnable(target->hMenu, false);
        }
        shell.RunFormMenus(key);
      },
      Qt::QueuedConnection);
}

}  // namespace

// The captions given here are placeholders until Form_Load replaces them with the texts of the
// language table. Entries that depend on the field or form start hidden.
frmContext::frmContext(QWidget* parent) : QWidget(parent) {
  hide();
  kontext_ = new QMenu(this);
  kontext_->setObjectName(QStringLiteral("mnuKontext"));
  auto entry = [this](const char* name, const QString& caption, bool visible) {
    QAction* action = kontext_->addAction(caption);
    // The object name is the entry's identity: mnuKontext_Click compares it and Form_Load finds
    // actions by it, so a renamed entry must be changed in those places too.
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
  };
  fieldoverwrite_ = entry("mnuFieldoverwrite", QStringLiteral("&Feld überschreiben"), false);
  optionen_ = entry("mnuOptionen", QStringLiteral("&Optionen"), false);
  hauptformular_ = entry("mnuHauptformular", QStringLiteral("&Steuererklärung"), false);
  seiten_ = kontext_->addMenu(QStringLiteral("&Gehe zu Seite"));
  seiten_->menuAction()->setObjectName(QStringLiteral("mnuSeiten"));
  seiten_->menuAction()->setVisible(false);
  QAction* first = seiten_->addAction(QStringLiteral("Seite &1"));
  first->setObjectName(QStringLiteral("mnuSeite1"));
  // Page items count from 30; mnuKontext_Click subtracts 29 to get the page number, so this item
  // stands for page 1.
  first->setProperty("index", 30);
  pageItems_.push_back(first);
  linkForm_ = kontext_->addMenu(QStringLiteral("&Verzweigen zu"));
  linkForm_->menuAction()->setObjectName(QStringLiteral("mnuLinkForm"));
  linkForm_->menuAction()->setVisible(false);
  // Each form submenu starts with one page item, which addLinkPage takes over on its first call
  // for that form. Until then the item has no key, and a click on it does nothing.
  for (int k = 1; k <= kLinkForms; ++k) {
    QMenu* form = linkForm_->addMenu(QString());
    form->menuAction()->setObjectName(QStringLiteral("mnuLinkForm%1").arg(k));
    form->menuAction()->setVisible(false);
    QAction* page = form->addAction(QString());
    page->setObjectName(QStringLiteral("mnuLinkSeiten%1").arg(k));
    page->setProperty("index", 40);
    linkForms_[static_cast<std::size_t>(k - 1)] = form;
  }
  entry("mnuFormularsatz", QStringLiteral("&Gehe zu Form. ..."), true);
  entry("mnuAssistent", QStringLiteral("&Assistent"), true);
  entry("mnuFehlendeUnterlagen", QStringLiteral("&Fehlende Unterlagen"), true);
  entry("mnuFaktura", QStringLiteral("&Faktura"), true);
  entry("mnuNotizen", QStringLiteral("&Interne Notizen"), true);
}

QAction& frmContext::mnuSeiten() const { return *seiten_->menuAction(); }
QAction& frmContext::mnuLinkForm() const { return *linkForm_->menuAction(); }

// The first call hands out the item made by the constructor and ignores the caption, as Form_Load
// sets that item's text. Later calls append new items.
QAction& frmContext::addPageItem(const QString& caption) {
  if (!firstPageUsed_) {
    firstPageUsed_ = true;
    return *pageItems_.front();
  }
  QAction* item = seiten_->addAction(caption);
  // Name and index are taken before the item joins the list: with one item present, the new one is
  // "mnuSeite2" with index 31, which the click handler turns back into page 2.
  item->setObjectName(QStringLiteral("mnuSeite%1").arg(pageItems_.size() + 1));
  item->setProperty("index", 30 + static_cast<int>(pageItems_.size()));
  pageItems_.push_back(item);
  return *item;
}

// A k outside 1 to 20 makes the array access throw. The first call for a form reuses the existing
// item, which keeps its index 40 whatever index is passed. The submenu's visibility is left to the
// caller.
QAction& frmContext::addLinkPage(int k, int index, const QString& caption, const QString& key) {
  QMenu& form = mnuLinkFormItem(k);
  QAction* item = nullptr;
  if (!linkFormUsed_.at(static_cast<std::size_t>(k - 1))) {
    linkFormUsed_[static_cast<std::size_t>(k - 1)] = true;
    item = form.actions().front();
  } else {
    item = form.addAction(QString());
    item->setObjectName(QStringLiteral("mnuLinkSeiten%1").arg(k));
    item->setProperty("index", index);
  }
  item->setText(caption);
  item->setData(key);
  return *item;
}

void frmContext::Form_Load() {
  const Eingaben* field = currentField();
  // Only a field whose Overwrite is -1 gets the overwrite entry; without a current field it stays
  // hidden.
  if (field != nullptr && field->Overwrite == -1) {
    fieldoverwrite_->setVisible(true);
    fieldoverwrite_->setEnabled(true);
  }
  if (core::gProjekt().NoAssistent) kontext_->findChild<QAction*>(QStringLiteral("mnuAssistent"))->setVisible(false);
  const QString* flag = field != nullptr ? linkFlag(*field) : nullptr;
  // Flag "1" selects the overwrite caption. Another value, a missing flag or a missing field
  // selects the cancel caption.
  fieldoverwrite_->setText(text(flag != nullptr && flag->trimmed() == QStringLiteral("1") ? "mnuFieldoverwrite" : "mnucancelFieldoverwrite"));
  optionen_->setText(text("mnuOptionen1"));
  hauptformular_->setText(text("btnSteuererklärung"));
  seiten_->setTitle(text("Gehe zu Seite"));
  pageItems_.front()->setText(text("Seite") + QStringLiteral(" &1"));
  linkForm_->setTitle(text("Verzweigen zu"));
  const auto caption = [this](const char* name, const QString& value) {
    kontext_->findChild<QAction*>(QString::fromLatin1(name))->setText(value);
  };
  caption("mnuFormularsatz", text("Gehe zu Form"));
  caption("mnuAssistent", text("Assistent"));
  caption("mnuFehlendeUnterlagen", text("mnuFehlendeUnterlage"));
  caption("mnuFaktura", text("mnuFaktura") + QStringLiteral("..."));
  caption("mnuNotizen", text("InterneNotizen"));
}

// Switches the current field between linked and overwritten. Without a field or a flag cell
// nothing happens; without a page window the flag, the calculation and the changed mark are still
// handled, and only the page's own refresh is left out.
void frmContext::fieldOverwrite() {
  Eingaben* field = currentField();
  if (field == nullptr) return;
  QString* flag = linkFlag(*field);
  if (flag == nullptr) return;
  // Subtracting from 1 flips the flag: 1 becomes 0 and 0 becomes 1.
  const int value = 1 - VDNumber(*flag);
  *flag = QString::number(value);
  // Field positions count from 1, so 0 means no entry. The stored value is the opposite of the new
  // flag: flag 1 stores false, flag 0 stores true.
  if (field->fieldcolS > 0 && field->fieldcolS <= core::gFelder().Count())
    core::gFelder().Item(field->fieldcolS).Wert = core::Variant(value != 1);
  const core::TaxForm& form = core::gTaxForm();
  Formular* page = pageWindowState().gPageWindow;
  if (page != nullptr) page->LinkedFieldsAdaptVD(form.IsGH, form.SelVD, 1, static_cast<std::int16_t>(pageNumber()), false);
  core::KantonKalkShown(false, true, QStringLiteral("fieldOverwrite"));
  if (page != nullptr) page->LinkedFieldsColorChange();
  core::valueStore().gPageChanged = true;
}

void frmContext::options() {
  if (!core::gProjekt().FB) return;
  const Eingaben* field = currentField();
  if (field == nullptr) return;
  // The link table is searched by the four characters that start at position 6 of the dialog name.
  const QString key = field->DialogName.mid(6, 4);
  for (const core::LinkedField& link : core::gLinkedFields()) {
    if (link.key != key) continue;
    const QString related = link.RelatedForms.trimmed();
    if (related == QStringLiteral("DIALOG")) {
      // A caption without "|" names a single form, which is opened directly; with "|" it is a
      // list, and the chooser lets the user pick.
      if (!link.Caption.contains(QLatin1Char('|'))) {
        shellServices().OpenForm(link.Caption);
      } else {
        frmLinkedFields chooser;
        chooser.RemoteLoad(link.Caption);
      }
      return;
    }
    if (related.startsWith(QStringLiteral("AUFSTELLUNG"))) {
      OpenScheduleLink(link.Caption);
      return;
    }
    core::cantonLayer().ShowFieldDialog(field->DialogName);
  }
}

void frmContext::mnuKontext_Click(QAction& entry, QPoint at) {
  const QString name = entry.objectName();
  const core::TaxForm& form = core::gTaxForm();
  ShellServices& shell = shellServices();
  if (name == QStringLiteral("mnuFieldoverwrite")) {
    fieldOverwrite();
  } else if (name == QStringLiteral("mnuOptionen")) {
    options();
  } else if (name == QStringLiteral("mnuHauptformular")) {
    const QString letter = pageWindowState().gMainFormPage.trimmed();
    // Falls back to page A of the main form while no page letter has been remembered;
    // frmLinkedFields::openChosen stores that letter.
    openPageLater(QStringLiteral("GHS GH") + (letter.isEmpty() ? QStringLiteral("A") : letter));
  } else if (name.startsWith(QStringLiteral("mnuSeite"))) {
    const int k = entry.property("index").toInt() - 29;
    // A "-" in Pages marks a position without a page, so the search moves on to the next letter.
    // With Pages "AB-D", the item with index 32 gives k = 3, starts at position 2, skips the "-"
    // and opens page D. If no letter follows, nothing opens.
    for (qsizetype i = k - 1; i >= 0 && i < form.Pages.size(); ++i) {
      if (form.Pages.at(i) == QLatin1Char('-')) continue;
      openPageLater(form.DBField + QLatin1Char(' ') + form.Name + form.Pages.at(i));
      break;
    }
  } else if (name.startsWith(QStringLiteral("mnuLinkSeiten"))) {
    if (!entry.data().toString().isEmpty()) openPageLater(entry.data().toString());
  } else if (name == QStringLiteral("mnuFormularsatz")) {
    if (QMenu* menu = shell.formsMenu()) menu->popup(at);
  } else if (name == QStringLiteral("mnuAssistent")) {
    if (QMenu* menu = shell.guidedInputMenu()) menu->popup(at);
  } else if (name == QStringLiteral("mnuFehlendeUnterlagen")) {
    shell.RunOtherMenus(QStringLiteral("FEHL_UNT"));
  } else if (name == QStringLiteral("mnuFaktura")) {
    shell.RunOtherMenus(QStringLiteral("FAKTURA"));
  } else if (name == QStringLiteral("mnuNotizen")) {
    shell.RunOtherMenus(QStringLiteral("INTERNENOTIZ"));
  }
}

}  // namespace forms
