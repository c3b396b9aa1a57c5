#pragma once

#include "canton/zh/ZhTaxSheets.h"
#include "core/Globals.h"
#include "tests/canton/SheetFixture.h"

// One Zurich form of the association, allocation, tax-credit and domicile routines in memory,
// with the master data and address of a Zurich company and its representative.
class ZhTaxSheetsFixture : public SheetFixture {
 protected:
  ZhTaxSheetsFixture() {
    master = {{"NameSt", "Glattwerk Präzision AG"},
              {"Strasse", "Glattstrasse 7"},
              {"PLZ", "8152"},
              {"Ort", "Glattbrugg"},
              {"UID", "CHE-222.333.444"},
              {"RegisterNr", "CH-020.3.045.678-9"},
              {"VerName", "Treuhand Limmat AG"},
              {"VerVorname", "Urs"},
              {"VerAdresse", "Bahnhofstrasse 10"},
              {"VerPLZ", "8001"},
              {"VerOrt", "Zürich"},
              {"VerTel", "044 111 22 33"},
              {"VerEmail", "urs@limmat.example"}};
    address = {QStringLiteral("Firma"), QStringLiteral("Glattwerk Präzision AG"), QStringLiteral("Glattstrasse 7"),
               QStringLiteral("8152 Glattbrugg"), QString()};
    municipality = QStringLiteral("Opfikon");
    place = QStringLiteral("Glattbrugg");
  }

  void SetUp() override {
    SheetFixture::SetUp();
    core::runState().gDefaultPlace = place;
    core::runState().gDefaultDate = QStringLiteral("30.06.2015");
  }
};
