// The Neuchâtel company computation over any hand-over record and any typed inputs: the record
// comes from the form-data database, the inputs from the user. The input's first line is the
// record (items split at "|"), the next seven lines the typed inputs, then the days, the two
// boxes and the program year. Every result is an amount text or empty, or an input named.
#include "canton/ne/NeFirmenBerechnung.h"
#include "canton/ne/NeFirmenSteuer.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Lines input(fuzz::text(data, size));
  const QString record = input.record();

  canton::ne::NeFirmenEingaben typed;
  for (QString& vn : typed.VN) vn = input.take();
  typed.tage = input.take();
  typed.holding = input.take() == QLatin1String("1");
  typed.domizil = input.take() == QLatin1String("1");
  typed.jahr = static_cast<std::int16_t>(input.take().toShort());
  typed.kanton = QStringLiteral("NE");

  const std::array<QString, 7> read = canton::ne::NeKalkLesen(record);
  const std::array<QString, 7>& own = typed.VN;
  for (const std::array<QString, 7>* vn : {&own, &read}) {
    canton::ne::NeFirmenEingaben ein = typed;
    ein.VN = *vn;
    const canton::ne::NeFirmenRechnung r = canton::ne::Kalk(ein);
    if (const auto* e = std::get_if<canton::ne::NeFirmenErgebnis>(&r)) {
      for (const QString& text : e->VR)
        if (!fuzz::amountOrEmpty(text)) std::abort();
      for (const QString& text : e->VN)
        if (!fuzz::amountOrEmpty(text)) std::abort();
    } else if (const int feld = std::get<canton::ne::NeBetragZuGross>(r).feld; feld < 0 || feld > 6) {
      std::abort();
    }
  }
  return 0;
}
