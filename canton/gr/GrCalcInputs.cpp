/*
 * Connects the Graubünden form routines to the open return. The callbacks look up records, master
 * data and address lines each time they are called, while the municipality values and the year are
 * read once, when the inputs are built. Inputs kept across a change of return would therefore mix
 * old and new data.
 */
#include "canton/gr/GrCalcInputs.h"

#include "canton/common/HandOverRecord.h"
#include "clients/GemeindeField.h"
#include "clients/StammLookups.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/HandOver.h"
#include "core/LetterAddress.h"
#include "core/Projekt.h"

namespace canton::gr {
namespace {

QString addressLine(int line) {
  switch (line) {
    case 0: return core::Adr0();
    case 1: return core::Adr1();
    case 2: return core::Adr2();
    case 3: return core::Adr3();
    default: return core::Adr4();
  }
}

// Master data without the address columns read as an empty address.
template <typename Read>
QString orEmpty(Read read) {
  try {
    return read();
  } catch (const core::Error& error) {
    // Only this error number stands for an empty address; any other goes on to the caller.
    if (error.number() != core::errc::kInvalidArgument) throw;
    return QString();
  }
}

}  // namespace

GrCalcInputs currentCalcInputs() {
  GrCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.setMaster = [](const QString& column, const QString& value) { handover::setMasterValue(column, value); };
  in.address = [](int line) { return orEmpty([line] { return addressLine(line); }); };
  in.street = [] { return orEmpty([] { return core::AdrStrasse(true); }); };
  in.municipality = clients::GetGmdName();
  bool known = false;
  // Relies on in.master being set above. An id that is not a whole number leaves the postcode and
  // tax office empty, while the name is already set.
  const std::int32_t vgmdId = in.master(QStringLiteral("VGmdID")).trimmed().toInt(&known);
  if (known) {
    in.municipalityPostcode = clients::GetVGemeindeField(vgmdId, QStringLiteral("PLZ"));
    in.taxOffice = clients::GetVGemeindeField(vgmdId, QStringLiteral("Anschrift2"));
  }
  in.year = core::gProjekt().Year();
  return in;
}

}  // namespace canton::gr
