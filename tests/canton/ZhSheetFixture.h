/*
 * Gives the tests of Zurich forms a complete set of master data before their first form is opened.
 * The constructor fills the members inherited from the sheet fixture, so a test can still replace
 * single entries before it runs a routine.
 */
#pragma once

#include "canton/common/Sheet.h"
#include "tests/canton/SheetFixture.h"

// One Zurich form in memory, with the master data and address of a Zurich company.
class ZhSheetFixture : public SheetFixture {
 protected:
  ZhSheetFixture() {
    // The business year is the calendar year 2014. The representative is a firm, so its first name
    // is there but empty.
    master = {{"NameSt", "Seeweid Maschinenbau AG"},
              {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"},
              {"UID", "CHE-123.456.789"},
              {"RegisterNr", "CH-020.3.012.345-6"},
              {"VerName", "Treuhand Limmat AG"},
              {"VerVorname", ""},
              {"VerAdresse", "Bahnhofstrasse 10"},
              {"VerPLZ", "8001"},
              {"VerOrt", "Zürich"},
              {"VerTel", "044 111 22 33"}};
    // The fifth address line stays empty.
    address = {QStringLiteral("Firma"), QStringLiteral("Seeweid Maschinenbau AG"), QStringLiteral("Seestrasse 12"),
               QStringLiteral("8810 Horgen"), QString()};
    municipality = QStringLiteral("Horgen");
    place = QStringLiteral("Horgen");
  }
};
