#pragma once

#include "canton/sh/ShSheets.h"
#include "tests/canton/SheetFixture.h"

// One Schaffhausen form in memory, with the master data and address of a Schaffhausen company.
class ShSheetFixture : public SheetFixture {
 protected:
  ShSheetFixture() {
    master = {{"NameSt", "Munotblick Feinmechanik AG"},
              {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"},
              {"PID", "CHE-222.333.444"}};
    address = {QStringLiteral("Firma"), QStringLiteral("Munotblick Feinmechanik AG"), QStringLiteral("Rheinquai 7"),
               QStringLiteral("8200 Schaffhausen"), QString()};
    municipality = QStringLiteral("Schaffhausen");
    place = QStringLiteral("Schaffhausen");
  }
};
