// The checks before the Zug barcode is printed: register and case number, the kind of
// taxation on page 4 of the main return, the divisional accounts, the master data and the
// designations of the amounts that the tax office needs.
#include "canton/zg/ZgBarcode.h"

#include "clients/StammChecks.h"
#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/HandOver.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/PageGlobals.h"

namespace canton::zg {
namespace {

constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

const QString kCrLf = QStringLiteral("\r\n");

// The key is decoded as UTF-8 because one of them, "UngültigePersonenid", has an umlaut that a
// Latin-1 reading would garble.
QString line(const char* key) { return QStringLiteral(" - ") + core::GetSprachText(QString::fromUtf8(key)) + kCrLf; }

// A column the master data lack gives "", so the checks below report it just like an empty one.
QString master(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) ? core::feldText(name) : QString();
}

// Loads pages A to D of the main return into the value store, which va, vn and vnText then read;
// they load nothing themselves.
void readMainReturn() { core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD")); }

QString va(int page, int index) {
  const core::ValueArray& values = core::valueStore().mainForm.VA;
  return values.contains(page, index) ? values(page, index) : QString();
}
// An index outside the array counts as 0, so it adds nothing to a sum.
double vn(int page, int index) {
  const core::ValueArray& values = core::valueStore().mainForm.VN;
  return values.contains(page, index) ? core::numericValue(values(page, index)) : 0;
}
QString vnText(int page, int index) {
  const core::ValueArray& values = core::valueStore().mainForm.VN;
  return values.contains(page, index) ? values(page, index) : QString();
}
// A box of page 4 holds "ü" when ticked.
bool ticked(int index) { return va(kD, index) == QStringLiteral("ü"); }
bool empty(int page, int index) { return va(page, index).trimmed().isEmpty(); }

// One amount line that needs its designation: item, code, the two amount fields and the
// designation field.
struct Designation {
  const char* item;
  int code;
  int page;
  int first;
  int second;  // -1: the first amount alone
  int designation;
};

// Gives a line only when the amounts add up to more than 0 and the designation is blank. Amounts
// of 300 and -100 make 200 and need a designation; a sum of 0 or less needs none.
QString designationLine(const Designation& d) {
  const double sum = vn(d.page, d.first) + (d.second >= 0 ? vn(d.page, d.second) : 0);
  if (sum <= 0 || !empty(d.page, d.designation)) return {};
  return QStringLiteral(" - ") +
         core::GetSprachText(QStringLiteral("msgZgBezeichnungFehlt")).arg(QLatin1String(d.item), QString::number(d.code)) +
         kCrLf;
}

QString designations() {
  QString report;
  // Rows of the first table: item, first code, amount bases, designation base, how many.
  struct Row {
    const char* item;
    int code;
    int first;
    int second;
    int designation;
    int count;
  };
  // Code grows by 10 per line and the field numbers by 1. The third line of "2.3" (i = 2) thus has
  // code 1160, amounts in fields 31 and 7 and its designation in field 5.
  static constexpr Row kRows[] = {{"2.1", 1100, 25, 1, 0, 3}, {"2.3", 1140, 29, 5, 3, 3}, {"2.5", 1180, 33, 9, 6, 2},
                                  {"2.6", 1200, 35, 11, 8, 2}, {"4.1", 1300, 37, 13, 10, 3}, {"4.4", 1350, 42, 18, 14, 2}};
  // The line number is the outer loop, so the report names the first lines of all items, then the
  // second ones; items with two lines drop out of the third pass.
  for (int i = 0; i < 3; ++i)
    for (const Row& r : kRows)
      if (i < r.count)
        report += designationLine({r.item, r.code + 10 * i, kB, r.first + i, r.second + i, r.designation + i});
  report += designationLine({"4.3", 1340, kB, 41, 17, 13});
  report += designationLine({"10.9", 2090, kC, 7, -1, 0});
  static constexpr const char* kItems13[] = {"13.2", "13.3", "13.4", "13.5"};
  static constexpr const char* kItems12[] = {"12.5", "12.6"};
  // For k = 1 this checks 13.3 (code 3320, amounts 56 and 38, designation 7) and 12.6 (code 3190,
  // amounts 52 and 34, designation 4). The designations of 12.5 and 12.6 run downwards, from field
  // 5 to field 4.
  for (int k = 0; k < 4; ++k) {
    report += designationLine({kItems13[k], 3310 + 10 * k, kC, 55 + k, 37 + k, 6 + k});
    if (k < 2) report += designationLine({kItems12[k], 3180 + 10 * k, kC, 51 + k, 33 + k, 5 - k});
  }
  return report;
}

QString kindOfTaxation() {
  QString report;
  // With all four boxes blank there is no choice to test further, so this line stands alone.
  if ((va(kD, 7) + va(kD, 8) + va(kD, 9) + va(kD, 10)).trimmed().isEmpty()) return line("msgZgBesteuerungsartFehlt");
  if (ticked(10)) {
    if (empty(kD, 13)) report += line("msgZgAnzahlPersonenFehlt");
    if ((va(kD, 27) + va(kD, 28)).isEmpty()) report += line("msgZgMehrheitAktionaereFehlt");
  }
  return report;
}

// Compares whether the accounts may be left out with whether they are filled in. Required accounts
// without a stored state are reported as missing; accounts that are filled in although they may be
// left out get the message of the ticked box. It relies on the main return being loaded already,
// hence the true.
QString divisionalAccounts() {
  const bool leftOut = CheckSeite4(true);
  const bool filled = !core::POD(QStringLiteral("BLA"), kC, 1).trimmed().isEmpty();
  if (!leftOut || !filled) {
    const platform::DbResult<QString> state =
        core::ReadRecForm(QStringLiteral("C"), QStringLiteral("BLA"), QStringLiteral("ZUSTAND"));
    // A failed read counts as no state; ok() is tested first so that the result is used only after
    // a successful read.
    const bool noState = !state.ok() || state->isEmpty();
    return noState && !leftOut ? line("msgZgSpartenrechnungFehlt") : QString();
  }
  if (ticked(7)) return line("msgZgSpartenrechnungBetriebsgesellschaft");
  if (ticked(8)) return line("msgZgSpartenrechnungOptionDba") + line("msgZgSpartenrechnungOptionGrundeigentum");
  if (ticked(9)) return line("msgZgSpartenrechnungOptionCh") + line("msgZgSpartenrechnungOptionDba");
  return {};
}

QString masterData() {
  QString report;
  if (clients::GetGmdName().isEmpty()) report += line("msgZgSitzgemeindeFehlt");
  if (master("NameSt").isEmpty()) report += line("msgZgFirmaFehlt");
  if (master("BeginnGJahr").isEmpty()) report += line("msgZgBeginnGJahrFehlt");
  if (master("EndeGJahr").isEmpty()) report += line("msgZgEndeGJahrFehlt");
  return report;
}

}  // namespace

// The tests run in order and the first that holds decides. Boxes 8 and 9 count only while their
// own two fields are blank; otherwise the amounts decide: 100 in field 45 and 120 in field 46 give
// -20, so the accounts may be left out.
bool CheckSeite4(bool alreadyRead) {
  if (!alreadyRead) readMainReturn();
  if (ticked(7)) return true;
  if (ticked(8) && empty(kD, 11) && empty(kD, 12)) return true;
  if (ticked(9) && empty(kD, 32) && empty(kD, 25)) return true;
  return core::numericValue(core::FNDiff(vnText(kB, 45), vnText(kB, 46))) <= 0;
}

QString CheckPersonalien() {
  QString report;
  const QString registerNr = master("RegisterNr").remove(QLatin1Char('-')).left(10);
  // "12-345" becomes "0000012345" for the check digit. An empty number stays empty instead of
  // turning into ten zeros, and is reported without a check.
  const QString digits = registerNr.isEmpty() ? QString() : registerNr.rightJustified(10, QLatin1Char('0'));
  if (digits.isEmpty() || clients::CheckDigitMod10(digits) != 0) report += line("UngültigePersonenid");
  const QString caseNumber = master("LaufNr");
  if (!clients::StammdatenNummerPruefen(caseNumber)) report += line("msgZgGeschaeftsfallUngueltig");
  if (caseNumber.trimmed().isEmpty()) report += line("msgZgGeschaeftsfallFehlt");
  return report;
}

QString CheckBarcodeData() {
  QString report = CheckPersonalien();
  // Must come before the checks below, which read the main return from the value store. Without
  // Kapital only the personal checks count.
  readMainReturn();
  if (core::gProjekt().Kapital) report += kindOfTaxation() + divisionalAccounts() + masterData() + designations();
  if (report.trimmed().isEmpty()) return {};
  return core::GetSprachText(QStringLiteral("Barcodeunvollständig")) + kCrLf + kCrLf + report;
}

}  // namespace canton::zg
