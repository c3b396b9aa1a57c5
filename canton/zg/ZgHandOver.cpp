// The Zug hand-over writer: the records each form hands to the rest of the return when it is
// saved, and the business year and enterprise number that the main return and the
// associations' return write back into the master data. Codes Zug does not know go to the
// federal writer.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/PageAHandOver.h"
#include "core/FederalForms.h"
#include "core/ValueStore.h"

namespace canton::zg {
namespace {

using namespace handover;

// The business-year dates and the enterprise number into the master data, also when empty.
void writeMasterData(const core::ValueArray& texts, int uidIndex) {
  setMasterValue(QStringLiteral("BeginnGJahr"), texts(kA, 17));
  setMasterValue(QStringLiteral("EndeGJahr"), texts(kA, 18));
  setMasterValue(QStringLiteral("UID"), texts(kA, uidIndex));
}

void associationsRecord() {
  Record a;
  a << vr(kB, 9) << vr(kB, 8) << vr(kC, 3) << va(kA, 10);
  storeRecords({{kA, &a}});
  writeMasterData(core::VA(), 40);
}

}  // namespace

void ZgCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("GH")) {
    writeMasterData(core::GHVA(), 39);
  } else if (formCode == QLatin1String("VJ")) {
    associationsRecord();
  } else if (formCode == QLatin1String("WJ")) {
    UebergabeHauptformular();
  } else if (formCode == QLatin1String("AB")) {
    participationsRecord(kA);
  } else if (formCode == QLatin1String("BL")) {
    VerzeichnisAufstellung();
    Record c;
    c << vn(kC, 25) << vn(kC, 22);
    storeRecords({{kC, &c}});
    participationsRecord(kD);
  } else {
    core::federalForms().WriteFederalForm(formCode);
  }
}

// Five head items, then fourteen for each of the five participation lines: line i is items
// 6 + 14i to 19 + 14i.
void ZgCantonLayer::participationsRecord(int page) {
  Record record;
  record << vr(page, 17) << vn(page, 25) << vn(page, 26) << vr(page, 13) << vr(page, 18);
  for (int i = 0; i <= 4; ++i) {
    record << va(page, i) << va(page, i + 5) << vn(page, i) << vn(page, i + 5) << vn(page, i + 10) << vn(page, i + 15)
           << vn(page, i + 20) << va(page, i + 10) << vn(page, i + 27) << vn(page, i + 32) << vn(page, i + 37)
           << vn(page, i + 42) << vr(page, i + 3) << vr(page, i + 8);
  }
  storeRecords({{page, &record}});
  if (page == kD) BeteiligungenAufstellung();
}

}  // namespace canton::zg
