#include "clients/MandateImport.h"

#include "clients/DbAccess.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace clients {
namespace {

constexpr std::int32_t kNoGemeinde = 3008;
constexpr std::int32_t kNobody = 1;
constexpr int kListedErrors = 20;

const QString kGemeindeJoin = QStringLiteral(
    "SELECT g.\"VGmdID\" FROM \"VGemeinde\" g"
    " INNER JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\""
    " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" WHERE k.\"KantonBez\" = ?");

// A LIKE pattern for "begins with": the name's own wildcards and the escape character escaped.
QString beginsWith(const QString& name) { return platform::likeEscaped(name) + QLatin1Char('%'); }

std::optional<std::int32_t> firstGemeinde(platform::Database& db, const QString& conditions, const QVariantList& params) {
  const auto rows = take(db.select(kGemeindeJoin + conditions + QStringLiteral(" ORDER BY g.\"VGmdID\" LIMIT 1"), params));
  if (rows.rows.empty()) return std::nullopt;
  return rows.rows.front().at(0).toInt();
}

std::int32_t findImportGemeinde(platform::Database& db, const QString& kanton, const QString& plz,
                                const QString& gmdName) {
  const QString like = QStringLiteral(" AND g.\"GmdName\" LIKE ? ESCAPE '\\'");
  const QString byPlz = QStringLiteral(" AND g.\"PLZ\" = ?");
  if (auto id = firstGemeinde(db, byPlz + like, {kanton, plz, beginsWith(gmdName)})) return *id;
  if (auto id = firstGemeinde(db, byPlz, {kanton, plz})) return *id;
  if (auto id = firstGemeinde(db, like, {kanton, beginsWith(gmdName)})) return *id;
  return kNoGemeinde;
}

std::int16_t importSteTyp(const QString& kanton) {
  const core::Projekt& p = core::gProjekt();
  const bool legalEntity = p.NatJur == QLatin1String("J");
  return core::FindSteTypID(static_cast<std::int16_t>(p.Year() - 1), kanton, p.NatJur, p.Sprachwahl, false,
                            legalEntity ? QStringLiteral("K") : QString(), false);
}

// A text column's stored value: scrambled, NULL when empty.
QVariant scrambled(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(text)); }

QSet<QString> kantonCodes(platform::Database& db) {
  QSet<QString> codes;
  for (const QVariantList& row : take(db.select(QStringLiteral("SELECT \"KantonBez\" FROM \"Kanton\""))).rows)
    codes.insert(row.at(0).toString().trimmed().toUpper());
  return codes;
}

std::int32_t appendClient(platform::Database& db, const MandateLine& line) {
  const auto rows = take(db.select(
      QStringLiteral("INSERT INTO \"A_SteuerPfl\" (\"GUI\", \"STPflNummer\", \"NameSt\", \"VornameSt\", \"AHVNrSt\","
                     " \"GeburtsDSt\") VALUES (?, ?, ?, ?, ?, ?) RETURNING \"SteuerPflID\""),
      {core::NewGUID(), scrambled(line.STPflNummer), scrambled(line.NameSt), scrambled(line.VornameSt),
       scrambled(line.AHVNrSt), scrambled(line.GeburtsDSt)}));
  return rows.rows.front().at(0).toInt();
}

// One return row of the line; nothing without a municipality.
bool CreateReturnFromImport(platform::Database& db, const MandateLine& line, std::int16_t steTypId,
                            std::int32_t steuerPflId, std::int32_t vgmdId, const QString& today) {
  if (vgmdId < 1) return false;
  take(db.execute(
      QStringLiteral(
          "INSERT INTO \"A_SteuerPflV\" (\"GUI\", \"SteuerPflID\", \"NebenDomizil\", \"ZivilstandID\", \"PLZ\", \"Ort\","
          " \"RegisterNr\", \"Strasse\", \"NameEG\", \"VornameEG\", \"GeburtsDEG\", \"SachbeID\", \"MandatID\","
          " \"Modified\", \"SteTypID\", \"VGmdID\", \"KonfSTID\", \"KonfEGID\", \"BerufSt\", \"BerufEG\", \"Adr1\","
          " \"Adr2\", \"Adr3\", \"AHVNrEG\", \"NeueAHVNrST\", \"NeueAHVNrEG\")"
          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {core::NewGUID(), steuerPflId, line.NebenDomizil ? -1 : 0, line.ZivilstandID, scrambled(line.PLZ),
       scrambled(line.Ort), scrambled(line.RegisterNr), scrambled(line.Strasse), scrambled(line.NameEG),
       scrambled(line.VornameEG), scrambled(line.GeburtsDEG), kNobody, kNobody, today, steTypId, vgmdId,
       line.KonfSTID, line.KonfEGID, scrambled(line.BerufSt), scrambled(line.BerufEG), scrambled(line.Adr1),
       scrambled(line.Adr2), scrambled(QStringLiteral(" ")), scrambled(line.AHVNrEG), scrambled(line.NeueAHVNrST),
       scrambled(line.NeueAHVNrEG)}));
  return true;
}

QString faultText(const MandateLineError& error) {
  switch (error.fault) {
    case MandateFault::NoClientNumber:
      return core::GetSprachText(QStringLiteral("Kundennummer fehlt"));
    case MandateFault::NoName:
      return core::GetSprachText(QStringLiteral("Name fehlt"));
    case MandateFault::UnknownKanton:
      return core::GetSprachText(QStringLiteral("Unbekannter Kanton")) + QStringLiteral(" \"") + error.detail +
             QLatin1Char('"');
    case MandateFault::UnmappableCharacter:
      return core::GetSprachText(QStringLiteral("Nicht darstellbares Zeichen")) + QStringLiteral(" \"") +
             error.detail + QLatin1Char('"');
  }
  return {};
}

}  // namespace

void ResolveImportGemeinde(const QString& kanton, std::int16_t& steTypId, std::int32_t& vgmdId, const QString& plz,
                           const QString& gmdName) {
  vgmdId = findImportGemeinde(kundeDb(), kanton, plz, gmdName);
  steTypId = importSteTyp(kanton);
}

MandateImportResult ImportMandateList(const QByteArray& bytes) {
  MandateImportResult result;
  try {
    platform::Database& db = kundeDb();
    result.list = ParseMandateList(bytes, core::gProjekt().NatJur, kantonCodes(db));
    if (!result.list.errors.empty()) return result;

    auto transaction = take(platform::Transaction::begin(db));
    const QString today = platform::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    QHash<QString, std::int16_t> types;
    QHash<QString, std::int32_t> gemeinden;
    std::int32_t steuerPflId = 0;
    int clients = 0;
    int returns = 0;
    for (const MandateLine& line : result.list.lines) {
      if (!line.continuesClient || steuerPflId == 0) {
        steuerPflId = appendClient(db, line);
        ++clients;
      }
      auto type = types.constFind(line.Kanton);
      if (type == types.constEnd()) type = types.insert(line.Kanton, importSteTyp(line.Kanton));
      const QString gemeindeKey = line.Kanton + QChar(0xFF) + line.GmdPLZ + QChar(0xFF) + line.GmdName;
      auto gemeinde = gemeinden.constFind(gemeindeKey);
      if (gemeinde == gemeinden.constEnd())
        gemeinde = gemeinden.insert(gemeindeKey, findImportGemeinde(db, line.Kanton, line.GmdPLZ, line.GmdName));
      if (CreateReturnFromImport(db, line, *type, steuerPflId, *gemeinde, today)) ++returns;
    }
    check(transaction.commit());
    result.clients = clients;
    result.returns = returns;
  } catch (const core::Error& error) {
    result.dbError = error.description();
  }
  return result;
}

QString MandateImportErrorText(const MandateImportResult& result, const QString& file) {
  if (result.dbError)
    return core::GetSprachText(QStringLiteral("Der Import wurde abgebrochen, es wurde nichts importiert:")) +
           QLatin1Char('\n') + *result.dbError + QStringLiteral("\n\n") + file;
  QString text = core::GetSprachText(QStringLiteral("Es wurde nichts importiert. Fehlerhafte Zeilen in")) +
                 QLatin1Char(' ') + file + QLatin1Char(':');
  const auto& errors = result.list.errors;
  for (std::size_t i = 0; i < errors.size() && i < kListedErrors; ++i)
    text += QLatin1Char('\n') + core::GetSprachText(QStringLiteral("Zeile")) + QLatin1Char(' ') +
            QString::number(errors[i].lineNumber) + QStringLiteral(": ") + faultText(errors[i]);
  if (errors.size() > kListedErrors)
    text += QLatin1Char('\n') + core::GetSprachText(QStringLiteral("Weitere fehlerhafte Zeilen:")) + QLatin1Char(' ') +
            QString::number(errors.size() - kListedErrors);
  return text;
}

void ImportMandateCsv() {
  core::enterProc(QStringLiteral("ImportMandateCsv"));
  core::Projekt& p = core::gProjekt();
  platform::Dialogs& dialogs = platform::dialogs();
  if (!core::gProjDB() && !p.Proj_DB.isEmpty()) {
    auto opened = core::openDatabase(p.Proj_DB, {});
    if (opened.ok())
      core::gProjDB() = std::move(opened).value();
    else
      dialogs.msgBoxVLM(opened.error().description() + QLatin1Char(' ') + QString::number(opened.error().number), 0,
                        p.Caption);
  }

  const QString& kindKey = core::regKeys().gRegKeyKind;
  platform::FileDialogRequest request;
  request.title = core::GetSprachText(QStringLiteral("Importieren"));
  request.initDir = core::ReadRegValue(kindKey, QStringLiteral("EXCELImpPfad"), p.DbPfad + QStringLiteral("Serienbrief"));
  request.filter = QStringLiteral("CSV (*.csv)|*.csv|");
  request.defaultExt = QStringLiteral(".csv");
  // The file must exist; the read-only box is hidden.
  request.flags = 0x1000 | 0x4;
  const std::optional<QString> chosen = dialogs.openFile(request);
  if (!chosen || chosen->isEmpty()) return;
  const QString path = platform::resolvePath(*chosen);
  core::WriteRegValue(core::Hive::CurrentUser, kindKey, QStringLiteral("EXCELImpPfad"),
                      QFileInfo(path).absolutePath());

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    dialogs.msgBoxVLM(file.errorString() + QStringLiteral("\n\n") + *chosen, 0, p.Caption);
    return;
  }
  dialogs.setBusy(true);
  const MandateImportResult result = ImportMandateList(file.readAll());
  dialogs.setBusy(false);
  if (result.dbError || !result.list.errors.empty()) {
    dialogs.msgBoxVLM(MandateImportErrorText(result, *chosen), 16, p.Caption);
    return;
  }
  dialogs.msgBoxVLM(QStringLiteral("Import erfolgreich abgeschlossen."), 0, p.Caption);
}

}  // namespace clients
