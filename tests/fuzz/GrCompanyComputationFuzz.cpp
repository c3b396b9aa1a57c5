// The Graubünden company computation over any hand-over record and any typed inputs: the
// record comes from the form-data database, the inputs from the user. The input's first
// line is the record (items split at "|"), the next eight lines the typed inputs, then the
// days and the two boxes. Every result is an amount text or empty, or the field named.
#include "canton/gr/GrFirmenSteuer.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

using fuzz::amountOrEmpty;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::gProjekt().setYear(2015);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Lines input(fuzz::text(data, size));
  const QString record = input.record();

  const canton::gr::GelesenEingaben read = canton::gr::Kalk_LESEN(record);
  canton::gr::FirmenEingaben typed;
  for (QString& vn : typed.VN) vn = input.take();
  typed.tage = input.take();
  typed.holding = input.take() == QLatin1String("1");
  typed.domizil = input.take() == QLatin1String("1");

  for (const canton::gr::FirmenEingaben* in : {&typed}) {
    for (const std::array<QString, 8>* vn : {&in->VN, &read.VN}) {
      canton::gr::FirmenEingaben ein = *in;
      ein.VN = *vn;
      const canton::gr::FirmenRechnung r = canton::gr::Kalk(ein);
      if (const auto* e = std::get_if<canton::gr::FirmenErgebnis>(&r)) {
        for (const QString& text : e->VR)
          if (!amountOrEmpty(text)) std::abort();
        for (const QString& text : e->VN)
          if (!amountOrEmpty(text)) std::abort();
      } else if (const int feld = std::get<canton::gr::BetragZuGross>(r).feld; feld < 0 || feld > 7) {
        std::abort();
      }
    }
  }
  const canton::ErtragTabelle steps = canton::gr::Ertrag_LESEN();
  fuzz::answer([&] { (void)canton::gr::Steuersatz_Gewinn(core::numericValue(typed.VN[6]), steps); });
  return 0;
}
