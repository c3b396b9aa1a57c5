/*
 * Turns a semicolon-separated address file into grid rows, marks those that are new or changed
 * since their last import, and starts the import. Loading runs in two steps: the bytes are first
 * split into checked lines, then each line is matched with the known clients and becomes a row.
 * Marks and hidden flags are worked out only while loading; the filter and the cell rules later
 * read the import date from the grid, where a blank one means a new client. The import works on
 * the loaded browser and may delete the source file.
 */
#include "transfer/AddressList.h"

#include "clients/MandateList.h"
#include "clients/StammLookups.h"
#include "clients/VertecSync.h"
#include "core/Dates.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"
#include "schedules/CellLists.h"
#include "transfer/TransferGrid.h"
#include "transfer/TransferModes.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>

namespace transfer {
namespace {

constexpr int kShownProblems = 20;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void tell(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

QString lineProblem(int number, const QString& what) {
  return text("Zeile") + QLatin1Char(' ') + QString::number(number) + QStringLiteral(": ") + what;
}

// The entries of a combo-list text ("|AG\tAargau|..."), each as it stands.
QStringList listEntries(const QString& list) {
  QStringList entries;
  // The leading bar yields an empty first part, which the blank test drops.
  for (const QString& entry : schedules::lists::SeparatorToTab(list).split(QLatin1Char('|')))
    if (!entry.trimmed().isEmpty()) entries << entry;
  return entries;
}

bool isNewClient(const TransferGrid& grid, int row) { return grid.cell(row, address::kImported).trimmed().isEmpty(); }

}  // namespace

// Cuts the text at the first space, so "05.01.2015 13:45" counts as 05.01.2015 and changes within
// one day compare equal. Blank or unreadable text gives an invalid date, which callers must test
// for.
QDate AddressDate(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  QString entry = text.trimmed().section(QLatin1Char(' '), 0, 0);
  return QDate::fromString(core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY")),
                           QStringLiteral("dd.MM.yyyy"));
}

// Keeps fields and lines in step: index i in both is the same line. A line can appear in problems
// and still be kept.
AddressLines SplitAddressLines(const QByteArray& bytes) {
  AddressLines result;
  const QString decoded = clients::DecodeMandateList(bytes);
  const QStringList lines = decoded.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!clients::IsImportLineForNatJur(line)) continue;
    // Counts from the unfiltered list, so the number matches the line in the file even after
    // skipped lines.
    const int number = static_cast<int>(i) + 1;
    QChar unmappable;
    // Only tests whether the line fits Windows-1252; the encoded bytes are not used. A line that
    // doesn't fit is left out, and its character is reported with at least four hex digits, such
    // as U+0141.
    if (!platform::win1252::encode(line, &unmappable)) {
      result.problems << lineProblem(number, text("Zeichen nicht speicherbar") + QStringLiteral(" U+") +
                                                 QString::number(unmappable.unicode(), 16).toUpper().rightJustified(4, u'0'));
      continue;
    }
    // The added semicolon guarantees a second field: "123" becomes "123" and "", so at(1) below is
    // valid.
    QStringList fields = (line + QLatin1Char(';')).split(QLatin1Char(';'));
    // A bad date is reported but the line stays; AddressListRows then leaves its row unmarked.
    if (!AddressDate(fields.at(1)).isValid()) result.problems << lineProblem(number, text("Kein Datum") + QStringLiteral(" ") + fields.at(1));
    result.fields.push_back(std::move(fields));
    result.lines.push_back(line);
  }
  return result;
}

// Builds one row and one hidden flag per line, in the same order. Each line needs at least 19
// fields, as field 18 is read without a length check.
AddressRows AddressListRows(const AddressLines& lines, bool onlyUpdated) {
  const core::Projekt& p = core::gProjekt();
  AddressRows result;
  for (std::size_t i = 0; i < lines.fields.size(); ++i) {
    const QStringList& f = lines.fields[i];
    QString steTyp;
    QString gemeinde;
    QString kanton;
    const QString imported = clients::FindVertecClient(steTyp, gemeinde, kanton, f.at(0).trimmed().toInt());
    // A known client also comes here when its tax type or canton is blank. Canton and municipality
    // are then both looked up anew from field 13, so that they belong together, with the project's
    // canton as the last resort.
    if (imported.isEmpty() || steTyp.isEmpty() || kanton.isEmpty()) {
      kanton.clear();
      gemeinde.clear();
      clients::FindGmdByPLZ(kanton, gemeinde, f.at(13));
      if (kanton.trimmed().isEmpty()) kanton = p.Kanton();
      steTyp = schedules::lists::FillSteTypList(kanton, true);
    }
    QStringList row(kAddressColumns);
    row[address::kVertecId] = f.at(0);
    row[address::kChanged] = f.at(1);
    row[address::kImported] = imported;
    row[address::kKanton] = kanton;
    row[address::kGemeinde] = gemeinde;
    row[address::kSteTyp] = steTyp;
    // The line's fields 3 to 18 in the order of the columns 7 to 22.
    static constexpr int kFieldOfColumn[] = {3, 5, 7, 9, 4, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // For example, c = 1 puts field 5 into column 8 and c = 4 puts field 4 into column 11. Field 2
    // gets no column and survives only in the raw line.
    for (int c = 0; c < 16; ++c) row[7 + c] = f.at(kFieldOfColumn[c]);
    row[address::kLine] = lines.lines[i];
    bool hidden = false;
    const QDate changed = AddressDate(f.at(1));
    // Column 0 holds the mark: -1 for a new client or a change after the last import, otherwise 0.
    // Imported on 05.01.2015 and changed on 12.01.2015 gives -1; changed on 05.01.2015 gives 0.
    if (imported.isEmpty()) {
      row[0] = QStringLiteral("-1");
    } else if (const QDate last = AddressDate(imported); changed.isValid() && last < changed) {
      row[0] = QStringLiteral("-1");
    } else {
      row[0] = QStringLiteral("0");
      hidden = onlyUpdated && changed.isValid();
    }
    // Overrides the mark even for a new client. Such a row is never hidden, so the bad date stays
    // in view.
    if (!changed.isValid()) row[0] = QStringLiteral("0");
    result.rows.push_back(std::move(row));
    result.hidden.push_back(hidden);
  }
  return result;
}

void AdressenLaden(frmBackDatsImpExpBlaettern& browser) {
  TransferGrid& grid = browser.grid();
  // Emptied first, so that a failed load doesn't leave the rows of an earlier file.
  grid.setRows({});
  const QString path = platform::resolvePath(browser.mstrAktuelleWahl);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    tell(text("Adressdatei nicht lesbar") + QLatin1Char('\n') + browser.mstrAktuelleWahl);
    return;
  }
  const AddressLines lines = SplitAddressLines(file.readAll());
  try {
    AddressRows rows = AddressListRows(lines, browser.SSCheck1().isChecked());
    // Rows must be set before they can be hidden; the flags count from 0, the grid rows from
    // kHeaderRows.
    grid.setRows(std::move(rows.rows));
    for (std::size_t r = 0; r < rows.hidden.size(); ++r)
      grid.setHidden(kHeaderRows + static_cast<int>(r), rows.hidden[r]);
  } catch (const core::Error& error) {
    tell(error.description() + QLatin1Char(' ') + QString::number(error.number()));
  }
  // Reached after a caught error too, so line problems are still shown. With 23 problems, 20 are
  // listed and the last line gives 3 more.
  if (lines.problems.isEmpty()) return;
  QString shown = text("Adressdatei Zeilen") + QLatin1Char('\n') + browser.mstrAktuelleWahl + QLatin1Char('\n');
  shown += lines.problems.mid(0, kShownProblems).join(QLatin1Char('\n'));
  if (lines.problems.size() > kShownProblems)
    shown += QLatin1Char('\n') + text("und weitere") + QLatin1Char(' ') + QString::number(lines.problems.size() - kShownProblems);
  tell(shown);
}

// Unticking shows every row again. Ticking hides the rows whose import and change dates are the
// same valid day and leaves the others as they are.
void NurAktualisierteZeigen(TransferGrid& grid, bool ticked) {
  for (int r = kHeaderRows; r < grid.rowCount(); ++r) {
    if (!ticked) {
      grid.setHidden(r, false);
      continue;
    }
    const QString imported = grid.cell(r, address::kImported).trimmed();
    if (!imported.isEmpty() && AddressDate(imported).isValid() &&
        AddressDate(imported) == AddressDate(grid.cell(r, address::kChanged)))
      grid.setHidden(r, true);
  }
}

// Only new clients can be edited, and of their cells only canton, municipality, tax type and
// private phone.
bool AddressCellEditable(const TransferGrid& grid, int row, int column) {
  if (row < kHeaderRows || row >= grid.rowCount()) return false;
  const bool editableColumn = column == address::kKanton || column == address::kGemeinde || column == address::kSteTyp ||
                              column == address::kTelPrivat;
  return editableColumn && isNewClient(grid, row);
}

// Municipalities and tax types depend on the canton now in the row, so the choices change with it.
// The private phone gets an empty list although it is editable.
QStringList AddressCellChoices(const TransferGrid& grid, int row, int column) {
  const QString kanton = grid.cell(row, address::kKanton).trimmed();
  if (column == address::kKanton) {
    QStringList entries = listEntries(schedules::lists::FillCantonList(core::gProjekt().Sprachwahl, true));
    if (core::gProjekt().Kanton() != QLatin1String("FL"))
      entries << QStringLiteral("FL\t") + core::GetSprachText(QStringLiteral("FL"));
    return entries;
  }
  if (column == address::kGemeinde) return listEntries(schedules::lists::FillMunicipalityList(kanton));
  if (column == address::kSteTyp) return listEntries(schedules::lists::FillSteTypList(kanton, false));
  return {};
}

void AdressenImportieren(frmBackDatsImpExpBlaettern& browser) {
  // A failed import keeps the window and the file, so that nothing is lost.
  if (!clients::SyncVertecMarked(browser)) return;
  // Runs only after a successful import, as the file is the source of the rows.
  if (browser.SSCheck2().isChecked()) QFile::remove(platform::resolvePath(browser.mstrAktuelleWahl));
  browser.setSuccess(true);
}

}  // namespace transfer
