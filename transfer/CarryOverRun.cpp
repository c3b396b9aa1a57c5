// The carry-over run: each marked return of last year gets its new return row, its forms,
// invoice, notes and missing documents, in one transaction on each database.
#include "transfer/frmDatenUebernahme.h"

#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "core/TakeoverServices.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/ColumnCodec.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RowSet.h"
#include "platform/Transaction.h"
#include "schedules/ScheduleState.h"
#include "transfer/CarryOverContext.h"
#include "transfer/CarryOverMarker.h"
#include "transfer/CarryOverRecord.h"
#include "transfer/CarryOverServices.h"
#include "transfer/InvoiceCarryOver.h"

#include <QCheckBox>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace transfer {
namespace {

// The German wording itself is the key of the text lookup.
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Turns a failed database call into a core::Error. In this code that ends the carrying of one
// return: the exception leaves the try block of carry before anything is committed there, and the
// run goes on with the next row.
template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
  return std::move(result).value();
}

void must(platform::DbResult<void> result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
}

// 2014 gives 14 and 2009 gives 09, as the database file names need two digits.
QString twoDigits(int year) { return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')); }

// Installs the window's services for the run and puts the previous ones back at its end.
class ServicesInstalled {
 public:
  explicit ServicesInstalled(std::unique_ptr<core::TakeoverServices> services)
      : previous_(core::setTakeoverServices(std::move(services))) {}
  // The call hands back the services of the run, which nobody keeps, so they are destroyed here.
  // Pointers to them must not be used after this.
  ~ServicesInstalled() { core::setTakeoverServices(std::move(previous_)); }
  ServicesInstalled(const ServicesInstalled&) = delete;
  ServicesInstalled& operator=(const ServicesInstalled&) = delete;

 private:
  std::unique_ptr<core::TakeoverServices> previous_;
};

// The new year's return carried from the old one: its id, or nothing.
std::optional<qint64> findNewReturn(platform::Database& kunde, qint64 oldId, qint64 clientId, int taxYear) {
  // The second column is asked only if the first finds nothing. The client is part of the
  // condition, so a return of another client that holds the same old id does not match. Of several
  // matches the one with the lowest rowid is taken.
  for (const char* column : {"OldSteuerPfVlIDLong", "OldSteuerPfVlID"}) {
    const auto rows = must(kunde.select(
        QStringLiteral("SELECT v.\"SteuerPfVlID\" FROM \"A_SteuerPflV\" v "
                       "JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\" JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" "
                       "WHERE v.\"%1\" = ? AND j.\"Steuerjahr\" = ? AND v.\"SteuerPflID\" = ? ORDER BY v.rowid LIMIT 1")
            .arg(QLatin1String(column)),
        {oldId, taxYear, clientId}));
    if (!rows.rows.empty()) return rows.rows.front().at(0).toLongLong();
  }
  return std::nullopt;
}

// A column that cannot be read gives an empty text and no error. Callers that convert the result
// then get 0 or false.
QVariant valueOf(const platform::RowSet& rows, const QString& column) {
  const auto value = rows.value(column);
  return value.ok() ? value.value() : QVariant(QString());
}

// The copy of the test mode: schedules, questions and page rows of the old return as they
// are stored, in place of the new return's.
void testModeCopy(platform::Database& proj, const OldReturnRows& old, qint64 newId) {
  const QString kanton = core::gProjekt().Kanton();
  // Emptied first, so that carrying the same return again does not double its schedules. The
  // questions below are treated the same way.
  must(proj.execute(QStringLiteral("DELETE FROM \"AUFSTELLUNG\" WHERE \"KUNDE_NR\" = ?"), {newId}));
  for (const QVariantList& row : old.aufstellungRows.rows) {
    const QString key = row.at(1).toString();
    // In GE keys beginning with HC are left out, in NE those beginning with F, M or H, in either
    // case of letters. As the new return's rows were just deleted, it ends up without such keys.
    if (kanton == QLatin1String("GE") && key.startsWith(QLatin1String("HC"), Qt::CaseInsensitive)) continue;
    if (kanton == QLatin1String("NE") &&
        (key.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) || key.startsWith(QLatin1Char('M'), Qt::CaseInsensitive) ||
         key.startsWith(QLatin1Char('H'), Qt::CaseInsensitive)))
      continue;
    // The values are bound as they were read, still scrambled. Only the return number and the GUID
    // are new, each row getting a GUID of its own.
    must(proj.execute(QStringLiteral("INSERT INTO \"AUFSTELLUNG\" (\"KUNDE_NR\", \"Key\", \"Wert\", \"Changed\", \"Status\", "
                                     "\"Zustand\", \"GUI\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {newId, key, row.at(2), row.at(3), row.at(4), row.at(5), core::NewGUID()}));
  }
  must(proj.execute(QStringLiteral("DELETE FROM \"FRAGEN\" WHERE \"Kunde_Nr\" = ?"), {newId}));
  for (const QVariantList& row : old.fragenRows.rows)
    must(proj.execute(QStringLiteral("INSERT INTO \"FRAGEN\" (\"Kunde_Nr\", \"key\", \"Value\", \"ValueEG\", \"Changed\", "
                                     "\"GUI\") VALUES (?, ?, ?, ?, ?, ?)"),
                      {newId, row.at(1), row.at(2), row.at(3), row.at(4), core::NewGUID()}));
  // Page rows are not deleted first, unlike schedules and questions. A field that only the new
  // return has therefore keeps its value.
  for (const auto& [table, rows] : old.pageRows) {
    for (const QVariantList& row : rows.rows) {
      const QString group = row.at(1).toString();
      // These two fields are not copied, so the new return keeps its own values for them.
      if (group.compare(QLatin1String("VCA"), Qt::CaseInsensitive) == 0 ||
          group.compare(QLatin1String("VWA"), Qt::CaseInsensitive) == 0)
        continue;
      // The page letter stays and the number is replaced: B57 carried to return 81 becomes B81.
      const QString kunde = row.at(0).toString().left(1).toUpper() + QString::number(newId);
      const qint64 changed = must(proj.execute(
          QStringLiteral("UPDATE \"%1\" SET \"Wert\" = ? WHERE \"Kunde_Nr\" = ? AND \"DBField\" = ?").arg(table),
          {row.at(2), kunde, group}));
      // No row changed means that the new return does not have the field yet, so it is inserted.
      // Trying the update first avoids a second row for the same field.
      if (changed == 0)
        must(proj.execute(
            QStringLiteral("INSERT INTO \"%1\" (\"Kunde_Nr\", \"DBField\", \"GUI\", \"Wert\") VALUES (?, ?, ?, ?)").arg(table),
            {kunde, group, core::NewGUID(), row.at(2)}));
    }
  }
}

}  // namespace

// One return carried; the state of the whole run.
class frmDatenUebernahme::Run {
 public:
  Run(frmDatenUebernahme& window, bool& noForm) : w_(window), noForm_(noForm) {}

  void execute();

 private:
  // Incomplete: the return was written, but a form of it was not carried.
  enum class Outcome { Carried, Incomplete, Skipped, Failed };

  Outcome carry(int row);
  // Whether an existing new return is carried; asks when the option says so.
  bool takeExisting(qint64 newId, const QString& clientNumber);
  void writeRecord(platform::RowSet& oldRow, platform::RowSet& newRow, const QString& kanton);
  // False when a form was not carried: then neither the marker nor last year's row is stamped.
  bool formStep(qint64 oldId, qint64 newId, platform::RowSet& newRow);
  void showError(const core::Error& error, const QString& clientNumber) const;
  // The closing message: each return not carried completely, with what was not carried.
  void showUnfinished() const;

  struct Unfinished {
    QString clientNumber;
    QStringList what;
  };

  frmDatenUebernahme& w_;
  // Refers to the caller's variable. Once it is set during the run, the returns that follow are
  // carried without forms, and the caller sees the change.
  bool& noForm_;
  // Last year's form database; empty if its file does not exist or cannot be opened.
  std::optional<platform::Database> vorjahr_;
  // Set by the answer "No to all". From then on existing new returns are skipped without a
  // question.
  bool noToAll_ = false;
  // Not owned. It points into the object held by ServicesInstalled in execute and is valid only
  // while that method runs.
  CarryOverServices* services_ = nullptr;
  // Collected by carry, for forms left out as well as for errors, and shown once when the run is
  // over.
  std::vector<Unfinished> unfinished_;
};

// Each call makes a new Run, so "No to all" and the list of unfinished returns do not reach into
// the next run.
void frmDatenUebernahme::Uebernahme(bool& blnNoForm) { Run(*this, blnNoForm).execute(); }

// Carries the marked rows one after another. It counts them, opens both form databases, installs
// the services and calls carry for each row. A return that fails does not stop the others, since
// carry handles core::Error itself and reports an outcome. The databases and services must be
// ready before the loop, as carry and formStep use them.
void frmDatenUebernahme::Run::execute() {
  const core::Projekt& p = core::gProjekt();
  platform::Dialogs& dialogs = platform::dialogs();
  const bool internal = core::runState().gInternalMode;
  clients::MarkedRows& rows = w_.browser_;
  int count = 0;
  // Data rows begin at 3, here and in the loop below. Counting first gives the progress window its
  // maximum and ends a run without marks before any database is opened.
  for (int r = 3; r < rows.rowCount(); ++r)
    if (clients::IsMarkedRow(rows, r)) ++count;
  if (count == 0) {
    dialogs.msgBoxVLM(text("Es wurden Keine Steuererklärungen ausgewählt!"), 0, w_.caption_);
    carryOverFlags().blnSuccessful = false;
    return;
  }
  if (!internal) {
    platform::ProgressStart start;
    start.maximum = count;
    start.title = text("Bitte Warten");
    start.line1 = text("Daten werden übernommen");
    start.line2 = text("Dieser Vorgang kann einige Minuten dauern.");
    dialogs.progressStart(start);
  }

  auto& proj = core::gProjDB();
  // A form database that the program already has open is used as it is.
  if (!proj) {
    auto opened = core::DBOeffnen(p.Proj_DB, false, false);
    if (opened.ok()) proj = std::move(opened).value();
  }
  // In program year 2015 this is 2014, or 2013 for a carry-over from two years back.
  const int oldYear = p.Year() - (carryOverFlags().mblnZweiJ ? 2 : 1);
  // For BE and 2014 this is BE/BE14, then NatJur and .mdb, below DbPfad.
  const QString path = platform::resolvePath(p.DbPfad + p.Kanton() + QLatin1Char('/') + p.Kanton() +
                                             twoDigits(oldYear) + p.NatJur + QStringLiteral(".mdb"));
  if (QFileInfo::exists(path)) {
    auto opened = platform::Database::open(path, {false, true});
    if (opened.ok()) vorjahr_ = std::move(opened).value();
  }
  // A missing database does not end the run; it goes on with the client data alone. The message is
  // left out if the caller asked for that from the start.
  if (!vorjahr_ && !noForm_) {
    dialogs.msgBoxVLM(text("Datenbank  von") + QLatin1Char(' ') + QString::number(oldYear) + QLatin1Char(' ') +
                          text("nicht gefunden!") + QStringLiteral("\r\n") + text("nurStammdaten"),
                      0, w_.caption_);
    noForm_ = true;
  }

  auto owned = std::make_unique<CarryOverServices>();
  services_ = owned.get();
  services_->forms = w_.markedForms();
  // The states are copied once. If "Yes to all" later unticks box 1 in the window, the copy held
  // by the services does not change.
  for (int i = 0; i < 3; ++i) services_->checkbox[static_cast<std::size_t>(i)] = w_.Checkbox(i).isChecked();
  const ServicesInstalled installed(std::move(owned));
  // The open-return recordsets belong to the return being carried while the run lasts.
  core::CloseFormRecordsets();

  bool failed = false;
  for (int r = 3; r < rows.rowCount(); ++r) {
    // Schedules and inputs are global state. They are emptied before each row so that contents of
    // one return do not get into the next.
    for (schedules::Aufstellung& schedule : schedules::scheduleState().gAufstellungen) schedule.Inhalt.clear();
    for (schedules::Aufstellung& input : schedules::scheduleState().gEingabeDefs) input.Inhalt.clear();
    if (!clients::IsMarkedRow(rows, r)) continue;
    const Outcome outcome = carry(r);
    // A skipped return is no failure: it was locked, declined by the user or has no type in the
    // new year.
    if (outcome == Outcome::Failed || outcome == Outcome::Incomplete) failed = true;
    if (!internal)
      dialogs.progressNext(text("KundenNr") + QLatin1Char(' ') + rows.cell(r, 3) + QLatin1Char(' ') +
                           text(outcome == Outcome::Carried      ? "wurde übernommen."
                                : outcome == Outcome::Incomplete ? "wurde unvollständig übernommen."
                                                                 : "wurde nicht übernommen."));
  }
  core::CloseFormRecordsets();
  if (!internal) dialogs.progressUnload();
  vorjahr_.reset();
  // Each failure was shown where it happened; the run as a whole did not succeed, and the
  // closing message says which returns are not complete.
  if (failed) {
    // A return carried earlier may have set the flag to true. One failed or incomplete return is
    // enough to take that back for the run.
    carryOverFlags().blnSuccessful = false;
    showUnfinished();
  }
}

// Carries one return from checks to commit. It first finds out whether a new return exists and may
// be written, then opens the transactions, writes the row and the invoice, and lets formStep carry
// the forms. A core::Error on the way ends in the catch block, with the outcome Failed.
frmDatenUebernahme::Run::Outcome frmDatenUebernahme::Run::carry(int row) {
  const core::Projekt& p = core::gProjekt();
  clients::MarkedRows& rows = w_.browser_;
  CarryOverFlags& flags = carryOverFlags();
  // Without forms the canton comes from the row, so returns of other cantons than the project's
  // can be carried. Only those of the project's canton set the marker further down.
  const QString kanton = noForm_ ? rows.cell(row, 10) : p.Kanton();
  const qint64 oldId = rows.cell(row, 2).toLongLong();
  const qint64 clientId = rows.cell(row, 1).toLongLong();
  QString clientNumber;
  try {
    platform::Database& kunde = *core::gKundeDB();
    platform::RowSet client = must(platform::RowSet::open(kunde, QStringLiteral("A_SteuerPfl"), {{QStringLiteral("SteuerPflID"), clientId}}));
    clientNumber = core::fnEnDeCr(valueOf(client, QStringLiteral("STPflNummer"))).trimmed();
    platform::RowSet oldRow = must(platform::RowSet::open(kunde, QStringLiteral("A_SteuerPflV"), {{QStringLiteral("SteuerPfVlID"), oldId}}));
    // must notices only database errors. A return that is no longer there gives an empty set, and
    // the throw sends it down the same error path.
    if (oldRow.eof()) throw core::Error(3021, QStringLiteral("No current record."));

    // The new return belongs to the tax year before the program year, 2014 in 2015.
    std::optional<qint64> newId = findNewReturn(kunde, oldId, clientId, p.Year() - 1);
    if (newId) {
      platform::RowSet existing = must(platform::RowSet::open(kunde, QStringLiteral("A_SteuerPflV"), {{QStringLiteral("SteuerPfVlID"), *newId}}));
      // RollstuhlEG holds the export lock. It is checked before takeExisting, so the user is not
      // asked about a return that may not be written.
      if (valueOf(existing, QStringLiteral("RollstuhlEG")).toBool()) {
        platform::dialogs().msgBoxVLM(text("KundenNr") + QStringLiteral(": ") + clientNumber + QStringLiteral("\n\n") +
                                          text("Diese Steuererklärung wurde exportiert und gesperrt und kann deshalb nicht gespeichert werden."),
                                      0, w_.caption_);
        return Outcome::Skipped;
      }
      if (!takeExisting(*newId, clientNumber)) return Outcome::Skipped;
    } else if (NewReturnType(valueOf(oldRow, QStringLiteral("SteTypID")).toInt()) == 0) {
      // With type 0 the return could never be listed or opened.
      platform::dialogs().msgBoxVLM(text("KundenNr") + QStringLiteral(": ") + clientNumber + QStringLiteral("\n\n") +
                                        text("Kein Steuererklärungstyp für das neue Jahr."),
                                    0, w_.caption_);
      return Outcome::Skipped;
    }

    // Both transactions begin only after the checks and questions, so none is open while a message
    // waits for an answer. Being local to the try block, they are gone before the catch block
    // shows its message.
    std::optional<core::FormDataBatch> batch;
    if (core::gProjDB()) batch.emplace(must(core::FormDataBatch::begin(*core::gProjDB())));
    platform::Transaction transaction = must(platform::Transaction::begin(kunde));

    bool written = false;
    // Without a new return the id -1 is asked for, which gives an empty set for addNew. Otherwise
    // the set holds the existing row.
    platform::RowSet newRow = must(platform::RowSet::open(kunde, QStringLiteral("A_SteuerPflV"),
                                                          {{QStringLiteral("SteuerPfVlID"), newId.value_or(-1)}}));
    if (!newId) {
      must(newRow.addNew());
      writeRecord(oldRow, newRow, kanton);
      must(newRow.update());
      // The id is not among the columns written, so it is read back after the update. The invoice
      // and the forms are stored under it.
      newId = valueOf(newRow, QStringLiteral("SteuerPfVlID")).toLongLong();
      written = true;
    } else if (w_.chkStammdaten().isChecked()) {
      // An existing row is rewritten only if the box for the master data is ticked. Otherwise it
      // stays as it is and the forms are still carried to it.
      must(newRow.edit());
      writeRecord(oldRow, newRow, kanton);
      must(newRow.update());
      written = true;
    }
    // The invoice goes with the row: if an existing row was left alone, its invoice is not carried
    // either.
    if (written && w_.chkFaktura().isChecked())
      must(UebernahmeFaktura(kunde, oldId, *newId, w_.chkKeineFaktNummer().isChecked()));

    if (noForm_) {
      if (kanton == p.Kanton() && flags.blnSuccessful && core::gProjDB()) WriteCarryOverMarker(*core::gProjDB());
    } else if (!vorjahr_) {
      if (flags.blnSuccessful && core::gProjDB()) WriteCarryOverMarker(*core::gProjDB());
      noForm_ = true;
    } else if (!formStep(oldId, *newId, newRow)) {
      Unfinished unfinished{clientNumber, {}};
      // A form with a reason is listed as the label followed by the reason in brackets, one
      // without as the label alone.
      for (const core::TakeoverServices::FailedForm& form : services_->failures())
        unfinished.what << (form.reason.isEmpty() ? form.label : form.label + QStringLiteral(" (") + form.reason + QLatin1Char(')'));
      unfinished_.push_back(std::move(unfinished));
      // What was carried stays; the return is carried again by the next run.
      must(transaction.commit());
      if (batch) must(batch->commit());
      return Outcome::Incomplete;
    }
    // Without forms last year's row is stamped here. With forms formStep has done it already, and
    // only if every form was carried.
    if (noForm_) {
      must(oldRow.edit());
      must(oldRow.setValue(QStringLiteral("Uebernahme"), platform::clock::now()));
      must(oldRow.update());
      flags.blnSuccessful = true;
    }
    // The client database first: form rows committed for a return row that then is not
    // would be found by the next return given the same key.
    must(transaction.commit());
    if (batch) must(batch->commit());
    return Outcome::Carried;
  } catch (const core::Error& error) {
    // An error inside formStep can leave the recordsets open on the return that failed. They are
    // closed before the next return opens its own.
    core::CloseFormRecordsets();
    showError(error, clientNumber);
    // If the error came before the client was read, there is no number yet, and column 3 of the
    // row stands in for it.
    unfinished_.push_back({clientNumber.isEmpty() ? rows.cell(row, 3).trimmed() : clientNumber,
                           {error.description() + QLatin1Char(' ') + QString::number(error.number())}});
    return Outcome::Failed;
  }
}

bool frmDatenUebernahme::Run::takeExisting(qint64 newId, const QString& clientNumber) {
  // Without the tick in box 1, or with client data only, an existing return is taken without a
  // question. This comes before noToAll_, which therefore matters only while the box is ticked.
  if (!w_.Checkbox(1).isChecked() || noForm_) return true;
  if (noToAll_) return false;
  platform::RowSet existing = must(platform::RowSet::open(*core::gKundeDB(), QStringLiteral("A_SteuerPflV"),
                                                          {{QStringLiteral("SteuerPfVlID"), newId}}));
  QString question = text("KundenNr") + QStringLiteral(": ") + clientNumber + QStringLiteral("\n\n") +
                     text("Kundendaten bereits vorhanden, überschreiben?") + QStringLiteral("\r\n") +
                     text("Zuletzt bearbeitet am") + QStringLiteral(":  ") + valueOf(existing, QStringLiteral("Modified")).toString();
  const QString sachbe = valueOf(existing, QStringLiteral("SachbeID")).toString();
  // The case worker is named only if the row has one and the id is not 1.
  if (!sachbe.isEmpty() && sachbe.toInt() != 1)
    question += QStringLiteral("\r\n") + text("Sachbearbeiter") + QStringLiteral(":  ") +
                clients::GetSachbKurzbez(sachbe.toInt()) + QLatin1Char('.');
  // Yes, Yes to all, No, No to all.
  const int style = 7;
  switch (platform::dialogs().msgBoxVLM(question, style, w_.caption_)) {
    case core::kBtnJa:
      return true;
    case core::kBtnJaAlle:
      // "Yes to all" is remembered by unticking the box, so the first check of this method answers
      // for the returns that follow. This changes the window itself, whereas "No to all" is kept
      // only in this run.
      w_.Checkbox(1).setChecked(false);
      return true;
    case core::kBtnNeinAlle:
      noToAll_ = true;
      return false;
    // Any other answer counts as No, for this return alone.
    default:
      return false;
  }
}

// Sets the values that CarryOverRecord works out. The caller must have put newRow into addNew or
// edit before, and must call update afterwards. The values arrive as the columns store them, so
// they are not scrambled again here.
void frmDatenUebernahme::Run::writeRecord(platform::RowSet& oldRow, platform::RowSet& newRow, const QString& kanton) {
  CarryOverRecordOptions options;
  options.oldId = valueOf(oldRow, QStringLiteral("SteuerPfVlID")).toLongLong();
  options.kanton = kanton;
  options.kontrollnummer = w_.chkKontrollnummer().isChecked();
  options.test = carryOverFlags().blnTest;
  options.zweiJ = carryOverFlags().mblnZweiJ;
  // A row just added has no id yet and reads as 0, so only a row already stored counts as
  // existing.
  const bool existing = valueOf(newRow, QStringLiteral("SteuerPfVlID")).toLongLong() > 0;
  for (const auto& [column, value] :
       CarryOverRecord([&](const QString& c) { return valueOf(oldRow, c); }, newRow.columns(), options)) {
    // A rewritten return keeps its identity across installations.
    if (existing && column.compare(QLatin1String("GUI"), Qt::CaseInsensitive) == 0) continue;
    must(newRow.setValue(column, value));
  }
}

// Carries the forms of one return and returns whether all of them came over. It reads the old
// rows, opens the recordsets on the new return, lets the canton layer do its work, and then writes
// back the master data collected on the way. Notes and documents follow even if a form is missing.
// It needs both form databases open, and the changes to client rows belong to the transaction
// begun in carry.
bool frmDatenUebernahme::Run::formStep(qint64 oldId, qint64 newId, platform::RowSet& newRow) {
  platform::Database& proj = *core::gProjDB();
  const OldReturnRows old = must(ReadOldReturn(*vorjahr_, oldId));
  // The rows are local to this method, so the services may follow this pointer only while the step
  // runs.
  services_->old = &old;
  // The values collected belong to one return; left in place, they would be written to the next
  // client's row.
  services_->masterValues.clear();
  services_->jurTyp = core::GetJurPersTyp(static_cast<std::int16_t>(valueOf(newRow, QStringLiteral("SteTypID")).toInt()));
  // Copied before the recordsets are opened, so that these open on the copied rows.
  if (carryOverFlags().blnTest) testModeCopy(proj, old, newId);
  must(core::OpenFormRecordsets(proj, static_cast<std::int32_t>(newId)));
  must(core::OpenReturnRecordsets(proj, static_cast<std::int32_t>(newId)));
  // The count before the canton layer runs. If it has not moved afterwards, no mark was written
  // for this return yet.
  const std::uint64_t marked = CarryOverMarkersWritten();
  services_->clearFailures();
  // In test mode the canton layer is not called, as the rows were copied directly. If it reports
  // failure without naming a form, a general entry is added, so that the return still counts as
  // incomplete.
  if (!carryOverFlags().blnTest &&
      !core::cantonLayer().KantonDatenuebernahme(static_cast<std::int32_t>(oldId), static_cast<std::int32_t>(newId),
                                                 w_.Checkbox(0).isChecked()) &&
      services_->failures().empty())
    services_->noteFailure(text("Formulare"), QString());
  // Taken before notes and documents are carried, so it speaks of the forms alone.
  const bool complete = services_->failures().empty();
  if (!services_->masterValues.empty()) {
    must(newRow.edit());
    for (const auto& entry : services_->masterValues) {
      // The collected values are readable text, so the column's definition decides whether they
      // must be scrambled. Names are compared without regard to case, and one that is not found is
      // passed on unscrambled.
      const auto def = std::find_if(newRow.columns().begin(), newRow.columns().end(), [&](const platform::ColumnDef& c) {
        return c.name.compare(entry.first, Qt::CaseInsensitive) == 0;
      });
      const bool scrambled = def != newRow.columns().end() && storesScrambled(*def);
      must(newRow.setValue(entry.first, scrambled ? core::fnEnDeCr(entry.second) : entry.second));
    }
    must(newRow.update());
  }
  // One mark per carried return: a canton layer that stamped the date itself has left it.
  if (services_->blnSuccessful() && CarryOverMarkersWritten() == marked) WriteCarryOverMarker(proj);
  // Notes and missing documents go through the same service, told apart by the code NOA or UNT.
  if (w_.chkNotiz().isChecked()) services_->NOTIZEN(static_cast<std::int32_t>(oldId), static_cast<std::int32_t>(newId), QStringLiteral("NOA"));
  if (w_.chkUnterlagen().isChecked())
    services_->NOTIZEN(static_cast<std::int32_t>(oldId), static_cast<std::int32_t>(newId), QStringLiteral("UNT"));
  if (complete) {
    // This is last year's row, not the new one. If a form is missing, the stamp is left out, so
    // the row is not shown as carried over.
    platform::RowSet stamped = must(platform::RowSet::open(*core::gKundeDB(), QStringLiteral("A_SteuerPflV"),
                                                           {{QStringLiteral("SteuerPfVlID"), oldId}}));
    must(stamped.edit());
    must(stamped.setValue(QStringLiteral("Uebernahme"), platform::clock::now()));
    must(stamped.update());
  }
  core::CloseFormRecordsets();
  services_->old = nullptr;
  return complete;
}

void frmDatenUebernahme::Run::showUnfinished() const {
  if (unfinished_.empty()) return;
  QString message = text("Die Aktualisierung ist nicht vollständig gelungen.");
  // Each return gets a paragraph of its own, with the client number and then the forms or the
  // error, separated by commas.
  for (const Unfinished& unfinished : unfinished_)
    message += QStringLiteral("\n\n") + text("KundenNr") + QLatin1Char(' ') + unfinished.clientNumber + QStringLiteral(": ") +
               unfinished.what.join(QStringLiteral(", "));
  platform::dialogs().msgBoxVLM(message, 0, w_.caption_);
}

// Shown as soon as a return fails, in addition to the closing message. The client number is left
// out if the error came before it could be read.
void frmDatenUebernahme::Run::showError(const core::Error& error, const QString& clientNumber) const {
  QString message = QStringLiteral("Bei der Datenübernahme ist ein Fehler aufgetreten\n");
  if (!clientNumber.isEmpty()) message += text("KundenNr") + QLatin1Char(' ') + clientNumber;
  message += QLatin1Char('\n') + error.description() + QLatin1Char(' ') + QString::number(error.number()) +
             QStringLiteral("\nProzedur frmDatenUebernahme.Uebernahme");
  platform::dialogs().msgBoxVLM(message, 0, w_.caption_);
}

}  // namespace transfer
