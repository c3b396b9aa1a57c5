/*
 * Writes the deadline grid to the client database and fills marks and dates into the grid. Saving
 * walks runs of adjacent rows with the same return id: first the requests of the run, then the
 * return once from the run's first row, so rows of one return must stay together. Database work
 * goes through FristenTransaktion, which can run a body again after a lock; grid edits made inside
 * a body therefore go through GridChanges, whose undo is handed over as the restore step.
 * Scrambled columns pass through core::fnEnDeCr in both directions, for writing and for reading.
 */
#include "office/FristenSpeichern.h"

#include "core/ConfigLists.h"
#include "core/Fristen.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/FristAntrag.h"
#include "office/FristenGrid.h"
#include "office/FristenGridLaden.h"
#include "office/FristenSpalten.h"
#include "office/FristenTransaktion.h"
#include "platform/Dialogs.h"

#include <QDate>

#include <iterator>
#include <vector>

namespace office {
namespace {

struct Change {
  int row;
  int column;
  QString before;
};

// Cell changes made during an operation, undone when it fails.
class GridChanges {
 public:
  // Holds only a reference, so the grid must outlive this object.
  explicit GridChanges(FristenGrid& grid) : grid_(grid) {}
  void set(int row, int column, const QString& text) {
    // Equal text records nothing, so undo touches just the cells that really changed.
    if (grid_.cell(row, column) == text) return;
    changes_.push_back({row, column, grid_.cell(row, column)});
    grid_.setCell(row, column, text);
  }
  void undo() {
    // Runs backwards because a cell can be set twice: after "A" to "B" to "C" the entries hold "A"
    // and "B", and only the reverse order ends on "A".
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) grid_.setCell(it->row, it->column, it->before);
    // Emptied so that a retried attempt starts its own record.
    changes_.clear();
  }

 private:
  FristenGrid& grid_;
  std::vector<Change> changes_;
};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// An empty date mask such as "  .  .    " is blank once its dots are gone and counts as no date.
// "31.02.2024" leaves digits and does not, so callers must check validity separately.
bool noDate(const QString& value) { return QString(value).remove(QLatin1Char('.')).trimmed().isEmpty(); }

// A text as the return row stores it: control characters removed, scrambled.
QString scrambled(const QString& value) {
  QString clean;
  clean.reserve(value.size());
  for (QChar c : value)
    if (c.unicode() >= 32) clean += c;
  return core::fnEnDeCr(clean);
}

QVariant storedDate(const QString& value) {
  // "05.03.2024" becomes "2024-03-05"; a blank or impossible date such as "31.02.2024" becomes a
  // null value, which is stored as NULL if the caller binds it.
  const QDate date = QDate::fromString(value.trimmed(), QStringLiteral("dd.MM.yyyy"));
  return date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

// Text that is no number reads 0, which the save loop skips as a row without a return.
std::int32_t returnIdOf(const FristenGrid& grid, int row) { return grid.cell(row, spalte::ReturnId).trimmed().toInt(); }

qint64 fristIdOf(const FristenGrid& grid, int row) {
  // A grid without the id column has no known requests; 0 stands for "none" in all callers.
  if (grid.columns() <= spalte::FristId) return 0;
  return grid.cell(row, spalte::FristId).trimmed().toLongLong();
}

// Writes the request of the row; whether the return counts as changed.
bool writeRequest(platform::Database& db, FristenGrid& grid, GridChanges& changes, int row) {
  const QString e = grid.cell(row, spalte::Eingereicht).trimmed();
  const QString a = grid.cell(row, spalte::AntragBis).trimmed();
  const QString b = grid.cell(row, spalte::Bewilligt).trimmed();
  const qint64 id = fristIdOf(grid, row);
  if (id > 0) {
    const qint64 updated =
        must(db.execute(QStringLiteral("UPDATE \"A_Frist\" SET \"Eingereicht\" = ?, \"AntragBis\" = ?, \"Bewilligt\" = ?"
                                       " WHERE \"FristID\" = ?"),
                        {core::fnEnDeCr(e), core::fnEnDeCr(a), core::fnEnDeCr(b), id}));
    if (updated == 0) return false;  // the request has gone meanwhile
    // The dates were written even when blank, so the request may now hold none; this call removes
    // it in that case.
    LeereFristenLoeschen(db, id);
    return true;
  }
  // Three blank cells and no id mean there is nothing to create.
  if ((e + a + b).trimmed().isEmpty()) return false;
  must(db.execute(QStringLiteral("INSERT INTO \"A_Frist\" (\"SteuerPflVID\", \"Eingereicht\", \"AntragBis\", \"Bewilligt\")"
                                 " VALUES (?, '', '', '')"),
                  {returnIdOf(grid, row)}));
  // SQLite keeps this id per connection until the next insert, so it has to be read straight after
  // the INSERT.
  const qint64 newId = must(db.select(QStringLiteral("SELECT last_insert_rowid()"))).rows.front().at(0).toLongLong();
  // Set through the change record because a rollback removes the new request. If the id stayed in
  // the cell, a retry would take the update branch, find no such request and lose the dates.
  changes.set(row, spalte::FristId, QString::number(newId));
  must(db.execute(QStringLiteral("UPDATE \"A_Frist\" SET \"Eingereicht\" = ?, \"AntragBis\" = ?, \"Bewilligt\" = ?"
                                 " WHERE \"FristID\" = ?"),
                  {core::fnEnDeCr(e), core::fnEnDeCr(a), core::fnEnDeCr(b), newId}));
  return true;
}

// Writes the return columns from the row; a refused social-security number is added to the list.
void writeReturn(platform::Database& db, FristenGrid& grid, int row, bool full, bool changed, QStringList& refused) {
  // Reads the stored row first, since the date and number cells below are compared with it.
  const std::int32_t returnId = returnIdOf(grid, row);
  const auto stored = must(db.select(
      QStringLiteral("SELECT \"NeueAHVNrST\", \"NeueAHVNrEG\", \"FormErhalten\", \"Termin\", \"Erledigt\","
                     " \"DefVeranlagt\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"),
      {returnId}));
  // A return that is no longer in the table is passed over without failing the save.
  if (stored.rows.empty()) return;
  const auto cell = [&](int column) { return grid.cell(row, column); };
  if (!full) {
    must(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"Fristdatum\" = ? WHERE \"SteuerPfVlID\" = ?"),
                    {scrambled(cell(spalte::Fristdatum)), returnId}));
    return;
  }
  const QString ja = text("Ja");
  // The placeholders are positional: whatever is added to the set list needs its value added at
  // the same place in the value list.
  QStringList sets = {QStringLiteral("\"KontrollNr\" = ?"), QStringLiteral("\"Selektion\" = ?"),
                      QStringLiteral("\"Inaktiv\" = ?"),    QStringLiteral("\"NebenDomizil\" = ?"),
                      QStringLiteral("\"Laufkunde\" = ?"),  QStringLiteral("\"LaufNr\" = ?"),
                      QStringLiteral("\"GrundFrist\" = ?"), QStringLiteral("\"Fristdatum\" = ?")};
  // The yes/no cells hold the translated word, so they are compared with the text for "Ja" and
  // stored as -1 or 0.
  QVariantList values = {scrambled(cell(9)),
                         scrambled(cell(21)),
                         cell(spalte::Inaktiv).trimmed() == ja ? -1 : 0,
                         cell(spalte::NebenDomizil).trimmed() == ja ? -1 : 0,
                         cell(spalte::Laufkunde).trimmed() == ja ? -1 : 0,
                         scrambled(cell(spalte::LaufNr)),
                         scrambled(cell(30)),
                         scrambled(cell(spalte::Fristdatum))};
  // A date cell is written only when the user changed what the load showed, so that a stored
  // text that is no date (an import, an older data folder) stays as it is.
  const struct {
    int column;
    const char* name;
  } dateColumns[] = {{10, "FormErhalten"}, {11, "Termin"}, {12, "Erledigt"}, {26, "DefVeranlagt"}};
  for (std::size_t i = 0; i < std::size(dateColumns); ++i) {
    const QString typed = cell(dateColumns[i].column);
    // The first two selected columns are the numbers, so date i is stored column 2 + i; "Termin"
    // (i = 1) is column 3.
    if (typed == FristenDatumAngezeigt(stored.rows.front().at(static_cast<qsizetype>(2 + i)))) continue;
    const QVariant date = storedDate(typed);
    // Typed text that is neither blank nor a valid date keeps the stored value, while a blanked
    // cell goes on with a null value and clears the column.
    if (date.isNull() && !noDate(typed)) continue;
    sets << QStringLiteral("\"%1\" = ?").arg(QLatin1String(dateColumns[i].name));
    values << date;
  }
  bool refusedHere = false;
  const char* const ahvColumns[] = {"NeueAHVNrST", "NeueAHVNrEG"};
  for (int i = 0; i < 2; ++i) {
    // Both numbers are handled alike. An accepted one is written; one that is not accepted counts
    // as refused only if it holds more than dots and differs from the stored number, so an old
    // number left untouched raises no message.
    const QString typed = cell(spalte::AhvSt + i).trimmed();
    if (CheckNeueAHVNr(typed)) {
      sets << QStringLiteral("\"%1\" = ?").arg(QLatin1String(ahvColumns[i]));
      values << scrambled(typed);
    } else if (!noDate(typed) && typed != core::fnEnDeCr(stored.rows.front().at(i)).trimmed()) {
      // One flag for both numbers, so a return is listed once even when both are refused; its
      // other columns are still saved.
      refusedHere = true;
    }
  }
  if (refusedHere)
    refused << (cell(spalte::KundenNr).trimmed() + QLatin1Char(' ') + cell(7).trimmed() + QLatin1Char(' ') +
                cell(8).trimmed())
                   .trimmed();
  if (changed) {
    sets << QStringLiteral("\"MutationFrist\" = ?");
    values << core::fnEnDeCr(MutationText(true));
  }
  // Added last because the WHERE placeholder follows those of the set list.
  values << returnId;
  must(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE \"SteuerPfVlID\" = ?"),
                  values));
}

// Marks can sit on hidden rows too, as OffeneAntraegeMarkieren sets them without looking at
// visibility; the filter keeps such rows out of the bulk operations.
std::vector<int> markedShownRows(const FristenGrid& grid) {
  std::vector<int> rows;
  for (int r = 0; r < grid.rowCount(); ++r)
    if (!grid.isHidden(r) && grid.isMarked(r)) rows.push_back(r);
  return rows;
}

}  // namespace

// A refused number does not make the save fail: `saved` is then true and the list is not empty, so
// callers have to look at both.
FristenSpeichernErgebnis FristenSpeichern(FristenGrid& grid, const QString& mode, bool nurFristdatum) {
  FristenSpeichernErgebnis result;
  const bool empfang = mode == modus::EMPFANGSEL;
  GridChanges changes(grid);
  result.saved = FristenTransaktion(
      text("FristenSpeichern"),
      [&](platform::Database& db) {
        // The body may run more than once; without this a retry would list the same returns again.
        result.refusedAhv.clear();
        const int rows = grid.rowCount();
        int r = 0;
        // Return ids 7, 7, 9 give the runs 0 to 1 and 2 to 2, hence three request writes but two
        // return writes.
        while (r < rows) {
          const std::int32_t returnId = returnIdOf(grid, r);
          if (returnId <= 0) {
            ++r;
            continue;
          }
          // The run of adjacent rows of this return.
          int end = r + 1;
          while (end < rows && returnIdOf(grid, end) == returnId) ++end;
          bool changed = false;
          // writeRequest stands left of the || so that it runs for every row; the other way round,
          // the first changed row would stop the remaining ones from being written.
          if (!empfang && !nurFristdatum)
            for (int row = r; row < end; ++row) changed = writeRequest(db, grid, changes, row) || changed;
          if (!empfang) {
            // Only the approval of the run's first row counts, and it must reach the due date cell
            // before writeReturn reads that cell.
            const QString approved = grid.cell(r, spalte::Bewilligt).trimmed();
            if (!noDate(approved) && QDate::fromString(approved, QStringLiteral("dd.MM.yyyy")).isValid())
              changes.set(r, spalte::Fristdatum, approved);
          }
          writeReturn(db, grid, r, !nurFristdatum, changed, result.refusedAhv);
          r = end;
        }
      },
      [&] { changes.undo(); });
  // Shown after the commit, so the message box does not hold the transaction open.
  if (result.saved && !result.refusedAhv.isEmpty())
    platform::dialogs().msgBoxVLM(text("AHVNrAbgelehnt") + QLatin1Char('\n') + result.refusedAhv.join(QLatin1Char('\n')),
                                  0, core::gProjekt().Caption);
  return result;
}

// Changes the grid only; the dates reach the database with the next FristenSpeichern.
void BewilligungEintragen(FristenGrid& grid, const QString& date) {
  for (int r : markedShownRows(grid)) {
    grid.setCell(r, spalte::Bewilligt, date);
    grid.setCell(r, spalte::Fristdatum, date);
  }
}

void OffeneAntraegeMarkieren(FristenGrid& grid) {
  for (int r = 0; r < grid.rowCount(); ++r) {
    // Hidden rows are judged as well, and a row that does not qualify loses its earlier mark.
    const bool open = grid.cell(r, spalte::Bewilligt).trimmed().isEmpty() &&
                      !grid.cell(r, spalte::Eingereicht).trimmed().isEmpty();
    grid.setCell(r, spalte::Mark, open ? QStringLiteral("1") : QString());
  }
}

void AlleMarkieren(FristenGrid& grid) {
  // Hidden rows get an explicit "0", which also removes a mark they had before they were hidden.
  for (int r = 0; r < grid.rowCount(); ++r)
    grid.setCell(r, spalte::Mark, grid.isHidden(r) ? QStringLiteral("0") : QStringLiteral("-1"));
}

void MarkierungAufheben(FristenGrid& grid) {
  for (int r = 0; r < grid.rowCount(); ++r) grid.setCell(r, spalte::Mark, QStringLiteral("0"));
}

// The grid is left as it is, so the deleted requests' dates and ids stay in its cells until the
// caller refreshes them.
bool MarkierteFristenLoeschen(const FristenGrid& grid) {
  return FristenTransaktion(text("btnLoeschen"), [&](platform::Database& db) {
    for (int r : markedShownRows(grid))
      if (const qint64 id = fristIdOf(grid, r); id > 0)
        must(db.execute(QStringLiteral("DELETE FROM \"A_Frist\" WHERE \"FristID\" = ?"), {id}));
  });
}

bool LeereFristenBereinigen(const FristenGrid& grid, const QString& mode) {
  // Nothing to do counts as success, and no transaction is opened.
  if (mode == modus::EMPFANGSEL) return true;
  return FristenTransaktion(text("FristenSpeichern"), [&](platform::Database& db) {
    for (int r = 0; r < grid.rowCount(); ++r)
      if (const qint64 id = fristIdOf(grid, r); id > 0) LeereFristenLoeschen(db, id);
  });
}

bool FristdatumNeuBerechnen(FristenGrid& grid) {
  // Checked before the transaction, so unreadable rules change neither the grid nor the database.
  if (!FristenRegelnLesbar()) {
    platform::dialogs().msgBoxVLM(text("FristenRegelnFehlen") + QLatin1Char(' ') + core::configFilePath(), 0,
                                  core::gProjekt().Caption);
    return false;
  }
  GridChanges changes(grid);
  return FristenTransaktion(
      text("btnAktualisieren"),
      [&](platform::Database& db) {
        for (int r : markedShownRows(grid)) {
          const std::int32_t returnId = returnIdOf(grid, r);
          const auto rows = must(db.select(
              QStringLiteral("SELECT \"SelbstSt\", \"SelbstEG\", \"NebenDomizil\", \"SteTypID\", \"EndeGJahr\""
                             " FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"),
              {returnId}));
          // A return missing from the table keeps its grid cell.
          if (rows.rows.empty()) continue;
          const QVariantList& v = rows.rows.front();
          const QString kanton = grid.cell(r, spalte::Kanton).trimmed();
          QString art;
          QString name;
          QString ende = core::fnEnDeCr(v.at(4));
          // Outside FR the rule lookup gets type 0, whatever the return holds: type 3 in "ZH" is
          // passed as 0.
          const auto steTyp = static_cast<std::int16_t>(kanton == QLatin1String("FR") ? v.at(3).toInt() : 0);
          // One non-zero value among the first two columns is enough for the first argument. Of
          // the results only the returned due date is used; art and name are not read afterwards.
          const QString due = core::GetFristRegel(v.at(0).toInt() != 0 || v.at(1).toInt() != 0, v.at(2).toInt() != 0,
                                                  kanton, art, name, steTyp, ende);
          // Goes through the change record, so a failing update further down also puts back the
          // rows already recomputed.
          changes.set(r, spalte::Fristdatum, due);
          must(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"Fristdatum\" = ? WHERE \"SteuerPfVlID\" = ?"),
                          {core::fnEnDeCr(due), returnId}));
        }
      },
      [&] { changes.undo(); });
}

bool SpalteSpeichern(std::int32_t returnId, int column, const QString& value) {
  if (column != spalte::Sachbearbeiter && column != spalte::Mandatsleiter) return false;
  bool ok = false;
  const qint64 id = value.trimmed().toLongLong(&ok);
  // Blank text and text such as "12a" end here, before a transaction is opened.
  if (!ok) return false;
  // A column name cannot be bound as a parameter. It is one of these two literals, so no typed
  // text enters the statement.
  const QString target = column == spalte::Sachbearbeiter ? QStringLiteral("SachbeID") : QStringLiteral("MandatID");
  return FristenTransaktion(text(column == spalte::Sachbearbeiter ? "Sachbearbeiter" : "Mandatsleiter"),
                            [&](platform::Database& db) {
                              must(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"%1\" = ? WHERE \"SteuerPfVlID\" = ?")
                                                  .arg(target),
                                              {id, returnId}));
                            });
}

}  // namespace office
