// The data sheet BC for the tax administration: the client and the representative, and the
// key figures of the main return computed afresh.
#include "canton/zg/ZgSheets.h"

#include "canton/common/FormFields.h"

namespace canton::zg {

void KalkBCOn(core::ValueArrays& form, const ZgCalcInputs& in) {
  in.refreshMainReturn();
  LesenDatenblatt(form);
  FormFields f(form, QStringLiteral("BCABC"));
  auto master = [&in](const char* column) { return in.master(QLatin1String(column)); };
  f["AVA000"] = master("LaufNr");
  f["AVA001"] = master("RegisterNr");
  f["AVA002"] = in.nameLine();
  f["AVA003"] = master("Strasse");
  f["AVA004"] = master("PLZ") + QLatin1Char(' ') + master("Ort");
  if (f.flag("AVD001")) {
    f["AVA010"] = master("VerVorname");
    f["AVA005"] = master("VerName");
    f["AVA006"] = master("VerAdresse");
    f["AVA007"] = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
  }
  FormFields gh(*in.mainForm, QStringLiteral("GHSGH"));
  f["AVR000"] = gh["BVN048"];
  f["AVR002"] = gh["BVR006"];
  f["AVR001"] = gh["CVR007"];
  f["AVR004"] = gh["BVN047"];
  f["AVR003"] = gh["BVN023"];
}

}  // namespace canton::zg
