#pragma once

// The inputs and results of a company computation as the window hands them over.
#include <QString>

#include <variant>

#include <gtest/gtest.h>

namespace canton_testing {

// The return's canton and municipality and the window's German tax captions, set on whichever
// of them the build's inputs have.
template <class Eingaben>
void placeAndCaptions(Eingaben& ein, const char* kanton, const char* gemeinde) {
  ein.kanton = QLatin1String(kanton);
  ein.gemeinde = QString::fromUtf8(gemeinde);
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  ein.textGemeindesteuer = QStringLiteral("Gemeindesteuer");
  if constexpr (requires { ein.textKirchensteuer; }) ein.textKirchensteuer = QStringLiteral("Kirchensteuer");
  if constexpr (requires { ein.textEinfacheStaatssteuer; })
    ein.textEinfacheStaatssteuer = QStringLiteral("Einfache Staatssteuer");
}

// The result of a computation that succeeds; a refused one (an amount too large) fails the
// test and gives an empty result.
template <class Ergebnis, class Rechnung>
Ergebnis computedResult(const Rechnung& rechnung) {
  const Ergebnis* e = std::get_if<Ergebnis>(&rechnung);
  if (e == nullptr) {
    ADD_FAILURE() << "an amount too large";
    return {};
  }
  return *e;
}

}  // namespace canton_testing
