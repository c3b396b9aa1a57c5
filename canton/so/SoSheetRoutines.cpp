// The form routines of the supplementary sheets, the associations' and partnerships' forms
// and the data sheets: each runs on the open sheet's arrays with the globals it reads.
#include "canton/so/SoCantonLayer.h"

#include "canton/so/SoSheets.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/LetterAddress.h"
#include "core/Names.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::so {
namespace {

// Master data without the name or address columns read as an empty text.
QString orEmpty(QString (*read)(bool)) {
  // Only kInvalidArgument becomes an empty text; another core::Error is thrown on, so that a
  // different failure is not mistaken for a missing column.
  try {
    return read(false);
  } catch (const core::Error& error) {
    if (error.number() != core::errc::kInvalidArgument) throw;
    return QString();
  }
}

}  // namespace

// Gathers the globals into one SoSheetInputs and calls the routine on the open pages. The inputs
// are built anew on each call, so a routine sees the group, page and default place as they are at
// that moment.
void SoCantonLayer::runSheet(const char* formCode, const SheetRoutine& routine) {
  SoSheetInputs in;
  // Assigns the base part alone; the members that SoSheetInputs adds are filled one by one below.
  static_cast<SoCalcInputs&>(in) = calcInputs();
  const core::TaxForm& form = core::gTaxForm();
  const core::Projekt& projekt = core::gProjekt();
  in.group = form.DBField;
  in.formCode = QLatin1String(formCode);
  in.place = core::runState().gDefaultPlace;
  in.mainProfit = core::runState().gNetProfit;
  in.mainProfitDBSt = mainProfitDBSt_;
  in.pageB = form.curPage == QLatin1String("B");
  in.inGrid = projekt.FB;
  in.rebuildGrid = [this] { MakeGrids(QString()); };
  in.markPageChanged = [] { core::valueStore().gPageChanged = true; };
  in.nameVorname = [] { return orEmpty(core::NameVorname); };
  in.street = [] { return orEmpty(core::AdrStrasse); };
  in.mainForm = &core::valueStore().mainForm;
  in.verein = projekt.Verein;
  in.kapital = projekt.Kapital;
  in.choices = &core::valueStore().formChoices;
  // The inputs live only until this call returns and SoSheet keeps a reference to them, so a
  // routine must not store either for later.
  routine(core::valueStore().pages, in);
}

void SoCantonLayer::KalkE0() { runSheet("E0", KalkE0On); }
void SoCantonLayer::KalkK1() { runSheet("K1", KalkK1On); }
void SoCantonLayer::KalkE2() { runSheet("E2", KalkE2On); }
void SoCantonLayer::KalkE3() { runSheet("E3", KalkE3On); }
void SoCantonLayer::KalkE4() { runSheet("E4", KalkE4On); }
void SoCantonLayer::KalkE5() { runSheet("E5", KalkE5On); }
void SoCantonLayer::KalkGL() { runSheet("GL", KalkGLOn); }
void SoCantonLayer::KalkSA() { runSheet("SA", KalkSAOn); }
void SoCantonLayer::KalkVJ() {
  runSheet("VJ", [](core::ValueArrays& sheet, const SoSheetInputs& in) {
    // The place is assigned after KalkVJOn has returned, so an exception leaves the old default in
    // force. The routine itself still works with the earlier place in its inputs; the next
    // runSheet picks up the new one.
    core::runState().gDefaultPlace = KalkVJOn(sheet, in);
  });
}
void SoCantonLayer::KalkKK() {
  runSheet("KK", [](core::ValueArrays& sheet, const SoSheetInputs& in) {
    // As for VJ, the default place changes only once the calculation has gone through.
    core::runState().gDefaultPlace = KalkKKOn(sheet, in);
  });
}
void SoCantonLayer::KalkWK() { runSheet("WK", KalkWKOn); }
void SoCantonLayer::KalkBU() { runSheet("BU", KalkBUOn); }
void SoCantonLayer::KalkBK() { runSheet("BK", KalkBKOn); }
void SoCantonLayer::KalkNG() { runSheet("NG", KalkNGOn); }
void SoCantonLayer::KalkHI() { runSheet("HI", KalkHIOn); }
void SoCantonLayer::KalkBC() { runSheet("BC", KalkBCOn); }
void SoCantonLayer::KalkB1() { runSheet("B1", KalkB1On); }
void SoCantonLayer::KalkBV() { runSheet("BV", KalkBVOn); }

}  // namespace canton::so
