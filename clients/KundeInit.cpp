#include "clients/KundeInit.h"

#include "clients/DeriveStammdaten.h"
#include "clients/FelderCopy.h"
#include "clients/GroupRows.h"
#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "clients/ReturnLock.h"
#include "clients/StammFelder.h"
#include "clients/StammLookups.h"
#include "clients/StammStorage.h"
#include "clients/StammdatenSpeichern.h"
#include "clients/VertecSync.h"
#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/Gruppen.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/ScheduleHooks.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace clients {
namespace {

constexpr std::int16_t kNatuerlichePerson = 13;

const QStringList& clientColumns() {
  static const QStringList columns = {
      QStringLiteral("SteuerPflID"),      QStringLiteral("STPflNummer"),       QStringLiteral("AHVNrSt"),
      QStringLiteral("VornameSt"),        QStringLiteral("NameSt"),            QStringLiteral("GeburtsDSt"),
      QStringLiteral("HeimatST"),         QStringLiteral("GeschlechtID"),      QStringLiteral("STEID"),
      QStringLiteral("VertecImportDate"), QStringLiteral("VertecImportValue"), QStringLiteral("VertecID")};
  return columns;
}

[[noreturn]] void fail(const platform::DbError& error) { throw core::Error(error.number, error.description()); }

template <typename T>
T take(platform::DbResult<T> result) {
  if (!result.ok()) fail(result.error());
  return std::move(result).value();
}

void check(const platform::DbResult<void>& result) {
  if (!result.ok()) fail(result.error());
}

platform::Database& kundeDb() {
  auto& db = core::gKundeDB();
  if (!db) throw core::Error(91, QStringLiteral("Object variable or With block variable not set"));
  return *db;
}

// Sets the values of one stored row by the storage rules.
void loadRow(platform::Database& db, StammTable kind, const QString& table, const QString& sql, std::int32_t id,
             const QStringList& only, const QString& skipped) {
  const platform::TableDef layout = take(db.tableDef(table));
  const platform::SqlRows rows = take(db.select(sql, {id}));
  if (rows.rows.empty()) return;
  for (int i = 0; i < rows.columns.size(); ++i) {
    const QString& name = rows.columns.at(i);
    if (name == skipped || (!only.isEmpty() && !only.contains(name))) continue;
    const auto column = std::find_if(layout.columns.begin(), layout.columns.end(),
                                     [&](const platform::ColumnDef& c) { return c.name == name; });
    if (column == layout.columns.end() || !findFeld(core::gFelder(), name)) continue;
    core::gFelder().Item(name).Wert = stammFromStored(kind, *column, rows.rows.front().at(i));
  }
}

bool sameFile(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Opens the form-data database of the return and its recordsets; nothing when the file is
// missing.
void openFormData(std::int32_t id) {
  const QString wanted = GetProjDBPfad(id);
  if (wanted.isEmpty()) return;
  const QString path = platform::resolvePath(wanted);
  if (!QFileInfo::exists(path)) return;
  core::gProjekt().TempDBInUse = false;
  auto& proj = core::gProjDB();
  if (!proj || !sameFile(platform::resolvePath(proj->path()), path)) {
    core::CloseFormRecordsets();
    proj.reset();
    proj = take(core::DBOeffnen(path, false, false));
  }
  check(core::OpenReturnRecordsets(*proj, id));
  check(core::OpenFormRecordsets(*proj, id));
  core::scheduleHooks().ResetReturnContents();
  if (gKunde().Kanton == core::gProjekt().Kanton()) {
    LoadUebergabeCache();
    AddFederalForms(0);
  }
}

// The kind of taxpayer of the return replaces the previous return's: every case flag is
// cleared, and a legal entity's return type sets its own.
void setCaseFlags(std::int16_t typ, std::int16_t steTypId) {
  core::Projekt& p = core::gProjekt();
  p.Kapital = p.Verein = p.Steuerbefreit = p.Kollektiv = p.Ausser = p.Ausser2 = p.Korporation = false;
  if (typ != kNatuerlichePerson) core::SetJurPersTyp(steTypId);
}

}  // namespace

QString GetProjDBPfad(std::int32_t steuerPfVlId, const QString& kundeDbPath) {
  std::optional<platform::Database> own;
  platform::Database* db = nullptr;
  if (kundeDbPath.isEmpty()) {
    db = &kundeDb();
  } else {
    own.emplace(take(core::DBOeffnen(kundeDbPath, false, false)));
    db = &*own;
  }
  const auto rows = take(db->select(
      QStringLiteral("SELECT k.\"KantonBez\", j.\"Steuerjahr\", t.\"StPflTypID\" FROM \"A_SteuerPflV\" r "
                     "JOIN \"A_SteuerPfl\" c ON c.\"SteuerPflID\" = r.\"SteuerPflID\" "
                     "JOIN \"SteTyp\" t ON t.\"SteTypID\" = r.\"SteTypID\" "
                     "JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" "
                     "JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" WHERE r.\"SteuerPfVlID\" = ?"),
      {steuerPfVlId}));
  if (rows.rows.empty()) return {};
  const auto& row = rows.rows.front();
  const QString kanton = row.at(0).toString();
  const QString yy = QString::number(row.at(1).toInt() + 1).right(2);
  const QString kind = row.at(2).toInt() == kNatuerlichePerson ? QStringLiteral("N") : QStringLiteral("J");
  return core::gProjekt().DbPfad + kanton + QLatin1Char('/') + kanton + yy + kind + QStringLiteral(".mdb");
}

void LoadStammdaten(std::int32_t steuerPfVlId) {
  platform::Database& db = kundeDb();
  check(InitFelder(db));
  loadRow(db, StammTable::SteuerPfl, QStringLiteral("A_SteuerPfl"),
          QStringLiteral("SELECT c.* FROM \"A_SteuerPfl\" c JOIN \"A_SteuerPflV\" r ON r.\"SteuerPflID\" = "
                         "c.\"SteuerPflID\" WHERE r.\"SteuerPfVlID\" = ?"),
          steuerPfVlId, clientColumns(), QString());
  loadRow(db, StammTable::SteuerPflV, QStringLiteral("A_SteuerPflV"),
          QStringLiteral("SELECT * FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"), steuerPfVlId, {},
          QStringLiteral("SteuerPflID"));
  core::Variant& ort = core::gFelder().Item(QStringLiteral("Ort")).Wert;
  if (const auto* text = ort.as<QString>(); text && text->endsWith(QLatin1Char('*'))) ort = text->left(text->size() - 1);
  OfferVertecUpdate(core::feldText(QStringLiteral("VertecImportValue")),
                    core::feldText(QStringLiteral("VertecImportDate")));
  DeriveStammdaten();
  LoadGemeindeFelder();
  LoadCodeGruppen(core::feldText(QStringLiteral("SteTypID")).toInt());
  gFristFelder() = core::Felder{};
  check(LoadGroupRows(db, steuerPfVlId, gFristFelder(), QStringLiteral("A_Frist")));
  SnapshotStammdaten();
}

QString LoadCodeGruppen(std::int32_t steTypId) {
  core::resetGruppen();
  auto& db = core::gKundeDB();
  if (!db) return {};
  const auto rows = db->select(QStringLiteral("SELECT b.\"Code\", w.\"CodeID\" FROM \"CodeWertschr\" w "
                                              "JOIN \"CodeBez\" b ON b.\"CodeID\" = w.\"CodeID\" "
                                              "WHERE b.\"STETypID\" = ?"),
                               {steTypId});
  if (!rows.ok()) return {};
  const QString sep(QChar(0xFF));
  QString seen = sep;
  for (const auto& row : rows->rows) {
    const QString code = row.at(0).isNull() ? QString() : row.at(0).toString();
    if (seen.contains(sep + code + sep)) continue;
    core::gGruppen().Add(code, static_cast<std::int32_t>(row.at(1).toLongLong()));
    seen += code + sep;
  }
  return {};
}

void ResetAssistentGelesen() {
  for (core::TaxForm& form : core::gTaxForms()) form.AssistentGelesen = false;
}

bool KundeInit(std::int32_t steuerPfVlId, bool) {
  core::enterProc(QStringLiteral("KundeInit"));
  ClearAll(true);
  try {
    platform::Database& db = kundeDb();
    const auto rows = take(db.select(
        QStringLiteral("SELECT r.\"SteuerPflID\", r.\"RollstuhlEG\", k.\"KantonBez\", t.\"StPflTypID\", "
                       "j.\"Steuerjahr\", t.\"SteTypName\", s.\"SachbName\", r.\"SteTypID\" FROM \"A_SteuerPflV\" r "
                       "JOIN \"A_SteuerPfl\" c ON c.\"SteuerPflID\" = r.\"SteuerPflID\" "
                       "JOIN \"SteTyp\" t ON t.\"SteTypID\" = r.\"SteTypID\" "
                       "JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" "
                       "JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" "
                       "JOIN \"Attribut\" a ON a.\"AttributID\" = t.\"StPflTypID\" "
                       "JOIN \"AttrBez\" ab ON ab.\"AttributID\" = a.\"AttributID\" AND ab.\"SpracheID\" = ? "
                       "JOIN \"A_Sachbearbeiter\" s ON s.\"SachbID\" = r.\"SachbeID\" "
                       "JOIN \"VGemeinde\" v ON v.\"VGmdID\" = r.\"VGmdID\" "
                       "WHERE r.\"SteuerPfVlID\" = ?"),
        {core::gProjekt().Sprachwahl, steuerPfVlId}));
    if (rows.rows.empty()) return true;
    // A return another program has open is not opened here: two programs saving one return
    // would write over each other's pages.
    if (!lockReturn(steuerPfVlId)) return false;
    const auto& row = rows.rows.front();
    if (row.at(1).toLongLong() != 0)
      platform::dialogs().msgBoxVLM(
          core::GetSprachText(QString::fromUtf8(
              "Diese Steuererklärung wurde exportiert und gesperrt und kann deshalb nicht gespeichert werden.")),
          0, QString());

    Kunde kunde;
    kunde.Kanton = row.at(2).toString();
    kunde.Typ = static_cast<std::int16_t>(row.at(3).toInt());
    kunde.Jahr = QString::number(row.at(4).toInt());
    kunde.STypBez = row.at(5).toString();
    kunde.Sach = row.at(6).isNull() ? QString() : row.at(6).toString();
    gKunde() = kunde;
    setCaseFlags(kunde.Typ, static_cast<std::int16_t>(row.at(7).toInt()));

    LoadStammdaten(steuerPfVlId);
    ReturnContext& context = returnContext();
    context.gOpenReturnId = QString::number(steuerPfVlId);
    context.gLastClientId = QString::number(row.at(0).toLongLong());
    context.gLastReturnId = QString::number(steuerPfVlId);
    ResetAssistentGelesen();
    openFormData(steuerPfVlId);
    return true;
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        QStringLiteral("KundeInit ") + error.description() + QLatin1Char(' ') + QString::number(error.number()), 0,
        QString());
    ClearAll(true);
    return false;
  }
}

}  // namespace clients
