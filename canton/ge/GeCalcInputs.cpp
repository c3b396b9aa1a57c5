#include "canton/ge/GeCalcInputs.h"

#include "canton/ge/GeMultiplier.h"
#include "clients/StammLookups.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LetterAddress.h"
#include "core/Projekt.h"

namespace canton::ge {
namespace {

// The 8th column of the return's municipality record.
QString municipalityNumber() {
  const core::Felder& set = core::gGemeindeFelder();
  if (set.Count() < 8) return {};
  const QString* text = set.Item(8).Wert.as<QString>();
  return text ? text->trimmed() : QString();
}

QString addressLine(int line) {
  switch (line) {
    case 0: return core::Adr0();
    case 1: return core::Adr1();
    case 2: return core::Adr2();
    case 3: return core::Adr3();
    default: return core::Adr4();
  }
}

}  // namespace

GeCalcInputs currentCalcInputs() {
  GeCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.address = [](int line) {
    // Master data without an address column read as an empty address.
    try {
      return addressLine(line);
    } catch (const core::Error& error) {
      if (error.number() != core::errc::kInvalidArgument) throw;
      return QString();
    }
  };
  in.bfsNumber = municipalityNumber();
  in.municipality = clients::GetGmdName();
  in.multiplier = [](const QString& bfsNumber) { return GemeindeSteuerfuss(bfsNumber, 19, QString()); };
  in.year = core::gProjekt().Year();
  in.kapital = core::gProjekt().Kapital;
  in.verein = core::gProjekt().Verein;
  in.internal = core::runState().gInternalMode;
  return in;
}

}  // namespace canton::ge
