#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What makes a program one build of the system: the values its start routine sets on Projekt
// and the build's traits that the shared start reads instead of testing a canton code.
namespace canton {

struct BuildIdentity {
  QString NatJur;                          // "J" legal entities, "N" natural persons
  QString Kanton;                          // canton code
  std::optional<std::int16_t> Language;    // a build that fixes the form language sets it
  bool WHEingabe = false;
  bool NoAssistent = false;
  bool PDF417 = false;
  QString BarcodeVer;
  int Year = 0;
  std::int16_t NoOfVideos = 0;
  // Set after the first configuration step, overriding what the year gives.
  bool Zwischen_Jahr = false;
  bool HasZwischTax = false;

  // Traits.
  // The build takes the program folder itself before the configuration step (GE); otherwise
  // the configuration step takes it.
  bool CheckMarkerFilesFirst = true;
  // The return types whose internal name ends in "S" are offered in odd program years only,
  // in the new-return dialog and in the carry-over browser (BS).
  bool ExemptTypesOddYearsOnly = false;
};

}  // namespace canton
