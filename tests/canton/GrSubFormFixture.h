#pragma once

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcInputs.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace canton_testing {

using FieldValues = std::vector<std::pair<const char*, const char*>>;

// A Graubünden sub-form in memory (the common page arrays), with the master data, letter
// address and street of a client at 7000 Chur in the return's municipality Chur of postcode
// 7001, the hand-over records of other forms by "<group> <page letter>", tax year 2015 and
// every switch on, as the reader leaves a new form. A fixture of another client replaces the
// client's data.
class GrSubFormFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    master = {{"RegisterNr", "CH-350"}, {"NameSt", "Verein Alpenrose"}, {"VornameSt", ""}, {"PLZ", "7000"},
              {"Ort", "Chur"}, {"IBANNr", ""}, {"PostkontoNr", "70-1234-5"}, {"BankKontoNr", "12.345"},
              {"KontoInhaber", "Verein Alpenrose"}, {"Bank", "GKB"}, {"Filiale", "Chur"},
              {"VerName", "Treuhand Rhein"}, {"VerVorname", "Anna"}, {"VerAdresse", "Quaderstrasse 5"},
              {"VerPLZ", "7001"}, {"VerOrt", "Chur"}, {"VerTel", "081 250 10 10"}, {"VerEmail", "anna@rhein.ch"},
              {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
    address = {"Verein", "Verein Alpenrose", "Loestrasse 3", "7000 Chur", ""};
    street = QStringLiteral("Loestrasse 3");
    municipalityPostcode = QStringLiteral("7001");
    taxOffice = QStringLiteral("Steueramt der Stadt Chur");
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= form.VD.lastIndex(); ++i) form.VD(page, i) = QStringLiteral("1");
  }

  canton::gr::GrCalcInputs inputs() {
    canton::gr::GrCalcInputs in;
    in.item = canton_testing::recordReader(records);
    in.master = canton_testing::masterReader(master);
    in.setMaster = [this](const QString& column, const QString& value) {
      master[column.toStdString()] = value.toStdString();
    };
    in.address = [this](int line) {
      const auto index = static_cast<std::size_t>(line);
      return index < address.size() ? QString::fromUtf8(address[index]) : QString();
    };
    in.street = [this] { return street; };
    in.municipality = QStringLiteral("Chur");
    in.municipalityPostcode = municipalityPostcode;
    in.taxOffice = taxOffice;
    in.year = 2015;
    return in;
  }

  QString& at(const char* code) { return canton::FormFields(form, QString())[code]; }
  void set(const FieldValues& values) {
    for (const auto& [code, text] : values) at(code) = QString::fromUtf8(text);
  }
  void expect(const FieldValues& values) {
    for (const auto& [code, text] : values) EXPECT_EQ(at(code), QString::fromUtf8(text)) << code;
  }
  // A hand-over record of the given items.
  static QString record(const QStringList& items) { return handOverRecord(items); }
  // A record whose item n (from 1) holds the value and every item before it is empty.
  static QString recordWith(int n, const QString& value) {
    QStringList items;
    for (int i = 1; i < n; ++i) items << QString();
    return record(items << value);
  }

  core::ValueArrays form = core::ValueStore().pages;
  std::map<std::string, std::string> master;
  std::vector<const char*> address;  // lines 0 to 4; "" for a line it lacks
  QString street;
  QString municipalityPostcode;
  QString taxOffice;
  QHash<QString, QString> records;
};

}  // namespace canton_testing
