// The Fribourg hand-over writer: the records the depreciation sheets, the participations, the
// intercantonal allocation and the associations' return hand to the main returns and the
// computation windows when they are saved, and the business year the two main returns write
// back into the master data. The property return hands nothing over; the other codes go to
// the federal writer.
#include "canton/fr/FrCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"

namespace canton::fr {
namespace {

using namespace handover;

// The business-year dates into the master data, also when empty.
void writeBusinessYear(const core::ValueArray& texts, int first) {
  setMasterValue(QStringLiteral("BeginnGJahr"), texts(kA, first));
  setMasterValue(QStringLiteral("EndeGJahr"), texts(kA, first + 1));
}

void associationReturn() {
  writeBusinessYear(core::VA(), 19);
  Record a;
  a << (core::isBlank(vn(kC, 68)) ? vr(kC, 4) : vn(kC, 69)) << vr(kC, 5) << vr(kD, 7) << vr(kD, 5) << vr(kC, 4);
  storeRecords({{kA, &a}});
}

void depreciation() {
  Record a;
  a << core::FnAdd({vnSum(kA, 3, 39, 6), vnSum(kB, 3, 39, 6)}) << core::FnAdd({vrSum(kA, 2, 20, 3), vrSum(kB, 2, 20, 3)})
    << vnSum(kA, 51, 59) << vnSum(kA, 69, 77);
  storeRecords({{kA, &a}});
}

void participations() {
  Record b;
  b << vr(kB, 3).trimmed();
  storeRecords({{kB, &b}});
}

// The columns whose canton is Fribourg give the first two items as plain numbers.
void allocation() {
  core::Currency share;
  core::Currency base;
  for (int i = 0; i < 5; ++i) {
    if (va(kA, 2 * i + 5).trimmed().toUpper() != QLatin1String("FR")) continue;
    share = share + amount(vr(kA, 7 * i + 1));
    base = base + amount(vn(kA, 24 * i + 23));
  }
  Record a;
  a << share.toString() << base.toString() << vn(kA, 120) << va(kA, 16) << vrSum(kA, 0, 28, 7) << vrSum(kA, 2, 30, 7)
    << vnSum(kA, 7, 103, 24) << vnSum(kA, 8, 104, 24) << vnSum(kA, 21, 117, 24) << vnSum(kA, 16, 112, 24);
  storeRecords({{kA, &a}});
}

}  // namespace

void FrCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("GH")) writeBusinessYear(core::GHVA(), 22);
  else if (formCode == QLatin1String("AA")) depreciation();
  else if (formCode == QLatin1String("AB")) participations();
  else if (formCode == QLatin1String("HJ")) return;
  else if (formCode == QLatin1String("IJ")) allocation();
  else if (formCode == QLatin1String("VE")) associationReturn();
  else core::federalForms().WriteFederalForm(formCode);
}

}  // namespace canton::fr
