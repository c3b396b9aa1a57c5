/*
 * Gives person tests a fresh, global field collection on top of the return fixture's databases. A
 * test writes fields with set(), calls a procedure that reads or changes them, and reads text back
 * with value(). Fields and return context outlive a single test, so they are reset on both sides
 * of it.
 */
#pragma once

#include "clients/Kunde.h"
#include "clients/TariffChoice.h"
#include "core/Felder.h"
#include "tests/clients/ReturnFixture.h"

namespace testing_support {

// The client-layer fixture with the master-data values of a natural person, all empty, and a
// full year of liability.
class PersonFixture : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    core::resetFelder();
    for (const char* key : {"SteTypID", "VGmdID", "GeschlechtID", "ZivilstandID", "AHVNrSt", "AHVNrEG", "NeueAHVNrST",
                            "NeueAHVNrEG", "KonfStID", "KonfBezSt", "KonfEGID", "KonfBezEG", "SelbstSt", "SelbstEG",
                            "PKSt", "PKEG", "S3aSt", "S3aEG", "KeinePKSt", "KeinePKEG", "GeburtsDSt", "GeburtsDEG",
                            "NameSt", "VornameSt", "NameEG", "Adr2", "Adr3", "BriefAnrede", "Ort", "PLZ",
                            "DatumAnkunft", "Einelternfam", "ZivilstandSeit", "SteuerpflVonSt", "SteuerpflBisSt"})
      core::gFelder().Add(QLatin1String(key), core::Variant());
    clients::returnContext().gFaktorSteuerpflicht = 1;
  }
  // The person state is reset first and the base fixture last, the reverse of SetUp.
  void TearDown() override {
    clients::resetReturnContext();
    clients::resetRechenListen();
    core::resetFelder();
    ReturnFixture::TearDown();
  }
  static void set(const char* key, const core::Variant& value) { core::gFelder().Item(QLatin1String(key)).Wert = value; }
  // A field holding another type, such as Currency or bool, also reads as "", so this suits text
  // fields only.
  static QString value(const char* key) {
    const auto* text = core::gFelder().Item(QLatin1String(key)).Wert.as<QString>();
    return text ? *text : QString();
  }
  static void married(bool yes) { set("ZivilstandID", core::Currency::fromInt(yes ? 9 : 1)); }
};

}  // namespace testing_support
