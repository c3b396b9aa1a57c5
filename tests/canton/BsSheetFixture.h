#pragma once

#include "canton/bs/BsSheet.h"
#include "tests/canton/SheetFixture.h"

// One Basel-Stadt form in memory, with the master data and address of a Basel company.
class BsSheetFixture : public SheetFixture {
 protected:
  BsSheetFixture() {
    master = {{"NameSt", "Rheinbord Apparatebau AG"},
              {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"},
              {"PID", "CHE-111.222.333"},
              {"RegisterNr", "CH-270/3012345-6"}};
    address = {QStringLiteral("Firma"), QStringLiteral("Rheinbord Apparatebau AG"), QStringLiteral("Uferstrasse 40"),
               QStringLiteral("4059 Rheinhalden"), QString()};
    municipality = QStringLiteral("Rheinhalden");
    place = QStringLiteral("Rheinhalden");
  }
};
