/*
 * Refreshes the general fields of page A on every call, then rewrites the contact fields only
 * while their flag is set; otherwise these keep their entries.
 */
#include "canton/ti/TiMasterData.h"

namespace canton::ti {
namespace {

constexpr int kA = 0;

}  // namespace

void FillMasterDataBlock(core::ValueArrays& a, const std::function<QString(const QString&)>& read,
                         const std::function<QString(int)>& address, const QString& municipality) {
  auto master = [&read](const char* column) { return read(QLatin1String(column)); };
  a.VA(kA, 12) = municipality;
  a.VA(kA, 10) = master("RegisterNr");
  for (int line = 0; line <= 4; ++line) a.VA(kA, line) = address(line);
  a.VA(kA, 26) = master("BeginnGJahr");
  a.VA(kA, 27) = master("EndeGJahr");
  a.VA(kA, 36) = master("UID");
  if (a.VD(kA, 1) != QLatin1String("1")) return;
  // The name alone decides: when it is blank, the other representative columns are ignored, so the
  // two sources are never mixed.
  if (!master("VerName").trimmed().isEmpty()) {
    a.VA(kA, 28) = master("VerName");
    a.VA(kA, 32) = master("VerVorname");
    a.VA(kA, 29) = master("VerAdresse");
    a.VA(kA, 30) = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
    a.VA(kA, 33) = master("VerTel");
    a.VA(kA, 35) = master("VerEmail");
  } else {
    a.VA(kA, 28) = master("Zustandig");
    // Cleared so that a representative's first name from an earlier run does not stay beside the
    // company's contact.
    a.VA(kA, 32) = QString();
    a.VA(kA, 29) = master("Strasse");
    a.VA(kA, 30) = master("PLZ") + QLatin1Char(' ') + master("Ort");
    a.VA(kA, 33) = master("TelGSt");
    a.VA(kA, 35) = master("EmailSt");
  }
}

}  // namespace canton::ti
