/*
 * Builds the texts that the Code 128 and Code 39 page codes carry, chosen by canton, page key and
 * a digit in the placeholder's name. Each of the two public functions picks a rule and passes the
 * work to a helper for the federal forms, Solothurn or Geneva, or to the canton layer. The values
 * come from the open project, the current form and its fields, so these must be loaded first. An
 * empty result means that the page has no code.
 */
#include "exchange/PageCodes.h"

#include "core/CantonLayer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueArrays.h"
#include "core/ValueStore.h"

#include <cmath>
#include <utility>

namespace exchange {
namespace {

using Pair = std::pair<const char*, const char*>;

bool is(const QString& value, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (value == QLatin1String(code)) return true;
  return false;
}

// Returns null for a key outside the table, which the canton rules use to tell a page without a
// code.
const char* lookup(const QString& key, std::initializer_list<Pair> table) {
  for (const auto& [k, v] : table)
    if (key == QLatin1String(k)) return v;
  return nullptr;
}

// The last two digits of a year or page number: 2023 gives "23". Adding 100 before the second
// remainder keeps a negative number in range, so -1 gives "99".
QString twoDigits(int value) { return QStringLiteral("%1").arg(((value % 100) + 100) % 100, 2, 10, QLatin1Char('0')); }

QString currentPageKey() {
  const core::TaxForm& form = core::gTaxForm();
  return form.Name + form.page;
}

// The text field of page A of the open form's arrays.
QString pageAText(int index) {
  const core::ValueArray& va = core::valueArrays(false).VA;
  return va.contains(0, index) ? va(0, index) : QString();
}

// The federal forms' page codes: digit 1 the form's number field, 2 the version, 3 the form.
QString federalContent(const QString& key, QChar digit) {
  if (digit == QLatin1Char('2')) return QStringLiteral("04");
  if (digit == QLatin1Char('3'))
    return QString::fromLatin1(
        lookup(key, {{"G2A", "4102"}, {"PGA", "4110"}, {"VSA", "4103"}, {"VTA", "4106"}, {"M8A", "4108"}, {"EPA", "4007"}}));
  if (digit != QLatin1Char('1')) return {};
  // The position of the form's number in the text array; 24 serves the two keys left over, VTA and
  // EPA.
  const int index = key == QLatin1String("G2A")                  ? 0
                    : is(key, {"PGA", "VSA"})                    ? 8
                    : key == QLatin1String("M8A")                ? 12
                                                                 : 24;
  const QString text = pageAText(index);
  // A number is rounded and filled to eight digits, so 1234.6 gives "00001235". Other text gives
  // "0" on G2A and no code on the other forms.
  if (core::isNumeric(text))
    return QStringLiteral("%1").arg(static_cast<qlonglong>(std::llround(core::numericValue(text))), 8, 10, QLatin1Char('0'));
  return key == QLatin1String("G2A") ? QStringLiteral("0") : QString();
}

// Solothurn: form code, "6", yy, "18", page number, "18", "1".
QString soContent(const QString& key, std::int16_t pageNumber) {
  const char* code = lookup(key, {{"GHA", "310"}, {"GHB", "310"}, {"GHC", "310"}, {"GHD", "310"}, {"VJA", "311"}, {"VJB", "311"},
                                  {"VJC", "311"}, {"VJD", "311"}, {"E0A", "410"}, {"E0B", "410"}, {"K1A", "411"}, {"K1B", "411"},
                                  {"E2A", "412"}, {"E2B", "412"}, {"E3A", "413"}, {"E4A", "414"}, {"E4B", "414"}, {"E5A", "415"},
                                  {"E5B", "415"}, {"SAA", "416"}, {"SAB", "416"}, {"E3B", "417"}, {"GLB", "418"}, {"GLA", "418"},
                                  {"NGA", "419"}, {"HIA", "420"}, {"KKA", "181"}, {"KKB", "181"}, {"KKC", "181"}, {"KKD", "181"},
                                  {"BUA", "182"}, {"BUB", "182"}, {"BKA", "182"}});
  if (!code) return {};
  const core::Projekt& p = core::gProjekt();
  const int yy = p.YearShort() - (p.Kanton() == QLatin1String("VD") && p.UJ ? 2 : 1);
  int pp = pageNumber;
  // GLB and GLA share a code and have fixed page numbers. On page number 1 the letter of the key
  // counts instead: GHC gives 3, so with YearShort() 24 the whole content is "3106231803181". Any
  // other page number is used as it comes.
  if (key == QLatin1String("GLB")) pp = 1;
  else if (is(key, {"GLA", "BKA"})) pp = 2;
  else if (pageNumber == 1) pp = key.right(1).at(0).unicode() - 'A' + 1;
  return QString::fromLatin1(code) + QLatin1Char('6') + twoDigits(yy) + QStringLiteral("18") + twoDigits(pp) + QStringLiteral("18") +
         QLatin1Char('1');
}

// Only the dots are taken out; other characters stay, so callers still test whether the rest is a
// number.
QString registerDigits() {
  return core::feldTextIn(core::gFelder(), QStringLiteral("RegisterNr")).remove(QLatin1Char('.'));
}

// Geneva's suffix of the page key; "Z" + page number on the barcode sheet.
QString geSuffix(const QString& key, bool company, std::int16_t pageNumber) {
  const char* suffix =
      company ? lookup(key, {{"GHA", "-1"}, {"GHB", "-2"}, {"GHC", "-3"}, {"GHD", "-4"}, {"WJA", "A1"}, {"SJA", "B1"}, {"BLA", "C1"},
                             {"SMA", "D1"}, {"AAA", "E1"}, {"HHA", "F1"}, {"HJA", "G1"}, {"HJB", "G2"}, {"HJC", "G3"}, {"HJD", "G4"},
                             {"B2A", "H1"}, {"B3A", "I1"}, {"EAA", "J1"}, {"EAB", "J2"}, {"EBA", "K1"}, {"EBB", "K2"}, {"QEA", "L1"},
                             {"TRA", "M1"}, {"TRB", "M2"}, {"EDA", "Q1"}, {"BCA", "Z1"}})
              : lookup(key, {{"VEA", "-1"}, {"VEB", "-2"}, {"VEC", "-3"}, {"VED", "-4"}, {"VPA", "C1"}, {"VHA", "F1"}, {"VAA", "J1"},
                             {"VAB", "J2"}, {"VBA", "K1"}, {"VBB", "K2"}, {"EVA", "Q1"}, {"VCA", "Z1"}});
  if (suffix) return QString::fromLatin1(suffix);
  // The barcode sheet has one page key for all its continuation sheets, so the page number tells
  // them apart: sheet 3 gives "Z3".
  if (key == QLatin1String(company ? "B1A" : "V1A")) return QLatin1Char('Z') + QString::number(pageNumber);
  return {};
}

// Digit 1 identifies the page and digit 2 the taxpayer. For a company page GHB with YearShort()
// 24, digit 1 gives "GAPM23-2".
QString geContent(const QString& key, QChar digit, std::int16_t pageNumber) {
  const core::Projekt& p = core::gProjekt();
  if (digit == QLatin1Char('1')) {
    // `Kapital` decides the prefix here and the suffix table below; both must follow the same
    // flag, as the tables hold different page keys.
    const QString prefix = (p.Kapital ? QStringLiteral("GAPM") : QStringLiteral("GAAF")) + twoDigits(p.YearShort() - 1);
    return prefix + geSuffix(key, p.Kapital, pageNumber);
  }
  if (digit == QLatin1Char('2')) {
    const QString number = registerDigits().left(11);
    // Filling to nine digits turns "1234567" into "001234567"; ten or eleven digits stay uncut. A
    // text with a minus sign is left alone, since zeros would end up in front of the sign.
    const QString formatted = core::isNumeric(number) && !number.contains(QLatin1Char('-'))
                                  ? number.rightJustified(9, QLatin1Char('0'))
                                  : number;
    return twoDigits(p.YearFmt().toInt() - 1) + formatted;
  }
  return {};
}

}  // namespace

// The order of the tests matters: ZG is served before the federal forms, so its canton layer also
// decides their codes, while in the other cantons the federal rule comes first and the canton's
// own rule covers only the remaining pages.
QString code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text, const QString& pageKey) {
  const core::Projekt& p = core::gProjekt();
  const QString key = pageKey.isEmpty() ? currentPageKey() : pageKey;
  const QString canton = p.Kanton();
  if (canton == QLatin1String("ZG")) {
    // The data sheet's case number is completed first; then every page, federal ones
    // included, carries what the canton's page codes give it.
    if (key == QLatin1String("BCA")) {
      core::Felder& felder = core::gFelder();
      // This writes to the open form's data: a blank case number becomes 1 before the canton layer
      // runs. The field is touched only if the form has it.
      if (core::feldTextIn(felder, QStringLiteral("LaufNr")).trimmed().isEmpty() && felder.Contains(QStringLiteral("LaufNr")))
        felder.Item(QStringLiteral("LaufNr")).Wert = core::Variant(QStringLiteral("1"));
    }
    return core::cantonLayer().BarcodeFormNummer(pictureName, pageNumber, text);
  }
  // The digit is the eighth character, the last "1" of "CODE1281.WMF". A shorter name passes a
  // null character, which matches no digit and gives an empty content.
  if (is(key, {"G2A", "PGA", "VSA", "VTA", "M8A", "EPA"})) return federalContent(key, pictureName.size() > 7 ? pictureName.at(7) : QChar());
  if (is(canton, {"LU", "SZ", "ZH"})) return core::cantonLayer().BarcodeFormNummer(pictureName, pageNumber, text);
  if (canton == QLatin1String("SO")) return soContent(key, pageNumber);
  return {};
}

// Unlike the Code 128 content, this takes no page key from the caller and works on the current
// page only. VD, GR and GE have a rule.
QString code39Content(const QString& pictureName, std::int16_t pageNumber) {
  const core::Projekt& p = core::gProjekt();
  const QString key = currentPageKey();
  const QString canton = p.Kanton();
  if (canton == QLatin1String("VD")) {
    if (is(key, {"PGA", "VSA"})) return {};
    const QString number = registerDigits().left(9);
    // Cut to nine characters first, then filled: "12345" gives "421000012345".
    return QStringLiteral("421") + (core::isNumeric(number) ? number.rightJustified(9, QLatin1Char('0')) : number);
  }
  if (canton == QLatin1String("GR")) {
    if (is(key, {"BBA", "PGA", "VSA"})) return {};
    QString digits;
    // Collects the first six digits and skips everything else, so "12.345.678" gives "123456".
    // Fewer digits are not filled up.
    for (QChar c : core::feldTextIn(core::gFelder(), QStringLiteral("RegisterNr")))
      if (c.isDigit() && digits.size() < 6) digits.append(c);
    return QStringLiteral("500-") + digits + core::feldTextIn(core::gFelder(), QStringLiteral("EndeGJahr")).remove(QLatin1Char('.'));
  }
  if (canton == QLatin1String("GE")) {
    if (is(key, {"PGA", "VSA"})) return {};
    // The digit is the seventh character here, as "CODE391.WMF" has a shorter stem.
    return geContent(key, pictureName.size() > 6 ? pictureName.at(6) : QChar(), pageNumber);
  }
  return {};
}

}  // namespace exchange
