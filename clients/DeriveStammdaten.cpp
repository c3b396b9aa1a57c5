#include "clients/DeriveStammdaten.h"

#include "clients/Kunde.h"
#include "clients/ReturnHooks.h"
#include "clients/StammChecks.h"
#include "clients/StammLookups.h"
#include "core/Blanks.h"
#include "core/Dates.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Fristen.h"
#include "core/ReturnTypes.h"

#include <initializer_list>
#include <utility>

namespace clients {
namespace {

constexpr std::int16_t kNatuerlichePerson = 13;

core::Variant& wert(const char* column) { return core::gFelder().Item(QString::fromUtf8(column)).Wert; }

QString text(const char* column) { return core::feldText(QString::fromUtf8(column)); }

bool isEmpty(const char* column) {
  const core::Variant& value = wert(column);
  if (const auto* t = value.as<QString>()) return core::trimBlanks(*t).isEmpty();
  return value.isNull();
}

void setIfEmpty(const char* column, const core::Variant& value) {
  if (isEmpty(column)) wert(column) = value;
}

core::Currency number(std::int64_t n) { return core::Currency::fromInt(n); }

std::int64_t whole(const char* column) {
  const auto n = core::feldNumber(QString::fromUtf8(column));
  return n ? n->trunc().raw() / core::Currency::kScale : 0;
}

// A date of another year takes the return's year, keeping day and month.
void correctEndYear(const char* column, const QString& jahr) {
  const QString end = text(column);
  if (end.right(4) != jahr) wert(column) = end.left(6) + jahr;
}

// The first school or church municipality of the canton (natural persons of AI).
std::int64_t firstMunicipality(const QString& table, const QString& idColumn, const QString& kanton) {
  auto& db = core::gKundeDB();
  if (!db) return 0;
  auto rows = db->select(QStringLiteral("SELECT t.\"%1\" FROM \"%2\" t JOIN \"Kanton\" k ON k.\"KantonID\" = "
                                        "t.\"KantonID\" WHERE k.\"KantonBez\" = ? ORDER BY t.\"%1\" LIMIT 1")
                             .arg(idColumn, table),
                         {kanton});
  if (!rows.ok()) throw core::Error(rows.error().number, rows.error().description());
  return rows->rows.empty() ? 0 : rows->rows.front().at(0).toLongLong();
}

void deriveNaturalPerson(const QString& kanton, const QString& jahr) {
  for (auto [spouse, own] : {std::pair{"SteuerpflVonEG", "SteuerpflVonSt"}, std::pair{"SteuerpflBisEG", "SteuerpflBisSt"}}) {
    if (isEmpty(spouse))
      wert(spouse) = wert(own);
    else if (QLatin1String(spouse) == QLatin1String("SteuerpflBisEG"))
      correctEndYear(spouse, jahr);
  }
  QString birth = text("GeburtsDSt");
  QString checked = birth;
  const bool valid = !birth.trimmed().isEmpty() &&
                     core::Is_Datum(checked, true, QStringLiteral("-"), QStringLiteral("DD.MM.YYYY")) != QLatin1String("-");
  if (!valid || birth == QLatin1String(".  .")) {
    const QString fromAhv = BirthDateFromAHVNr(text("AHVNrSt"));
    if (!fromAhv.isEmpty()) wert("GeburtsDSt") = fromAhv;
  }
  const bool catholicDefault = QStringList{"NW", "ZG", "LU", "SZ", "OW", "FR"}.contains(kanton);
  setIfEmpty("KonfStID", number(catholicDefault ? 1 : 2));
  setIfEmpty("KonfEGID", number(catholicDefault ? 1 : 2));
  setIfEmpty("SelbstSt", false);
  setIfEmpty("SelbstEG", false);
  if (isEmpty("STPflNummer"))
    wert("STPflNummer") = QString::number(gHighestClientNo());
  else
    gHighestClientNo() = std::max<std::int32_t>(gHighestClientNo(), text("STPflNummer").trimmed().toInt());
  if (kanton == QLatin1String("AI")) {
    if (isEmpty("SGmdID")) wert("SGmdID") = number(firstMunicipality("SGemeinde", "SGmdID", kanton));
    for (const char* church : {"KGmd1ID", "KGmd2ID"})
      if (isEmpty(church)) wert(church) = number(firstMunicipality("KGemeinde", "KGmdID", kanton));
  }
  if (kanton == QLatin1String("GL")) setIfEmpty("AnzahlLiegID", number(58));
  for (const char* column : {"InhaberSt", "InhaberEG", "KurzBez"}) setIfEmpty(column, QStringLiteral(" "));
}

struct Merge {
  std::initializer_list<int> old;
  int successor;
};

// The merged municipalities, looked up once with the id as it stands; the first row wins.
const Merge kMerges[] = {
    {{1571, 1575, 1591}, 1580}, {{1534}, 1527}, {{1596}, 3336}, {{437}, 438}, {{377}, 374}, {{433}, 422},
    {{466}, 471}, {{2432, 2435}, 2436}, {{2514}, 2517}, {{2522}, 2521}, {{2599}, 2655}, {{2572}, 2573},
    {{13}, 9}, {{214}, 199},
    {{2712, 2713, 2714, 2715, 2716, 2717, 2718, 2719, 2720, 2721, 2722, 2723, 2724, 2726}, 2711},
    {{2678, 2681}, 2676}, {{1376}, 3084}, {{1384}, 1382}, {{1474, 3343}, 1476}, {{1434}, 3277}, {{1381}, 1385},
    {{1411, 1412, 1413, 1414, 1415, 3086, 3090}, 3275}, {{3241, 3242}, 3281}, {{3240}, 3282}, {{3246}, 3288},
    {{1383, 1389}, 1380}, {{3096}, 3292}, {{1367, 1368, 1369, 1370}, 3285}, {{3249}, 3300}, {{3248}, 3299},
    {{3244}, 3298}, {{3243}, 3296}, {{3097}, 3293}, {{3252}, 3301}, {{3098}, 3294}, {{3099}, 3295},
    {{1465}, 1466}, {{3245}, 3302}, {{1459}, 1460}, {{1422}, 3304}, {{1480}, 1481}, {{3250}, 3303},
    {{3087}, 3305}, {{3088}, 3306}, {{1339}, 1318}, {{1330, 1331, 1363}, 1362}, {{1407}, 1405}, {{1344}, 1349},
    {{1304, 1358}, 3291}, {{3253}, 1301}, {{3089, 3247, 3310}, 3308}, {{3254}, 3309}, {{3307}, 1338},
    {{1254}, 3361}, {{830}, 828}, {{2623}, 2640}, {{1728}, 1712}, {{187}, 202}, {{253, 256}, 252},
    {{130, 133, 135, 138, 141, 145, 151}, 134}, {{285, 286}, 318}, {{1069}, 1083}, {{2882}, 146},
    {{143}, 136}, {{113}, 1048}, {{2552}, 2545}, {{662}, 663}, {{412}, 413},
};

}  // namespace

void FillAdressZeilen() {
  if (gKunde().Typ == kNatuerlichePerson) return;
  if (text("Adr2").isEmpty()) wert("Adr2") = wert("NameSt");
  if (text("Adr3").isEmpty()) wert("Adr3") = wert("VornameSt");
}

void MapMergedGemeinden() {
  const int year = gKunde().Jahr.trimmed().toInt();
  const bool hasId = !isEmpty("VGmdID") && core::feldNumber(QStringLiteral("VGmdID"));
  if (hasId) {
    std::int64_t id = whole("VGmdID");
    const std::int64_t before = id;
    if (id == 3067) id = 1095;
    if (year >= 2010 && (id == 1464 || id == 1463)) id = 1462;
    if (year >= 2012 && id == 69) id = 11;
    if (year >= 2012 && id == 33) id = 37;
    if (id == 3091) id = 1461;
    bool mapped = false;
    if (year < 2010 && id == 1463) {
      id = 3287;
      mapped = true;
    } else if (year < 2010 && id == 1464) {
      id = 3289;
      mapped = true;
    }
    for (const Merge& merge : kMerges) {
      if (mapped) break;
      for (const int old : merge.old)
        if (old == id) {
          id = merge.successor;
          mapped = true;
          break;
        }
    }
    if (id != before) wert("VGmdID") = number(id);
  }

  const QString ort = text("Ort").trimmed();
  for (const char* name : {"Appenzello", "Hirschberg", "Imm", "Rüte", "Appenzell Dorf*"})
    if (ort == QString::fromUtf8(name)) wert("Ort") = QStringLiteral("Appenzell");
  for (const char* name : {"Sammelplatz", "Mendle"})
    if (ort == QString::fromUtf8(name)) wert("Ort") = QString::fromUtf8("Appenzell Meistersrüte");
  if (ort == QLatin1String("Schlatt-Haslen")) wert("Ort") = QStringLiteral("Appenzell Schlatt");
}

void DeriveStammdaten() {
  const Kunde& kunde = gKunde();
  const QString& jahr = kunde.Jahr;
  setIfEmpty("Land", QStringLiteral("CH"));
  if (isEmpty("GrossUpID") || !HasSpouse()) {
    const bool mann = whole("GeschlechtID") == 6;
    std::int64_t grossUp = 1;
    if (kunde.Kanton == QLatin1String("ZG")) grossUp = mann ? 2 : 1;
    if (kunde.Kanton == QLatin1String("BE")) grossUp = mann ? 1 : 2;
    wert("GrossUpID") = number(grossUp);
  }
  FillAdressZeilen();
  setIfEmpty("ZivilstandID", number(8));
  setIfEmpty("BeginnGJahr", QStringLiteral("01.01.") + jahr);
  setIfEmpty("EndeGJahr", QStringLiteral("31.12.") + jahr);
  setIfEmpty("SteuerpflVonSt", QStringLiteral("01.01.") + jahr);
  if (isEmpty("SteuerpflBisSt"))
    wert("SteuerpflBisSt") = QStringLiteral("31.12.") + jahr;
  else
    correctEndYear("SteuerpflBisSt", jahr);
  setIfEmpty("VGmdID", number(3008));
  setIfEmpty("LGmdID", number(3008));
  MapMergedGemeinden();
  if (kunde.Typ == kNatuerlichePerson) deriveNaturalPerson(kunde.Kanton, jahr);

  const auto steTyp = static_cast<std::int16_t>(whole("SteTypID"));
  if (QString(text("Fristdatum")).remove(QLatin1Char('.')).trimmed().isEmpty() && !core::IsUJSteTyp(steTyp)) {
    QString art;
    QString name;
    const bool natural = kunde.Typ == kNatuerlichePerson;
    bool selbstaendig = false;
    if (natural)
      selbstaendig = core::feldIsTrue(QStringLiteral("SelbstSt")) ||
                     (HasSpouse() && core::feldIsTrue(QStringLiteral("SelbstEG")));
    QString ende = natural ? QString() : text("EndeGJahr");
    wert("Fristdatum") = core::GetFristRegel(selbstaendig, core::feldIsTrue(QStringLiteral("NebenDomizil")),
                                             kunde.Kanton, art, name, natural ? std::int16_t(0) : steTyp, ende);
  }
  setIfEmpty("MandatID", number(1));
  if (text("SachbeID").isEmpty() && wert("SachbeID").as<QString>()) wert("SachbeID") = number(1);
  FillAdressZeilen();

  const core::Variant& notIdentical = wert("KontaktNotIndentical");
  const bool copyContact = notIdentical.as<bool>() ? !*notIdentical.as<bool>()
                           : notIdentical.as<QString>()
                               ? notIdentical.as<QString>()->compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
                               : false;
  if (copyContact) {
    for (auto [contact, source] :
         {std::pair{"KontaktAnrede", "Adr1"}, std::pair{"KontaktName1", "Adr2"}, std::pair{"KontaktName2", "Adr3"},
          std::pair{"KontaktStrasse", "Strasse"}, std::pair{"KontaktPostfach", "Postfach"},
          std::pair{"KontaktPLZ", "PLZ"}, std::pair{"KontaktOrt", "Ort"}, std::pair{"KontaktLand", "Land"},
          std::pair{"KontaktTel", "TelPrivat"}})
      wert(contact) = wert(source);
  }
}

}  // namespace clients
