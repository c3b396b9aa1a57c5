// The real-estate list (HJ) and the sheets of the gain on the sale of a property (HV).
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrSheetForms.h"
#include "core/Dates.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kProperties = 10;

// A property has 11 VA cells, starting at VA 3, so property 2 has its canton in VA 25. Trimming
// keeps padding from spoiling the comparisons with GR and AU.
QString cantonOf(FormFields& f, int property) { return f.at(kA, 'A', 11 * property + 3).trimmed(); }

void realEstateList(FormFields& f, const GrCalcInputs& in, const GrSheetContext& cx) {
  core::ValueArrays& a = f.arrays();
  KopfdatenSetzen(a.VA, in, 0, kA, -1, 113);
  f["AVR000"] = core::FN_Obj_Add(a.VN.row(kA), 0, 18, 2, false);
  f["AVR001"] = core::FN_Obj_Add(a.VN.row(kA), 1, 19, 2, false);
  KopfdatenSetzen(a.VA, in, 0, kB, -1, 3);
  auto b = [&f](int index) -> QString& { return f.at(kB, 'N', index); };
  // Five cells a property: 12000 less 2000, 1000 and 500 leaves 8500 in the fifth. This loop has
  // to finish before the totals below, which add up those fifth cells.
  for (int i = 0; i < kProperties; ++i)
    b(5 * i + 4) = core::FNDiff(b(5 * i), core::FnAdd({b(5 * i + 1), b(5 * i + 2), b(5 * i + 3)}));
  const auto results = [&a] { return core::FN_Obj_Add(a.VN.row(kB), 4, 49, 5, false); };
  // Switched on, the field is emptied when the project is not a corporation; switched off, it
  // keeps its entry. The two fields for a cooperative below follow the same rule.
  if (f.flag("BVD003")) f["BVN052"] = cx.corporation ? results() : QString();
  if (f.flag("BVD001")) {
    QStringList inGrisons;
    for (int i = 0; i < kProperties; ++i)
      if (cantonOf(f, i) == QLatin1String("GR")) inGrisons << b(5 * i + 4);
    f["BVN050"] = cx.cooperation ? core::FnAdd(inGrisons) : QString();
  }
  // Starts from the total and takes off the AU and GR properties, so a blank canton stays in. With
  // 5000 in GR, 3000 in ZH and 1000 in AU, BVN050 is 5000 and BVN051 is 3000; the AU amount is in
  // neither.
  if (f.flag("BVD002")) {
    QString others;
    if (cx.cooperation) {
      others = results();
      for (int i = 0; i < kProperties; ++i) {
        const QString canton = cantonOf(f, i);
        if (canton == QLatin1String("AU") || canton == QLatin1String("GR")) others = core::FNDiff(others, b(5 * i + 4));
      }
    }
    f["BVN051"] = others;
  }
}

// The property's cells that a sheet shows: the field of the sheet and the schedule's cell.
struct PropertyCell {
  const char* field;
  int cell;
};
// The cell numbers belong to the property's schedule, and cx.property is asked for them with the
// property number counted from 1.
constexpr PropertyCell kPropertyCells[] = {{"AVA004", 7}, {"AVA005", 11}, {"AVA006", 5},
                                           {"AVA007", 4}, {"AVA008", 3},  {"AVA014", 2}};

void saleOfProperty(FormFields& f, const GrCalcInputs& in, const GrSheetContext& cx) {
  KopfdatenSetzen(f.arrays().VA, in, 0, kA, -1, 13);
  // A reference into the form, so the check on the next line changes the field itself. Whether the
  // property counts as sold is decided after that, on the checked date.
  QString& saleDate = f["AVA012"];
  saleDate = core::Is_Datum(saleDate, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"), 0);
  const bool sold = !f.blank("AVA012");
  if (f.flag("AVD001")) {
    const int n = sheetNumber(cx.sheetKey);
    f["AVA003"] = QString::number(n + 1);
    // Without a sale date the fields are emptied instead of keeping old text. AVA005 is filled
    // here too, so the test for 00 below has to come after this step.
    for (const PropertyCell& at : kPropertyCells) f[at.field] = sold ? cx.property(n + 1, at.cell) : QString();
  }
  f["AVN003"] = core::FNDiff(core::FnAdd({f["AVN000"], f["AVN001"]}), f["AVN002"]);
  f["AVN006"] = core::FnAdd({f["AVN004"], f["AVN005"]});
  const bool keptInBusiness = f["AVA005"].trimmed() == QLatin1String("00");
  // One of the two result fields is filled and the other emptied. With AVN003 = 850, AVN004 = 500
  // and AVN005 = 100, the code 00 gives AVN008 = 850 - 600 = 250; any other code gives AVN007 =
  // 850 - 500 = 350.
  if (f.flag("AVD002")) {
    f[keptInBusiness ? "AVN007" : "AVN008"].clear();
    f[keptInBusiness ? "AVN008" : "AVN007"] = core::FNDiff(f["AVN003"], f[keptInBusiness ? "AVN006" : "AVN004"]);
  }
  // A sale with neither option marked gets the second one, and the 2 percent deduction below
  // depends on that tick, so the default has to be set first.
  if (sold && f.blank("AVA009") && f.blank("AVA010")) f["AVA010"] = QStringLiteral("ü");
  if (f.flag("AVD003"))
    f["AVN009"] = f.ticked("AVA010") ? core::FN_Prozent_Von(f["AVN003"], QStringLiteral("2"), 9, 0) : QString();
  // Continues in the field chosen above: 2 percent of 850 is 17, which leaves 233 in AVN011 for
  // the code 00 and 333 in AVN010 otherwise.
  if (f.flag("AVD004")) {
    f[keptInBusiness ? "AVN010" : "AVN011"].clear();
    f[keptInBusiness ? "AVN011" : "AVN010"] = core::FNDiff(f[keptInBusiness ? "AVN008" : "AVN007"], f["AVN009"]);
  }
}

}  // namespace

void KalkHJOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { realEstateList(f, in, cx); });
}

void KalkHVOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { saleOfProperty(f, in, cx); });
}

void GrCantonLayer::KalkHJ() { KalkHJOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext()); }
void GrCantonLayer::KalkHV() { KalkHVOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext()); }

}  // namespace canton::gr
