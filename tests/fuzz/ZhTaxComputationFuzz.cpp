// The Zurich company computation over any hand-over record and any stored or typed inputs: the
// main return's record and the advance payments come from the databases, the inputs from the
// user. The input's first two lines are the main return's record and the master-data text of
// the advance payments (fields split at "|"), the next nine lines the typed inputs, then the
// days, the holding box and the three multipliers. Every result is an amount text or empty,
// or the input named.
#include "canton/common/FirmenBerechnung.h"
#include "canton/zh/ZhFirmenSteuer.h"
#include "core/NumericValue.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

using fuzz::amountOrEmpty;

void check(const canton::zh::ZhFirmenEingaben& ein) {
  const canton::zh::ZhFirmenRechnung r = canton::zh::Kalk(ein);
  if (const auto* e = std::get_if<canton::zh::ZhFirmenErgebnis>(&r)) {
    if (!e->berechnet) std::abort();
    for (const QString& text : e->VR)
      if (!amountOrEmpty(text)) std::abort();
    for (const std::size_t i : {0, 1, 2, 6, 7, 8})
      if (!amountOrEmpty(e->VN[i]) && e->VN[i] != QString(ein.VN[i]).remove(QLatin1Char('\''))) std::abort();
    if (!amountOrEmpty(e->mstrSatzGewinn) || !amountOrEmpty(e->mstrSatzKapital)) std::abort();
  } else if (const int feld = std::get<canton::zh::ZhBetragZuGross>(r).feld;
             feld != canton::kFeldGemeinde && (feld < 0 || feld >= static_cast<int>(canton::zh::kZhEingaben))) {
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
  const QString werte = input.record();

  canton::zh::ZhFirmenEingaben typed;
  for (QString& vn : typed.VN) vn = input.take();
  typed.tage = input.take();
  typed.holding = input.take() == QLatin1String("1");
  typed.kanton = QStringLiteral("ZH");
  typed.gemeinde = QStringLiteral("Seeweid");
  typed.fussKanton = input.take();
  typed.fussGemeinde = input.take();
  typed.fussKirche = input.take();
  check(typed);

  canton::zh::ZhFirmenEingaben read = typed;
  read.VN = canton::zh::Kalk_LESEN(ghs, werte);
  check(read);
  const QString stored = canton::zh::Vorauszahlungen(read.VN[8], read.VN[7]);
  if (stored.count(QChar(0xFF)) < 2) std::abort();
  return 0;
}
