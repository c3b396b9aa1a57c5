// The Schwyz previous-year takeover: the texts of both returns (the main return's opening
// equity from last year's), the descriptions of the securities and the debts (the debt amounts
// when the window says so), and depreciation with its supplementary sheets. Every other ticked
// group goes to the federal takeover; the date of a successful takeover is stamped at the end.
#include "canton/sz/SzTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/sz/SzCantonLayer.h"
#include "core/Error.h"
#include "core/ValueStore.h"

#include <vector>

namespace canton::sz {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
constexpr std::int16_t kCapitalCompany = 1;

TakeoverForm mainReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("GHS")}, "ABCD", "GH");
  f.clearOldArrays = true;
  takeoverSame(f.copies, 'A', kA, 8, 29);
  takeoverSame(f.copies, 'A', kB, 0, 5);
  takeoverSame(f.copies, 'A', kC, 0, 5);
  f.copies.push_back({{'N', kC, 0}, {'R', kC, 3}});
  takeoverSame(f.copies, 'N', kC, 11, 12);
  // Not the place-and-date line.
  takeoverSame(f.copies, 'A', kD, 0, 16, {15});
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = takeoverForm({QStringLiteral("VJS")}, "ABCD", "VJ");
  f.clearOldArrays = true;
  takeoverSame(f.copies, 'A', kA, 8, 27);
  takeoverSame(f.copies, 'A', kB, 0, 2);
  takeoverSame(f.copies, 'A', kC, 0, 12);
  takeoverSame(f.copies, 'A', kD, 0, 18, {17});
  return f;
}

// The first two text columns of the 20 lines of page A and the first three of the 18 lines of
// page B, with each line's kind; a sheet the old return lacks is stored empty.
TakeoverForm securities() {
  TakeoverForm f = takeoverForm(takeoverSheets("WJ", 0, 3, 1), "AB--", "WJ", TakeoverRead::WhenCaptured);
  for (int k = 0; k <= 19; ++k) takeoverSame(f.copies, 'A', kA, 3 * k, 3 * k + 1);
  takeoverSame(f.copies, 'A', kA, 60, 79);
  for (int k = 0; k <= 17; ++k) takeoverSame(f.copies, 'A', kB, 4 * k, 4 * k + 2);
  takeoverSame(f.copies, 'A', kB, 72, 89);
  return f;
}

// The creditors' texts without every fifth field of page A from A006 and the amounts' columns
// of page B; the amounts only with "Schuldbetrag übernehmen".
TakeoverForm debts() {
  TakeoverForm f = takeoverForm(takeoverSheets("SJ", 0, 3, 1), "AB--", "SJ", TakeoverRead::WhenCaptured);
  takeoverSame(f.copies, 'A', kA, 2, 51, {6, 11, 16, 21, 26, 31, 36, 41, 46, 51});
  takeoverSame(f.copies, 'A', kB, 0, 37, {2, 5, 8, 11, 14});
  for (int i = 0; i <= 18; i += 2) f.debtCopies.push_back({{'N', kA, i}, {'N', kA, i}});
  for (int i = 0; i <= 8; i += 2) f.debtCopies.push_back({{'N', kB, i}, {'N', kB, i}});
  return f;
}

struct DepreciationSheet {
  const char* group;
  const char* formCode;
  const char* pages;
};

constexpr DepreciationSheet kDepreciationSheets[] = {
    {"AAA", "AA", "AB--"}, {"AK1", "AK", "A---"}, {"AK2", "AK", "A---"}, {"AK3", "AK", "A---"}};

// Page B of AA: the loss table moves up by one year, its newest year from last year's results.
void lossTable(core::TakeoverServices& services, core::ValueArrays& fresh, std::int32_t oldReturnId) {
  core::ValueArrays& old = services.oldArrays();
  fresh.VN(kB, 0) = old.VN(kB, 1);
  fresh.VN(kB, 2) = old.VN(kB, 3);
  for (int k = 0; k <= 5; ++k) {
    fresh.VN(kB, 2 * k + 4) = old.VN(kB, 2 * k + 6);
    fresh.VN(kB, 2 * k + 5) = old.VN(kB, 2 * k + 7);
    fresh.VD(kB, k + 1) = old.VD(kB, k + 1);
  }
  if (services.gJurTyp() == kCapitalCompany) {
    services.LesenDBAlt(QStringLiteral("GHS"), QStringLiteral("ABCD"), oldReturnId);
    fresh.VN(kB, 16) = old.VR(kB, 2);
    fresh.VN(kB, 17) = old.VR(kB, 7);
  } else {
    services.LesenDBAlt(QStringLiteral("VJS"), QStringLiteral("ABCD"), oldReturnId);
    fresh.VN(kB, 16) = old.VR(kB, 8);
    fresh.VN(kB, 17) = old.VR(kB, 9);
  }
  // The newest year's first column no longer follows the second.
  if (fresh.VN(kB, 16) != fresh.VN(kB, 17)) fresh.VD(kB, 7) = QStringLiteral("0");
}

}  // namespace

void UebernahmeFormAA(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId) {
  try {
    for (const DepreciationSheet& sheet : kDepreciationSheets) {
      const QString group = QLatin1String(sheet.group);
      const QString pages = QLatin1String(sheet.pages);
      core::ValueArrays& fresh = core::valueStore().pages;
      fresh.clear();
      if (services.Form_Erfasst(group, pages, oldReturnId)) {
        services.LesenDBAlt(group, pages, oldReturnId);
        core::ValueArrays& old = services.oldArrays();
        copyRange(fresh.VA, old.VA, kA, 2, 25);
        for (int h = 0; h <= 5; ++h) {
          fresh.VN(kA, h) = old.VR(kA, h + 6);
          fresh.VN(kA, h + 30) = old.VR(kA, h + 18);
        }
        if (group == QLatin1String("AAA")) lossTable(services, fresh, oldReturnId);
      }
      saveTakeoverSheet(services, group, QLatin1String(sheet.formCode), pages, newReturnId);
    }
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("AA"));
  }
}

std::span<const TakeoverRow> szTakeoverTable() {
  static const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("WJ0"), {securities()}},
      {QStringLiteral("SJ0"), {debts()}},
      {QStringLiteral("AAA"),
       {},
       [](std::int32_t oldId, std::int32_t newId) { UebernahmeFormAA(core::takeoverServices(), oldId, newId); }},
  };
  return table;
}

bool SzCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return TakeoverWalk(core::takeoverServices(), szTakeoverTable(), oldReturnId, newReturnId, true).run();
}

}  // namespace canton::sz
