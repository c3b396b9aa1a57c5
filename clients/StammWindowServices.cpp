/*
 * Serves the master-data window: it fills the list of dialogs, switches between them, brings
 * grouped records into the order of a grid, clears the tax-debt display and carries over registry
 * values. What the list shows depends on the open return, through its type, canton and language
 * texts. Switching only records the wanted action and unloads the window.
 */
#include "clients/StammWindowServices.h"

#include "clients/FelderCopy.h"
#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "clients/StammLookups.h"
#include "core/Gruppen.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Strings.h"
#include "core/Texts.h"

#include <vector>

namespace clients {
namespace {

// One entry of the dialog list. Entries with persons set are left out for return types without
// persons.
struct DialogRow {
  const char* prefix;
  const char* captionKey;
  const char* dialogKey;
  bool persons;
};

constexpr DialogRow kDialogs[] = {
    {"1.   ", "mnuKundenstamm", "Kundenstamm", false},  {"2.   ", "mnuKinder", "Kinder", true},
    {"3.   ", "mnuPersonen", "Personen", true},         {"4.   ", "mnuAlimente", "Alimente", true},
    {"5.   ", "mnuRentenleistung", "Rentenleistung", true},
    {"6.a  ", "mnuLohnausweis", "Lohnausweis", true},    {"6.b  ", "mnuLohnausweis", "LohnausweisFrau", true},
    {"7.   ", "mnuWertschriften", "Wertschriften", false}, {"8.   ", "mnuDA", "DA1", false},
    {"9.  ", "mnuVersicherungen", "Versicherungen", true}, {"10.  ", "mnuFahrzeuge", "Autos", false},
    {"11.  ", "mnuVermogen", "Vermoegen", false},       {"12.  ", "mnuSchulden", "Schulden", false},
};

// The two wage statement rows share one caption key, so the person is added according to
// dialogKey. ZG has fixed wording; elsewhere the added word comes from the language texts.
QString captionOf(const DialogRow& row) {
  QString caption = core::PullAmpersand(core::GetSprachText(QString::fromLatin1(row.captionKey)));
  const bool zug = core::gProjekt().Kanton() == QLatin1String("ZG");
  const QString dialog = QString::fromLatin1(row.dialogKey);
  if (dialog == QLatin1String("Lohnausweis"))
    caption += zug ? QStringLiteral(" Steuerpflichtiger")
                   : QLatin1Char(' ') + core::GetSprachText(QStringLiteral("Steuerpfl."));
  else if (dialog == QLatin1String("LohnausweisFrau"))
    caption += zug ? QStringLiteral(" Steuerpflichtige bzw. Ehefrau")
                   : QLatin1Char(' ') + core::GetSprachText(QStringLiteral("Ehefrau"));
  return caption;
}

// Copies a value to the key that ends in NatJur, for example from "BriefEinzelZH" to
// "BriefEinzelZHJ". A value already there is not overwritten, so repeated calls do no harm to
// newer settings.
void migrate(const QString& name) {
  const QString root = core::regKeys().gRegKeyRoot;
  const QString withKind = name + core::gProjekt().NatJur;
  if (!core::ReadRegValue(root, withKind, QString()).isEmpty()) return;
  core::WriteRegValue(core::Hive::CurrentUser, root, withKind, core::ReadRegValue(root, name, QString()));
}

}  // namespace

void FillDialogList(DialogList& list) {
  list.clear();
  const bool withoutPersons = SteTypOhnePersonen();
  for (const DialogRow& row : kDialogs) {
    // The numbers are part of the rows, so the list keeps gaps: without persons it runs 1, 7, 8,
    // 10, 11, 12.
    if (row.persons && withoutPersons) continue;
    list.addItem(QString::fromLatin1(row.prefix) + captionOf(row) + QLatin1Char('\t') +
                 QString::fromLatin1(row.dialogKey).toUpper());
  }
}

void DialogWechseln(MasterDataWindow& window) {
  if (window.dialogListText() == window.caption()) return;
  // Set before the unload, so the action is already in place while the window closes.
  returnContext().gDialogAktion = QStringLiteral("D");
  window.unload();
}

// The given column of the grid holds record ids, and row 0 is skipped. With ids 7 and 3 in rows 1
// and 2, record 7 gets Folge 1 and record 3 gets Folge 2. This numbering has to come before the
// rebuild, which copies the new values.
void ReorderGruppenByGrid(core::Felder& set, const GridCells& grid, int column) {
  const int rows = grid.Rows();
  if (core::Feld* folge = findFeld(set, QStringLiteral("Folge"))) {
    for (int i = 1; i < rows; ++i) {
      core::Gruppe* record = nullptr;
      try {
        // An id without a record in Folge throws; that row is then passed over.
        record = &folge->Gruppen().Item(QStringLiteral("I") + grid.TextMatrix(i, column).trimmed());
      } catch (const core::Error&) {
      }
      if (record) record->Wert = core::Currency::fromInt(i);
    }
  }
  core::Felder ordered;
  for (core::Feld& feld : set) {
    // Only the records are carried over, in grid order; one whose id is not in the grid is
    // dropped.
    core::Feld& added = ordered.Add(feld.key, QString());
    for (int i = 1; i < rows; ++i) {
      const std::int32_t id = grid.TextMatrix(i, column).trimmed().toInt();
      for (core::Gruppe& record : feld.Gruppen())
        if (record.Id == id) {
          added.Gruppen().Add(record.Wert, record.Id);
          break;
        }
    }
  }
  // Replaced only after the loop, which still reads the old set.
  set = std::move(ordered);
}

void ResetSteuerschuldAnzeige() {
  // The hook is optional; without it nothing is shown.
  if (returnHooks().setSteuerschuld)
    returnHooks().setSteuerschuld(core::GetSprachText(QStringLiteral("Steuerschuld")) + QLatin1Char(':'), QString());
}

void MigrateBriefEinzelKeys(const QString& kanton) {
  migrate(QStringLiteral("BriefEinzel") + kanton);
  migrate(QStringLiteral("DirBriefEinzel") + kanton);
}

}  // namespace clients
