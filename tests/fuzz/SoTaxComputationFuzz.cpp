// The Solothurn company computation over any hand-over record and any typed inputs: the
// record comes from the form-data database, the inputs and multipliers from the user and the
// client database. The input's first line is the record (items split at "|"), the next seven
// lines the typed inputs, then the days, the box, the municipality and its two multipliers.
// Every result is an amount text or empty, or the field named (an input or the municipality).
#include "canton/common/FirmenBerechnung.h"
#include "canton/so/SoFirmenSteuer.h"
#include "core/NumericValue.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

using fuzz::amountOrEmpty;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Lines input(fuzz::text(data, size));
  const QString record = input.record();

  canton::so::SoFirmenEingaben typed;
  for (QString& vn : typed.VN) vn = input.take();
  typed.tage = input.take();
  typed.statusGesellschaft = input.take() == QLatin1String("1");
  typed.kanton = QStringLiteral("SO");
  typed.gemeinde = input.take();
  typed.steuerfussOrdentlich = input.take();
  typed.steuerfussHolding = input.take();

  const std::array<QString, 7> read = canton::so::Kalk_LESEN(record);
  const std::array<QString, 7>& own = typed.VN;
  for (const std::array<QString, 7>* vn : {&own, &read}) {
    canton::so::SoFirmenEingaben ein = typed;
    ein.VN = *vn;
    const canton::so::SoFirmenRechnung r = canton::so::Kalk(ein);
    if (const auto* e = std::get_if<canton::so::SoFirmenErgebnis>(&r)) {
      for (const QString& text : e->VR)
        if (!amountOrEmpty(text)) std::abort();
      for (const QString& text : e->VN)
        if (!amountOrEmpty(text)) std::abort();
    } else if (const int feld = std::get<canton::so::SoBetragZuGross>(r).feld;
               feld != canton::kFeldGemeinde && (feld < 0 || feld > 6)) {
      std::abort();
    }
  }
  return 0;
}
