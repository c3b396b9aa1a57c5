/*
 * Builds a pop-up menu from a fixed table and refits it to the global project, tax form and run
 * state. printModeMenu creates the actions and connects them, then LoadPrintModeMenu sets their
 * visibility, text and enabled state, both at once and on each aboutToShow. The two are tied
 * together by object names: every name LoadPrintModeMenu asks for must stand in the table.
 */
#include "shell/PrintModeMenu.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "shell/CommandTargets.h"
#include "shell/ShellHelpers.h"

#include <QMenu>
#include <QWidget>

namespace shell {
namespace {

struct Entry {
  const char* name;     // the entry's object name
  const char* command;  // what a click hands to the printing; nullptr: a separator
};

// The entries in menu order.
constexpr Entry kEntries[] = {
    {"mnuOriginalformulare", "Originalformulare"}, {"mnuTrenn1", nullptr},
    {"mnuPCSteuerformulare", "PC-Steuerformulare"}, {"mnuTrenn2", nullptr},
    {"mnuEPSONEPLN2750", "EPSON EPL-N2750"},        {"mnuTrenn3", nullptr},
    {"mnuPDF", "PDF"},                              {"mnuTrenn99", nullptr},
    {"mnuAktuelleSeite", "Aktuelle Seite"},         {"mnuTrenn4", nullptr},
    {"mnuBarcode", "Barcode Inhalt in Textfile"},
};

// Gives nullptr for an unknown name. The callers use the result without testing it, so a renamed
// table entry must be renamed in LoadPrintModeMenu too.
QAction* entry(QMenu& menu, const char* name) {
  for (QAction* action : menu.actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

}  // namespace

void LoadPrintModeMenu(QMenu& menu) {
  const core::Projekt& p = core::gProjekt();
  const auto show = [&menu](const char* name, bool visible) { entry(menu, name)->setVisible(visible); };
  // The window's own state first, so that every pop-up fits the open page.
  for (const char* name : {"mnuTrenn2", "mnuEPSONEPLN2750", "mnuTrenn99", "mnuAktuelleSeite"}) show(name, false);
  for (const char* name : {"mnuTrenn3", "mnuPDF", "mnuTrenn4", "mnuBarcode"}) show(name, true);
  // The menu object is reused, so this undoes the disabling that an earlier pop-up may have left
  // behind for the form "BC".
  entry(menu, "mnuAktuelleSeite")->setEnabled(true);

  show("mnuEPSONEPLN2750", true);
  show("mnuTrenn2", true);
  if (p.FB) {
    show("mnuTrenn3", true);
    show("mnuAktuelleSeite", true);
    show("mnuTrenn99", true);
    if (core::gTaxForm().Name == QLatin1String("BC")) entry(menu, "mnuAktuelleSeite")->setEnabled(false);
  }
  menu.setTitle(core::GetSprachText(QStringLiteral("mnuType")));
  entry(menu, "mnuOriginalformulare")->setText(core::GetSprachText(QStringLiteral("mnuDruckAufO")));
  entry(menu, "mnuPCSteuerformulare")->setText(core::GetSprachText(QStringLiteral("mnuDruckMit")));
  entry(menu, "mnuEPSONEPLN2750")->setText(core::GetSprachText(QStringLiteral("mnuEpson1")));
  entry(menu, "mnuAktuelleSeite")->setText(core::GetSprachText(QStringLiteral("mnuAktuelleSeite")));
  entry(menu, "mnuPDF")->setText(core::GetSprachText(QStringLiteral("mnuDruckPDF")) + QStringLiteral("..."));
  // The barcode entry needs both conditions: with FB set but gInternalMode off, it goes, together
  // with the separator above it.
  if (!(p.FB && core::runState().gInternalMode)) {
    show("mnuBarcode", false);
    show("mnuTrenn4", false);
  }
  if (!IsPdfPrinterInstalled()) {
    show("mnuPDF", false);
    show("mnuTrenn3", false);
  }
}

QMenu& printModeMenu(QWidget* owner) {
  // The owner must not be null. As the parent it also destroys the menu, and the search by object
  // name makes a second call return the same one.
  if (auto* existing = owner->findChild<QMenu*>(QStringLiteral("Druckmodus"), Qt::FindDirectChildrenOnly)) return *existing;
  auto* menu = new QMenu(QStringLiteral("Druckmodus"), owner);
  menu->setObjectName(QStringLiteral("Druckmodus"));
  for (const Entry& e : kEntries) {
    QAction* action = e.command ? menu->addAction(QString::fromUtf8(e.command)) : menu->addSeparator();
    action->setObjectName(QLatin1String(e.name));
    // The click passes the table's command, not the entry's text, because LoadPrintModeMenu
    // replaces that text.
    if (e.command)
      QObject::connect(action, &QAction::triggered, menu, [command = QString::fromUtf8(e.command)] { printTargets().PrintModeClick(command); });
  }
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { LoadPrintModeMenu(*menu); });
  LoadPrintModeMenu(*menu);
  return *menu;
}

}  // namespace shell
