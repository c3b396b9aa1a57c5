// The Fribourg reader: loads a form's stored values, then fills the business year from the
// master data on both main returns, writes the place-and-date line while a page prints and
// switches the link flags of a new page on. Most flags start when blank; the main return's
// page 3 and the federal list's sheets only when exactly empty, so that a blank stored there
// stays. A form no step names is read by the federal reader.
#include "canton/fr/FrCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

#include <QHash>

#include <functional>

namespace canton::fr {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void readAssociationReturn(ValueArrays& v) {
  PrintPlaceAndDate(v.VA(kD, 6));
  CopyMasterValue("BeginnGJahr", v.VA(kA, 19));
  CopyMasterValue("EndeGJahr", v.VA(kA, 20));
  SwitchOnBlank(v.VD, kA, 0, 1);
  SwitchOnBlank(v.VD, kC, 0, 38);
  SwitchOnBlank(v.VD, kD, 1, 4);
}

void readParticipations(ValueArrays& v) {
  PrintPlaceAndDate(v.VA(kB, 0));
  for (const int i : {0, 3, 6}) SwitchOnBlank(v.VD, kA, i, i);
  SwitchOnBlank(v.VD, kB, 2, 6);
  SwitchOnBlank(v.VD, kB, 98, 98);
}

void readDepreciation(ValueArrays& v) {
  PrintPlaceAndDate(v.VA(kB, 4));
  SwitchOnBlank(v.VD, kA, 0, 1);
  SwitchOnBlank(v.VD, kB, 1, 1);
}

void readCertificateList(ValueArrays& v) {
  PrintPlaceAndDate(v.VA(kA, 7));
  SwitchOnEmpty(v.VD, kA, 0, 0);
  PrintPlaceAndDate(v.VA(kB, 17));
  for (int i = 0; i <= 15; ++i) {
    SwitchOnEmpty(v.VD, kB, i, i);
    SwitchOnEmpty(v.VD, kB, i + 100, i + 100);
  }
}

// A single-page form: the place-and-date line into its text value, then the flags from 0.
std::function<void(ValueArrays&)> singlePage(int placeDate, int lastFlag) {
  return [placeDate, lastFlag](ValueArrays& v) {
    if (placeDate >= 0) PrintPlaceAndDate(v.VA(kA, placeDate));
    SwitchOnBlank(v.VD, kA, 0, lastFlag);
  };
}

const QHash<QString, std::function<void(ValueArrays&)>>& steps() {
  static const QHash<QString, std::function<void(ValueArrays&)>> table = {
      {QStringLiteral("VE"), readAssociationReturn},
      {QStringLiteral("AB"), readParticipations},
      {QStringLiteral("AA"), readDepreciation},
      {QStringLiteral("BL"), readCertificateList},
      {QStringLiteral("HJ"), singlePage(52, 1)},
      {QStringLiteral("ZE"), singlePage(32, 0)},
      {QStringLiteral("IJ"), singlePage(-1, 10)},
      {QStringLiteral("WJ"), singlePage(149, 0)},
  };
  return table;
}

}  // namespace

void FrCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("GX") || code == QLatin1String("VX")) LesenFormHJ();
  else if (code == QLatin1String("G3")) return;
  else if (const auto found = steps().constFind(code); found != steps().constEnd()) (*found)(core::valueStore().pages);
  else core::federalForms().ReadFederalForm(code);
}

void FrCantonLayer::LesenHauptformular() {
  ValueArrays& v = core::valueStore().mainForm;
  CopyMasterValue("BeginnGJahr", v.VA(kA, 22));
  CopyMasterValue("EndeGJahr", v.VA(kA, 23));
  PrintPlaceAndDate(v.VA(kD, 60));
  SwitchOnBlank(v.VD, kA, 0, 1);
  SwitchOnEmpty(v.VD, kC, 1, 28);
  SwitchOnBlank(v.VD, kD, 1, 1);
}

}  // namespace canton::fr
