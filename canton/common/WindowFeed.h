#pragma once

// The steps every company window takes around its build's computation: the inputs read as the
// computation takes them, and a computed result shown.
#include "canton/common/WindowNumbers.h"
#include "canton/common/frmBerechnung.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <array>
#include <cstddef>
#include <variant>

namespace canton {

// Each input and each result of the window loses its thousands marks, and the first inputs'
// texts go into `inputs`, as many as it holds. A box without a mark keeps its text untouched
// (setting a box's text lays it out anew, the most of a computation's cost).
template <std::size_t N>
void takeWindowInputs(frmBerechnung& w, std::array<QString, N>& inputs) {
  static_assert(N <= std::tuple_size_v<decltype(w.VN)>, "more inputs than the window has");
  for (std::size_t i = 0; i < N; ++i) {
    if (w.VN[i]->text().contains(QLatin1Char('\''))) w.VN[i]->setText(ohneApostroph(w.VN[i]->text()));
    inputs[i] = w.VN[i]->text();
  }
  for (QLabel* result : w.VR) result->setText(ohneApostroph(result->text()));
}

// The inputs and results as the computation left them.
template <class Ergebnis>
void showWindowNumbers(frmBerechnung& w, const Ergebnis& e) {
  for (std::size_t i = 0; i < e.VN.size(); ++i) w.VN[i]->setText(e.VN[i]);
  for (std::size_t i = 0; i < w.VR.size(); ++i) w.VR[i]->setText(e.VR[i]);
}

// The inputs and results as the computation left them, and the captions of the cantonal and
// the municipal tax lines it wrote.
template <class Ergebnis>
void showWindowResult(frmBerechnung& w, const Ergebnis& e) {
  showWindowNumbers(w, e);
  w.Label1[9]->setText(e.label9);
  w.Label1[10]->setText(e.label10);
}

// A computation of a window without captions of its own: an amount beyond the range named in
// the window's message (false), nothing shown for another canton, else the numbers and the
// rate texts the print-out takes.
template <class Ergebnis, class ZuGross>
bool showComputation(frmBerechnung& w, const std::variant<Ergebnis, ZuGross>& rechnung) {
  if (const auto* zuGross = std::get_if<ZuGross>(&rechnung)) {
    w.BetragZuGrossMelden(w.EingabeName(zuGross->feld));
    return false;
  }
  const Ergebnis& e = std::get<Ergebnis>(rechnung);
  if (!e.berechnet) return true;
  showWindowNumbers(w, e);
  w.mstrSatzGewinn = e.mstrSatzGewinn;
  w.mstrSatzKapital = e.mstrSatzKapital;
  return true;
}

}  // namespace canton
