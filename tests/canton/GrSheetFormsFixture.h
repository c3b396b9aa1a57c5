#pragma once

#include "canton/gr/GrSheetForms.h"
#include "tests/canton/GrSubFormFixture.h"

#include <QStringList>

// One Graubünden sub-form page of a company in Chur with no letter address, in an open window,
// beside a property schedule, the messages it shows recorded.
class GrSheetForms : public canton_testing::GrSubFormFixture {
 protected:
  using FieldValues = canton_testing::FieldValues;

  void SetUp() override {
    GrSubFormFixture::SetUp();
    master = {{"RegisterNr", "CH-350.3.012.345-6"}, {"NameSt", "Alpina Holz AG"}, {"PLZ", "7000"},
              {"Ort", "Chur"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
    address.clear();
    street = QStringLiteral("Bahnhofstrasse 8");
    municipalityPostcode.clear();
    taxOffice.clear();
    cx.windowOpen = true;
    cx.property = [this](int line, int cell) {
      return properties.value(line - 1).split(QLatin1Char('\t')).value(cell - 1);
    };
    cx.message = [this](const QString& text) { messages << text; };
  }

  // The form of the code and sheet, as the dispatcher names it.
  void sheet(const char* code, const char* key) {
    cx.formCode = QString::fromLatin1(code);
    cx.sheetKey = QString::fromLatin1(key);
  }

  canton::gr::GrSheetContext cx;
  QStringList properties;
  QStringList messages;
};
