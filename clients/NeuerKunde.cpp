/*
 * Offers the cantons and return types to choose from and prepares the chosen return in the shared
 * return context and gFelder. NeuerKunde reads the row of the return type, builds the client from
 * it and then overwrites single values. The source canton and type must be noted before gKunde and
 * SteTypID are replaced, and a new client's fields must exist before values are set. A failed
 * query is thrown as core::Error, while an unknown type or a refused password returns false before
 * the context or the fields are touched.
 */
#include "clients/NeuerKunde.h"

#include "clients/DbAccess.h"
#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "clients/StammFelder.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReturnTypes.h"
#include "core/Texts.h"

namespace clients {
namespace {

// These numbers are compared with Sprachwahl and also bound as SpracheID, so both must use the
// same numbering.
constexpr std::int16_t kGerman = 1;
constexpr std::int16_t kFrench = 2;
constexpr std::int16_t kItalian = 3;
// Values of StPflTypID: ReadReturnTypes takes 13 when NatJur is "N" and 14 for anything else.
constexpr std::int32_t kJuristischePerson = 14;
constexpr std::int32_t kNatuerlichePerson = 13;

platform::SqlRows select(const QString& sql, const QVariantList& params = {}) {
  auto rows = kundeDb().select(sql, params);
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  return std::move(rows).value();
}

// Does nothing while gFelder is empty. Unlike master::set it does not itself mark the master data
// as changed.
void set(const char* column, const core::Variant& value) {
  core::Felder& felder = core::gFelder();
  if (core::Feld* feld = felder.Count() > 0 ? &felder.Item(QLatin1String(column)) : nullptr) feld->Wert = value;
}

}  // namespace

std::vector<KantonChoice> ReadKantone() {
  std::vector<KantonChoice> list;
  for (const QVariantList& row :
       select(QStringLiteral("SELECT \"KantonBez\", \"KantonID\", \"KantonName\" FROM \"Kanton\" ORDER BY \"KantonID\"")).rows)
    list.push_back({row.at(0).toString(), row.at(1).toInt(), row.at(2).toString()});
  return list;
}

std::int16_t ReturnTypeLanguage(const QString& kanton) {
  const QString k = kanton.trimmed().toUpper();
  // Anyone but a German user gets French here, so an Italian user (3) who picks BE is offered the
  // French types.
  if (k == QLatin1String("BE") || k == QLatin1String("FR") || k == QLatin1String("VS"))
    return core::gProjekt().Sprachwahl == kGerman ? kGerman : kFrench;
  if (k == QLatin1String("TI")) return kItalian;
  if (k == QLatin1String("GE") || k == QLatin1String("JU") || k == QLatin1String("NE") || k == QLatin1String("VD"))
    return kFrench;
  return kGerman;
}

std::vector<ReturnTypeChoice> ReadReturnTypes(std::int32_t kantonId, const QString& kanton, std::int32_t year) {
  const std::int32_t kind = core::gProjekt().NatJur == QLatin1String("N") ? kNatuerlichePerson : kJuristischePerson;
  std::vector<ReturnTypeChoice> list;
  const auto rows = select(QStringLiteral("SELECT t.\"SteTypName\", t.\"SteTypID\", t.\"InterneBez\" FROM \"SteTyp\" t"
                                          " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                                          " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                                          " INNER JOIN \"Sprache\" s ON s.\"SpracheID\" = t.\"SpracheID\""
                                          " WHERE t.\"KantonID\" = ? AND t.\"StPflTypID\" = ? AND j.\"Steuerjahr\" = ?"
                                          " AND t.\"SpracheID\" = ? ORDER BY t.\"SteTypID\", t.\"SteTypName\""),
                           {kantonId, kind, year, ReturnTypeLanguage(kanton)});
  // The build's own restriction is applied after the query, so the list can be empty although the
  // canton has types for that year.
  for (const QVariantList& row : rows.rows)
    if (core::ReturnTypeOffered(row.at(2).toString())) list.push_back({row.at(0).toString(), row.at(1).toInt()});
  return list;
}

bool NeuerKunde(const NewReturnChoice& choice, const std::function<bool(QString& storedForm)>& checkPassword) {
  core::enterProc(QStringLiteral("NeuerKunde"));
  ReturnContext& context = returnContext();
  const auto rows = select(QStringLiteral("SELECT j.\"Steuerjahr\", k.\"KantonBez\", t.\"SpracheID\", a.\"AttributID\","
                                          " t.\"SteTypName\" FROM \"SteTyp\" t"
                                          " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                                          " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
                                          " INNER JOIN \"Sprache\" s ON s.\"SpracheID\" = t.\"SpracheID\""
                                          " INNER JOIN \"Attribut\" a ON a.\"AttributID\" = t.\"StPflTypID\""
                                          " WHERE t.\"SteTypID\" = ?"),
                           {choice.SteTypID});
  if (rows.rows.empty()) return false;
  // The columns are read by position below: 0 year, 1 canton, 3 kind of taxpayer, 4 name of the
  // type.
  const QVariantList& type = rows.rows.front();
  const bool isNew = choice.mode == QLatin1String("New");
  const bool isCopy = choice.mode == QLatin1String("Copy");
  const bool isOnly = choice.mode == QLatin1String("Only");
  if (isOnly) {
    // A local copy: whatever checkPassword does to its argument does not reach the field. Without
    // a stored password it is not called at all.
    QString stored = core::feldText(QStringLiteral("Password")).trimmed();
    if (!stored.isEmpty() && !checkPassword(stored)) return false;
  }
  // This must precede the new gKunde and the new SteTypID below, which replace the values read
  // here.
  if (isOnly || isCopy) {
    context.gSourceKanton = gKunde().Kanton;
    const std::optional<core::Currency> source = core::feldNumber(QStringLiteral("SteTypID"));
    // raw() counts in units of 1/kScale, so the division gives the whole id; a missing number
    // gives 0.
    context.gSourceSteTypID = source ? static_cast<std::int32_t>(source->raw() / core::Currency::kScale) : 0;
  }
  Kunde kunde;
  kunde.Kanton = type.at(1).toString();
  kunde.Typ = static_cast<std::int16_t>(type.at(3).toInt());
  kunde.Jahr = type.at(0).toString();
  // Replaces the whole client, so anything not set above falls back to its default; STypBez
  // follows further down.
  context.gKunde = kunde;

  if (isNew) {
    ++gHighestClientNo();
    if (auto made = InitFelder(kundeDb()); !made.ok())
      throw core::Error(made.error().number, made.error().description());
  }
  set("Fristdatum", QString());
  // The fields must be created before the calls of set that follow, which would otherwise have
  // nothing to write to.
  if (isNew) {
    set("Adr1", QString());
    set("RollstuhlEG", false);
  }
  // The fields still hold the source return here, so its own KurzBez is put behind the prefix, as
  // in "Kopie von X".
  if (isCopy)
    set("KurzBez", core::GetSprachText(QStringLiteral("Kopie von")) + QLatin1Char(' ') +
                       core::feldText(QStringLiteral("KurzBez")));
  // PID and RegisterNr are not carried into another canton: from ZH to BE both are emptied, from
  // ZH to ZH both stay.
  if ((isCopy || isOnly) && kunde.Kanton != context.gSourceKanton) {
    set("PID", QString());
    set("RegisterNr", QString());
  }
  set("SteTypID", QString::number(choice.SteTypID));
  context.gKunde.STypBez = type.at(4).toString();
  // Option 0 leaves the flags as they are, so a copy keeps the NebenDomizil of its source.
  if (choice.option == 1) set("NebenDomizil", true);
  if (choice.option == 2) {
    set("NurFristen", true);
    set("NebenDomizil", true);
    context.gNewReturnLocked = true;
  }
  if (core::gProjekt().GrossUpUser) {
    set("GrossUp", choice.grossUp);
    if (choice.grossUp) set("GrossUpID", QStringLiteral("1"));
  }
  // An empty text is written as well and clears the group; only an absent value leaves BGRuppe
  // alone.
  if (choice.userGroup) set("BGRuppe", *choice.userGroup);
  return true;
}

}  // namespace clients
