#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <initializer_list>

namespace canton_testing {

// The link states the readers of the two Appenzell builds give a new main return, which share
// its layout; Innerrhoden's reader switches the address states of page A on besides.
inline void asReadAusserrhoden(core::ValueArrays& arrays) {
  constexpr int kB = 1;
  constexpr int kC = 2;
  constexpr int kD = 3;
  for (const int i : {46, 47, 49, 52, 53, 150, 151}) arrays.VD(kB, i) = QStringLiteral("1");
  for (int n = 0; n <= 42; n += 2) arrays.VD(kB, n) = QStringLiteral("1");
  for (const int i : {1, 2, 45, 150, 43}) arrays.VD(kC, i) = QStringLiteral("1");
  for (int i = 11; i <= 26; ++i) arrays.VD(kC, i) = QStringLiteral("1");
  for (int i = 0; i <= 9; ++i) arrays.VD(kD, i) = QStringLiteral("1");
  arrays.VD(kB, 152) = QStringLiteral("360");
}

inline void asReadInnerrhoden(core::ValueArrays& arrays) {
  constexpr int kA = 0;
  constexpr int kB = 1;
  constexpr int kC = 2;
  constexpr int kD = 3;
  for (const int i : {0, 1, 37, 100, 130}) arrays.VD(kA, i) = QStringLiteral("1");
  for (const int i : {46, 47, 49, 52, 53, 150, 151}) arrays.VD(kB, i) = QStringLiteral("1");
  for (int n = 0; n <= 42; n += 2) arrays.VD(kB, n) = QStringLiteral("1");
  for (const int i : {1, 2, 45, 150}) arrays.VD(kC, i) = QStringLiteral("1");
  for (int i = 11; i <= 26; ++i)
    if (i != 18) arrays.VD(kC, i) = QStringLiteral("1");
  for (int i = 0; i <= 9; ++i) arrays.VD(kD, i) = QStringLiteral("1");
  arrays.VD(kB, 152) = QStringLiteral("360");
}

}  // namespace canton_testing
