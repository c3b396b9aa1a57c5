#include "core/LetterAddress.h"

#include "core/Blanks.h"
#include "core/FeldValues.h"
#include "core/HasSpouse.h"
#include "core/Names.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <array>

namespace core {
namespace {

const QString kBlank = QStringLiteral(" ");
const QString kComma = QStringLiteral(", ");

constexpr int kEingetragenePartnerschaft = 82;
constexpr int kWeiblich = 7;

QString feld(const char* column) { return feldText(QString::fromLatin1(column)); }

QString postcodeLine() { return feld("PLZ") + kBlank + feld("Ort"); }

using Lines = std::array<QString, 5>;

// The salutation on the page of one partner: by the page for a married couple; for a
// registered partnership by the partner's sex on either page.
QString partnerSalutation(const QString& page) {
  const auto zivilstand = feldNumber(QStringLiteral("ZivilstandID"));
  bool frau = page == QLatin1String("F");
  if (zivilstand && *zivilstand == Currency::fromInt(kEingetragenePartnerschaft)) {
    const auto geschlecht = feldNumber(QStringLiteral("GeschlechtID"));
    frau = geschlecht && *geschlecht == Currency::fromInt(kWeiblich);
  }
  return GetSprachText(frau ? QStringLiteral("FrauAnrede") : QStringLiteral("Herr"));
}

// The five lines of the letter address.
Lines addressLines() {
  const bool strasseUndPostfach = !isBlank(feld("Strasse")) && !isBlank(feld("Postfach"));
  const QString post = postcodeLine();
  // The lines after the street: the post box and the postcode line, or the postcode line alone.
  const QString afterStreet1 = strasseUndPostfach ? AdrPostfach() : post;
  const QString afterStreet2 = strasseUndPostfach ? post : QString();

  const QString page = openPartnerPage();
  if (HasSpouse() && (page == QLatin1String("M") || page == QLatin1String("F"))) {
    const QString name =
        page == QLatin1String("M") ? NameMann() + kBlank + Vorname_Mann() : NameFrau() + kBlank + Vorname_Frau();
    return {partnerSalutation(page), name, AdrStrasse(true), afterStreet1, afterStreet2};
  }

  const QString adr1 = feld("Adr1");
  const QString adr2 = feld("Adr2");
  const QString adr3 = feld("Adr3");
  const bool mitAdr1 = !isBlank(adr1);
  const bool mitAdr3 = !isBlank(adr3);
  if (mitAdr1 && mitAdr3) return {adr1, adr2, adr3, AdrStrasse(false), post};
  if (mitAdr1) return {adr1, adr2, AdrStrasse(true), afterStreet1, afterStreet2};
  if (mitAdr3) return {adr2, adr3, AdrStrasse(true), afterStreet1, afterStreet2};
  return {adr2, AdrStrasse(true), afterStreet1, afterStreet2, QString()};
}

}  // namespace

QString Adr0() { return addressLines()[0]; }
QString Adr1() { return addressLines()[1]; }
QString Adr2() { return addressLines()[2]; }
QString Adr3() { return addressLines()[3]; }
QString Adr4() { return addressLines()[4]; }

QString AdrOneLine() {
  const Lines lines = addressLines();
  QString result;
  for (const QString& part : {lines[0], lines[1], lines[2], lines[3], lines[4], feld("Land")}) {
    if (!isBlank(result) && !isBlank(part)) result += kComma;
    result += part;
  }
  return result;
}

QString AdrStrasse(bool nurStrasse) {
  const QString strasse = feld("Strasse");
  if (isBlank(feld("Postfach"))) return strasse;
  if (isBlank(strasse)) return AdrPostfach();
  return nurStrasse ? strasse : strasse + kComma + AdrPostfach();
}

QString AdrPostfach() {
  const QString postfach = feld("Postfach");
  const bool mitZiffer =
      !postfach.isEmpty() && postfach.front() >= QLatin1Char('0') && postfach.front() <= QLatin1Char('9');
  if (gProjekt().Kanton() == QLatin1String("VD") || !mitZiffer) return postfach;
  const QString upper = trimBlanks(postfach).toUpper();
  for (std::int16_t language = 1; language <= 3; ++language)
    if (upper.contains(GetSprachText(QStringLiteral("Postfach"), language).toUpper())) return postfach;
  if (upper.contains(QLatin1String("CASE POSTALE"))) return postfach;
  return GetSprachText(QStringLiteral("Postfach")) + kBlank + postfach;
}

QString NameVornameAdr(bool mitAnrede, QString& page) {
  if (page.isEmpty()) page = openPartnerPage();
  QString result;
  if (HasSpouse()) {
    result = namePrefix(mitAnrede, page);
    if (page == QLatin1String("M")) {
      result += NameMann() + kBlank + Vorname_Mann();
    } else if (page == QLatin1String("F")) {
      result += NameFrau() + kBlank + Vorname_Frau();
    } else {
      const Lines lines = addressLines();
      result += lines[1];
      if (isBlank(lines[1]))
        result += lines[2];
      else if (!isBlank(lines[2]))
        result += kComma + lines[2];
    }
  } else {
    if (mitAnrede) result = feld("Adr1") + kBlank;
    result += feld("NameSt") + kBlank + feld("VornameSt");
  }
  const QString strasse = feld("Strasse");
  if (!isBlank(strasse)) result += kComma + strasse;
  return result + kComma + postcodeLine();
}

QString FnAdr() {
  const bool frauenSeite = openPartnerPage() == QLatin1String("F");
  const QString parts[] = {frauenSeite ? NameFrau() : feld("NameSt"), frauenSeite ? Vorname_Frau() : feld("VornameSt"),
                           feld("Strasse")};
  QString result;
  for (const QString& part : parts)
    if (!isBlank(part)) result += part + kBlank;
  const QString post = postcodeLine();
  if (!isBlank(post)) result += post;
  return result;
}

QString FnAdrShort(bool ehegatte) {
  static const QString kEhegatte[] = {QStringLiteral("Ehefrau:"), QStringLiteral("Conjoint:"),
                                      QStringLiteral("Coniuge:")};
  const QString separator = QStringLiteral(" / ");
  QString result;
  const std::int16_t sprache = gProjekt().Sprachwahl;
  if (ehegatte && sprache >= 1 && sprache <= 3) result = kEhegatte[sprache - 1];
  result += feld("NameSt") + separator;
  const QString vorname = trimRightBlanks(ehegatte ? feld("VornameEG") : feld("VornameSt"));
  if (!isBlank(vorname)) result += vorname + separator;
  const QString strasse = feld("Strasse");
  if (!isBlank(strasse)) result += strasse + separator;
  const QString post = postcodeLine();
  if (!isBlank(post)) result += post;
  return result;
}

}  // namespace core
