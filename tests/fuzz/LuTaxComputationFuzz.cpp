// The Lucerne company and corporations' computations over any hand-over records, master-data
// texts and typed inputs: the records and master data come from the databases, the inputs and
// multipliers from the user and the client database. The input's lines: the main return's
// record and the corporations' form's record (items split at "|"), the real estate and the
// prepayments (split at "|"), the ten typed inputs of the company window, the days, the box,
// the municipality and its three multipliers. Every result is an amount text or empty, or the
// field named (an input or the municipality).
#include "canton/common/FirmenBerechnung.h"
#include "canton/lu/LuFirmenSteuer.h"
#include "canton/lu/LuKorporationSteuer.h"
#include "core/NumericValue.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

using fuzz::amountOrEmpty;

template <std::size_t N>
void check(const std::array<QString, N>& texts) {
  for (const QString& text : texts)
    if (!amountOrEmpty(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Lines input(fuzz::text(data, size));
  const QChar sep(0xFF);
  const QString main = input.take().replace(QLatin1Char('|'), sep);
  const QString kg = input.take().replace(QLatin1Char('|'), sep);
  const QString wertschriften = input.take();
  const QString prepayments = input.take().replace(QLatin1Char('|'), sep);

  canton::lu::LuFirmenEingaben typed;
  for (QString& vn : typed.VN) vn = input.take();
  typed.tage = input.take();
  typed.holding = input.take() == QLatin1String("1");
  typed.kanton = QStringLiteral("LU");
  typed.gemeinde = input.take();
  typed.fussKanton = input.take();
  typed.fussGemeinde = input.take();
  typed.fussKirche = input.take();

  const std::array<QString, 10> read = canton::lu::Kalk_LESEN(main, wertschriften, prepayments);
  const std::array<QString, 10>& own = typed.VN;
  for (const std::array<QString, 10>* vn : {&own, &read}) {
    canton::lu::LuFirmenEingaben ein = typed;
    ein.VN = *vn;
    const canton::lu::LuFirmenRechnung r = canton::lu::Kalk(ein);
    if (const auto* e = std::get_if<canton::lu::LuFirmenErgebnis>(&r)) {
      check(e->VR);
      for (std::size_t i = 0; i < e->VN.size(); ++i)
        if (i != 7 && i != 8 && i != 9 && !amountOrEmpty(e->VN[i])) std::abort();
    } else if (const int feld = std::get<canton::lu::LuBetragZuGross>(r).feld;
               feld != canton::kFeldGemeinde && (feld < 0 || feld > 9)) {
      std::abort();
    }
  }

  canton::lu::LuKorporationEingaben korporation;
  korporation.tage = typed.tage;
  korporation.kanton = typed.kanton;
  korporation.gemeinde = typed.gemeinde;
  korporation.fussKanton = typed.fussKanton;
  korporation.fussGemeinde = typed.fussGemeinde;
  korporation.fussKirche = typed.fussKirche;
  const std::array<QString, 3> typedKg{typed.VN[0], typed.VN[1], typed.VN[2]};
  const std::array<QString, 3> readKg = canton::lu::Kalk_LESEN_Verein(kg);
  for (const std::array<QString, 3>* vn : {&typedKg, &readKg}) {
    korporation.VN = *vn;
    const canton::lu::LuKorporationRechnung r = canton::lu::KalkKorporation(korporation);
    if (const auto* e = std::get_if<canton::lu::LuKorporationErgebnis>(&r)) {
      check(e->VR);
      check(e->VN);
    } else if (const int feld = std::get<canton::lu::LuKorporationZuGross>(r).feld;
               feld != canton::kFeldGemeinde && (feld < 0 || feld > 2)) {
      std::abort();
    }
  }
  return 0;
}
