// The Basel-Stadt company computation over any hand-over records and any typed inputs: the
// records come from the form-data database, the inputs from the user. The input's first three
// lines are the records of the main return, the participations sheet and the real-estate sheet
// (fields split at "|"), the next nine lines the typed inputs, then the days, the year and the
// holding box. Every result is an amount text or empty, or the input named.
#include "canton/bs/BsFirmenSteuer.h"
#include "core/NumericValue.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

using fuzz::amountOrEmpty;

void check(const canton::bs::BsFirmenEingaben& ein, bool holding) {
  const canton::bs::BsFirmenRechnung r = canton::bs::Kalk_Kap(ein, canton::bs::SatzKapital(holding));
  if (const auto* e = std::get_if<canton::bs::BsFirmenErgebnis>(&r)) {
    for (const QString& text : e->VR)
      if (!amountOrEmpty(text)) std::abort();
    for (const QString& text : e->VN)
      if (!amountOrEmpty(text)) std::abort();
    if (!amountOrEmpty(e->mstrSatzGewinn) || !amountOrEmpty(e->mstrSatzKapital)) std::abort();
  } else if (const int feld = std::get<canton::bs::BsBetragZuGross>(r).feld; feld < 0 || feld >= 9) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Lines input(fuzz::text(data, size));
  const QString ghs = input.record();
  const QString aba = input.record();
  const QString hja = input.record();

  canton::bs::BsFirmenEingaben typed;
  for (QString& vn : typed.VN) vn = input.take();
  typed.tage = input.take();
  typed.jahr = input.take().toInt();
  const bool holding = input.take() == QLatin1String("1");
  check(typed, holding);

  for (const bool kapital : {true, false}) {
    canton::bs::BsFirmenEingaben read = typed;
    const auto gelesen = canton::bs::Kalk_LESEN(ghs, aba, hja, kapital);
    for (std::size_t i = 0; i < gelesen.size(); ++i)
      if (gelesen[i]) read.VN[i] = *gelesen[i];
    check(read, holding);
  }
  return 0;
}
