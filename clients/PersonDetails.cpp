/*
 * Derives details of the taxpayer and the partner from the open return's master data: sex,
 * retirement age, insurance numbers, salutation and an address warning. Columns are looked up by
 * name and a missing one reads as empty, so codes become 0 and texts "". The setters for the
 * insurance numbers write, but so does GeschlechtAusAHV, which GeschlechtPartner may call. A plain
 * query can therefore mark the master data as changed.
 */
#include "clients/PersonDetails.h"

#include "clients/Kunde.h"
#include "clients/MasterValues.h"
#include "clients/ReferenceLookups.h"
#include "clients/StammLookups.h"
#include "core/Projekt.h"
#include "core/Texts.h"

namespace clients {
namespace {

QString withoutDots(const QString& number) { return QString(number).remove(QLatin1Char('.')).trimmed(); }

std::int16_t zivilstand() { return static_cast<std::int16_t>(master::text(QStringLiteral("ZivilstandID")).trimmed().toInt()); }

QString tx(const char* key) { return core::GetSprachText(QLatin1String(key)); }

}  // namespace

bool IstMann() { return master::text(QStringLiteral("GeschlechtID")).trimmed() == QLatin1String("6"); }

std::int16_t GeschlechtAusAHV() {
  const QString stored = master::text(QStringLiteral("AHVNrSt"));
  std::int16_t result = 6;
  if (!withoutDots(stored).isEmpty()) {
    result = stored.size() >= 8 && stored.at(7).isDigit() && stored.at(7).digitValue() > 4 ? 7 : 6;
  } else {
    // Without a number the stored sex is kept, and 6 is used if there is none.
    const QString current = master::text(QStringLiteral("GeschlechtID")).trimmed();
    if (!current.isEmpty()) result = static_cast<std::int16_t>(current.toInt());
  }
  // Stored on every call, even if the value is the same.
  master::set(QStringLiteral("GeschlechtID"), core::Currency::fromInt(result));
  return result;
}

std::int16_t GeschlechtPartner() {
  const QString own = master::text(QStringLiteral("GeschlechtID")).trimmed();
  switch (zivilstand()) {
    // Status 9 takes the opposite of the taxpayer's sex, status 82 the same one. Any other status
    // gives 0, for which RentenalterNachGeschlecht also returns 0.
    case 9: return own == QLatin1String("6") ? 7 : 6;
    case 82: return own.isEmpty() ? GeschlechtAusAHV() : static_cast<std::int16_t>(own.toInt());
    default: return 0;
  }
}

std::int16_t RentenalterNachGeschlecht(std::int16_t geschlecht) {
  return geschlecht == 6 ? 65 : geschlecht == 7 ? 64 : 0;
}

bool IstGetrennt() { return zivilstand() == 12 || zivilstand() == 83; }

bool ZivilstandUeber12() { return core::gFelder().Count() > 0 && zivilstand() > 12; }

QString ZivilstandText() {
  const QString code = master::text(QStringLiteral("ZivilstandID")).trimmed();
  return code.isEmpty() ? QString() : GetAttributText(code);
}

QString KonfessionText(bool ehegatte) {
  const QString code = master::text(ehegatte ? QStringLiteral("KonfEGID") : QStringLiteral("KonfSTID")).trimmed();
  const QString free = master::text(ehegatte ? QStringLiteral("KonfBezEG") : QStringLiteral("KonfBezSt"));
  // The free text replaces the attribute's text only for code 4; if it is blank, the lookup below
  // applies.
  if (code == QLatin1String("4") && !free.trimmed().isEmpty()) return free;
  if (code.isEmpty()) return {};
  return GetAttributText(code);
}

bool IstSelbstaendig(bool steuerpflichtiger) {
  return master::flag(steuerpflichtiger ? QStringLiteral("SelbstSt") : QStringLiteral("SelbstEG"));
}

bool HatVorsorgebeitraege(double first, double second) {
  return HasSpouse() ? first > 0 || second > 0 : first > 0;
}

void AHVNrStSetzen(const QString& number) {
  // The length without dots selects the column: 11 digits go to AHVNrSt, any other length to
  // NeueAHVNrST. The other column keeps its value.
  master::set(withoutDots(number).size() == 11 ? QStringLiteral("AHVNrSt") : QStringLiteral("NeueAHVNrST"), number);
}

void AHVNrEGSetzen(const QString& number) {
  master::set(withoutDots(number).size() == 11 ? QStringLiteral("AHVNrEG") : QStringLiteral("NeueAHVNrEG"), number);
}

QString GetAHVNrEG() {
  const QString neu = master::text(QStringLiteral("NeueAHVNrEG"));
  // The new number has priority. Dots are ignored in the test, so a bare "..." counts as empty and
  // the old number is used.
  return withoutDots(neu).isEmpty() ? master::text(QStringLiteral("AHVNrEG")) : neu;
}

QString AHVNrFormatieren(const QString& number) {
  const QString n = withoutDots(number);
  // "7561234567897" becomes "756.1234.5678.97". The dots are set even if digits are missing, so
  // empty input gives "...".
  return n.mid(0, 3) + QLatin1Char('.') + n.mid(3, 4) + QLatin1Char('.') + n.mid(7, 4) + QLatin1Char('.') + n.mid(11, 2);
}

QString DatumKurz(const QVariant& value) {
  const QString text = value.toString();
  // "31.12.2015" becomes "31.12.15"; text of any other length is returned unchanged.
  return text.size() == 10 ? text.left(6) + text.mid(8, 2) : text;
}

QString BriefAnredeVorschlag(const QString& anrede) {
  // An existing salutation yields no suggestion, so a caller must not take "" as a new value for
  // it.
  if (!master::text(QStringLiteral("BriefAnrede")).trimmed().isEmpty()) return {};
  const QString nameSt = master::text(QStringLiteral("NameSt"));
  const QString nameEG = master::text(QStringLiteral("NameEG"));
  const std::int16_t language = core::gProjekt().Sprachwahl;
  const bool french = language == 2;
  const QString herr = tx("Herr");
  const QString frau = tx("FrauAnrede");
  const QString sgHerr = tx("Sehr geehrter Herr");
  const QString sgFrau = tx("Sehr geehrte Frau");
  // The comparison is exact and in the current language, so anrede must come from the same texts.
  // French forms carry no name.
  if (anrede == herr) return french ? sgHerr : sgHerr + QLatin1Char(' ') + nameSt;
  if (anrede == frau) return french ? sgFrau : sgFrau + QLatin1Char(' ') + nameSt;
  if (anrede == herr + QLatin1Char(' ') + tx("und") + QLatin1Char(' ') + frau) {
    if (french) return sgHerr + QStringLiteral(", ") + sgFrau;
    if (nameEG == nameSt) return tx("Sehr geehrte Herr und Frau") + QLatin1Char(' ') + nameSt;
    // The second half stands inside the sentence, hence the lower-case form: "Sehr geehrter Herr
    // A, sehr geehrte Frau B".
    const QString second = language == 3 ? sgFrau : QStringLiteral("sehr geehrte Frau");
    return sgHerr + QLatin1Char(' ') + nameSt + QStringLiteral(", ") + second + QLatin1Char(' ') + nameEG;
  }
  return {};
}

bool NameInAnschrift() {
  // The line break keeps a name from matching across the end of Adr2 and the start of Adr3.
  const QString lines = master::text(QStringLiteral("Adr2")) + QLatin1Char('\n') + master::text(QStringLiteral("Adr3"));
  const QString name = master::text(QStringLiteral("NameSt"));
  const QString vorname = master::text(QStringLiteral("VornameSt"));
  // An empty name or first name counts as contained.
  return lines.contains(name) && lines.contains(vorname);
}

QString WohnadresseWarnung() {
  if (gKunde().Kanton != QLatin1String("ZH")) return {};
  const QString ankunft = master::text(QStringLiteral("DatumAnkunft")).trimmed();
  // An arrival in the year before the program year gives no warning: for 2016 that is 2015. An
  // empty date reads as 0 and the check goes on.
  if (ankunft.right(4).toInt() == core::gProjekt().Year() - 1) return {};
  if (!NameInAnschrift()) return {};
  if (OrtGehoertZuGemeinde(master::text(QStringLiteral("Ort")), gKunde().Kanton, master::text(QStringLiteral("PLZ")),
                           master::text(QStringLiteral("VGmdID")).trimmed().toInt()))
    return {};
  return QString::fromUtf8("Achtung: die Wohnadresse stimmt nicht mit der Veranlagungsgemeinde überein.");
}

}  // namespace clients
