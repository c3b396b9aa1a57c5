/*
 * Stores extension requests as A_Frist rows and keeps the due date of the return in step with
 * them. The three saving functions share one path: inside FristenTransaktion they look up the
 * return's first request, insert or update, and set the due date; the grid is touched only after
 * that succeeded. Dates go through core::fnEnDeCr on the way into the tables and again on the way
 * out, so grid cells and fields hold plain text while the columns hold scrambled text. Two small
 * helpers at the end delete empty requests and check social-security numbers.
 */
#include "office/FristAntrag.h"

#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/FristenTransaktion.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

namespace office {

QString MutationText(bool withTime) {
  const QString format = withTime ? QStringLiteral("dd.MM.yyyy hh:mm:ss") : QStringLiteral("dd.MM.yyyy");
  return core::gProjekt().Benutzer + QLatin1Char(' ') + platform::clock::now().toString(format);
}

namespace {

// The return's due date (scrambled) and its change note: the user and today.
void FristdatumSetzen(platform::Database& db, std::int32_t returnId, const QString& fristdatum) {
  // The date must arrive scrambled, as both callers pass it; only the change note is scrambled
  // here. Scrambling the date a second time would store it wrongly.
  must(db.execute(QStringLiteral("UPDATE \"A_SteuerPflV\" SET \"MutationFrist\" = ?, \"Fristdatum\" = ?"
                                 " WHERE \"SteuerPfVlID\" = ?"),
                  {core::fnEnDeCr(MutationText(false)), fristdatum, returnId}));
}

// The request a grid row stands for once it is written: its id and approval date.
struct GeschriebenerAntrag {
  qint64 fristId = 0;
  // Plain text for the grid; it stays empty for a newly inserted request.
  QString bewilligt;
};

// Inserts unless overwriting is asked for and the return already has a request; the one with the
// lowest FristID counts as the first. It opens no transaction itself but runs in the caller's, so
// that request and due date are stored together.
GeschriebenerAntrag FristAntragSchreiben(platform::Database& db, std::int32_t returnId, const FristAntragFelder& felder) {
  const QString eingereicht = core::fnEnDeCr(felder.eingereicht);
  const QString antragBis = core::fnEnDeCr(felder.verlaengernBis);
  const auto first = must(db.select(QStringLiteral("SELECT \"FristID\", \"Bewilligt\" FROM \"A_Frist\" WHERE"
                                                   " \"SteuerPflVID\" = ? ORDER BY \"FristID\" LIMIT 1"),
                                    {returnId}));
  GeschriebenerAntrag written;
  if (!felder.ueberschreiben || first.rows.empty()) {
    must(db.execute(QStringLiteral("INSERT INTO \"A_Frist\" (\"SteuerPflVID\", \"Eingereicht\", \"AntragBis\")"
                                   " VALUES (?, ?, ?)"),
                    {returnId, eingereicht, antragBis}));
    // Has to follow the insert on the same connection, because SQLite reports the id of the latest
    // insert there.
    written.fristId = must(db.select(QStringLiteral("SELECT last_insert_rowid()"))).rows.front().at(0).toLongLong();
  } else {
    written.fristId = first.rows.front().at(0).toLongLong();
    // The update leaves the approval untouched, so the stored value is read here for the grid to
    // show.
    written.bewilligt = core::fnEnDeCr(first.rows.front().at(1));
    must(db.execute(QStringLiteral("UPDATE \"A_Frist\" SET \"SteuerPflVID\" = ?, \"Eingereicht\" = ?,"
                                   " \"AntragBis\" = ? WHERE \"FristID\" = ?"),
                    {returnId, eingereicht, antragBis, written.fristId}));
  }
  FristdatumSetzen(db, returnId, antragBis);
  return written;
}

// The row shows the written request, so that the next save of the grid updates that request
// and no other.
void GridZeileNachtragen(QStringList& gridRow, const FristAntragFelder& felder, const GeschriebenerAntrag& written) {
  while (gridRow.size() <= spalte::Fristdatum) gridRow << QString();
  gridRow[spalte::Eingereicht] = felder.eingereicht;
  gridRow[spalte::AntragBis] = felder.verlaengernBis;
  gridRow[spalte::Bewilligt] = written.bewilligt;
  gridRow[spalte::Fristdatum] = felder.verlaengernBis;
  // The padding above ends at Fristdatum, so a row too short for the id column goes without the
  // id.
  if (gridRow.size() > spalte::FristId) gridRow[spalte::FristId] = QString::number(written.fristId);
}

}  // namespace

bool FristAntragSpeichern(std::int32_t returnId, QStringList& gridRow, const FristAntragFelder& felder) {
  GeschriebenerAntrag written;
  // The lambda fills `written` by reference. It is read only after success, so a failed save
  // leaves gridRow as it was.
  const bool saved =
      FristenTransaktion(core::GetSprachText(QStringLiteral("FristAntragSpeichern")),
                         [&](platform::Database& db) { written = FristAntragSchreiben(db, returnId, felder); });
  if (!saved) return false;
  GridZeileNachtragen(gridRow, felder, written);
  return true;
}

bool FristantragSchreiben(std::int32_t returnId, int gridRow, QWidget& dialog, const QString& datum, const QString& gfn) {
  const auto* speichern = dialog.findChild<QCheckBox*>(QStringLiteral("chkSpeichern"));
  const auto* expedition = dialog.findChild<QLineEdit*>(QStringLiteral("txtExpeditionDate"));
  auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("Grid1"));
  if (!speichern || !expedition || !grid) return false;
  // Read once, so that the table and the grid get the same text.
  const QString eingereicht = expedition->text();
  const bool saved =
      FristenTransaktion(core::GetSprachText(QStringLiteral("FristAntragSpeichern")), [&](platform::Database& db) {
        const auto first = must(db.select(
            QStringLiteral("SELECT \"FristID\" FROM \"A_Frist\" WHERE \"SteuerPflVID\" = ? ORDER BY \"FristID\" LIMIT 1"),
            {returnId}));
        // The order matches the placeholders of both statements; the update appends the id for its
        // WHERE. Neither statement names AntragBis, so an updated request keeps the date it had
        // there.
        const QVariantList values{returnId, core::fnEnDeCr(eingereicht), core::fnEnDeCr(datum), gfn};
        // A ticked box without an earlier request falls through to the insert.
        if (speichern->isChecked() && !first.rows.empty()) {
          QVariantList update = values;
          update << first.rows.front().at(0);
          must(db.execute(QStringLiteral("UPDATE \"A_Frist\" SET \"SteuerPflVID\" = ?, \"Eingereicht\" = ?,"
                                         " \"Bewilligt\" = ?, \"GFN\" = ? WHERE \"FristID\" = ?"),
                          update));
        } else {
          must(db.execute(QStringLiteral("INSERT INTO \"A_Frist\" (\"SteuerPflVID\", \"Eingereicht\", \"Bewilligt\","
                                         " \"GFN\") VALUES (?, ?, ?, ?)"),
                          values));
        }
        FristdatumSetzen(db, returnId, core::fnEnDeCr(datum));
      });
  if (!saved) return false;
  // A row index outside the grid skips only the display; the stored request still counts as
  // success.
  if (gridRow >= 0 && gridRow < grid->rowCount()) {
    // Column index 18 needs at least 19 columns.
    if (grid->columnCount() <= 18) grid->setColumnCount(19);
    // The table takes ownership of the new items and deletes the ones they replace.
    grid->setItem(gridRow, 16, new QTableWidgetItem(eingereicht));
    grid->setItem(gridRow, 18, new QTableWidgetItem(datum));
  }
  return true;
}

bool FristAntraegeSpeichern(FristenGrid& grid, const std::vector<int>& rows, const FristAntragFelder& felder) {
  std::vector<GeschriebenerAntrag> written;
  const bool saved =
      FristenTransaktion(core::GetSprachText(QStringLiteral("FristAntragSpeichern")), [&](platform::Database& db) {
        // Starting empty keeps written[i] paired with rows[i] even if this work is run more than
        // once.
        written.clear();
        for (int row : rows) written.push_back(FristAntragSchreiben(db, grid.cell(row, spalte::ReturnId).toInt(), felder));
      });
  if (!saved) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = rows[i];
    QStringList cells;
    for (int c = 0; c < grid.columns(); ++c) cells << grid.cell(row, c);
    GridZeileNachtragen(cells, felder, written[i]);
    // Only the cells the request determines are written back. The column check also keeps
    // cells.at(c) in range, since `cells` holds at least one entry per grid column.
    for (int c : {spalte::Eingereicht, spalte::AntragBis, spalte::Bewilligt, spalte::Fristdatum, spalte::FristId})
      if (c < grid.columns()) grid.setCell(row, c, cells.at(c));
  }
  return true;
}

void LeereFristenLoeschen(platform::Database& db, qint64 fristId) {
  const auto rows = must(db.select(
      QStringLiteral("SELECT \"Eingereicht\", \"AntragBis\", \"Bewilligt\" FROM \"A_Frist\" WHERE \"FristID\" = ?"),
      {fristId}));
  if (rows.rows.empty()) return;
  QString joined;
  for (const QVariant& value : rows.rows.front()) joined += core::fnEnDeCr(value);
  // Date masks without digits count as empty: "  .  .    " leaves only blanks once the dots are
  // gone, and trimming removes those. One digit in any of the three dates keeps the request.
  if (!joined.remove(QLatin1Char('.')).trimmed().isEmpty()) return;
  must(db.execute(QStringLiteral("DELETE FROM \"A_Frist\" WHERE \"FristID\" = ?"), {fristId}));
}

bool CheckNeueAHVNr(const QString& text) {
  const QString digits = QString(text).remove(QLatin1Char('.'));
  if (digits.size() != 13) return false;
  const auto digit = [&](int position) {
    const QChar c = digits.at(position - 1);
    return c.isDigit() ? c.digitValue() : 0;
  };
  int sum = 0;
  // Positions count from 1. For 756.1234.5678.97 the even positions give 5+1+3+5+7+9 = 30, tripled
  // 90; the odd ones up to 11 add 7+6+2+4+6+8 = 33, so the sum is 123.
  for (int i = 2; i <= 12; i += 2) sum += digit(i);
  sum *= 3;
  for (int i = 1; i <= 11; i += 2) sum += digit(i);
  // Fills the sum up to the next multiple of ten: 123 gives 10 - 3 = 7, the last digit of the
  // example. A remainder of 0 is handled apart, because 10 is not a digit.
  const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
  return digits.at(12) == QChar(u'0' + check);
}

}  // namespace office
