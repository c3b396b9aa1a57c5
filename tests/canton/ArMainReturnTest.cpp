// The Appenzell Ausserrhoden main return and sheets headless on their arrays: the master data
// of page A, the IBAN grouped only when valid, the founding date and the record; the benefits
// and depreciation sheets (the loss table, page B and page C are checked over the table of
// builds).
#include "canton/ar/ArMainReturn.h"

#include "AppenzellReturnStates.h"
#include "SheetInputsFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class ArMainReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"RegisterNr", "CH-300.3.066.066-6"}, {"VerName", "Treuhand Appenzellerland AG"}, {"VerAdresse", "Poststrasse 6"},
              {"VerPLZ", "9100"}, {"VerOrt", "Herisau"}, {"VerTel", "071 555 66 60"}, {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}, {"Zustandig", "Josef Arnold"}, {"EmailSt", "info@saentisblick.example"},
              {"NameSt", "Säntisblick AG"}, {"Strasse", "Kasernenstrasse 66"}, {"PLZ", "9100"}, {"Ort", "Herisau"}};
    in.municipality = QStringLiteral("Herisau");
    in.place = QStringLiteral("Herisau");
  }
  canton::ar::ArMainReturnResult run() { return canton::ar::KalkHauptformularOn(arrays(), in); }
  // The states the reader gives a new return.
  void asRead() { canton_testing::asReadAusserrhoden(arrays()); }
};

TEST_F(ArMainReturn, PageAFromTheMasterDataTheRepresentativeAndContactWhileLinked) {
  for (const char* link : {"1", "0"}) {
    SCOPED_TRACE(link);
    arrays().clear();
    arrays().VD(kA, 1) = QLatin1String(link);
    arrays().VD(kA, 128) = QLatin1String(link);
    for (const int i : {28, 29, 30, 33}) arrays().VA(kA, i) = QStringLiteral("typed");
    run();
    QStringList head;
    for (const int i : {0, 1, 2, 6, 18, 19}) head << arrays().VA(kA, i);
    EXPECT_EQ(head, (QStringList{"Herisau", "CH-300.3.066.066-6", "Adr0", "Adr4", "01.01.2014", "31.12.2014"}));
    QStringList linked;
    for (const int i : {28, 29, 30, 31, 32, 33}) linked << arrays().VA(kA, i);
    if (*link == '1')
      EXPECT_EQ(linked, (QStringList{"Josef Arnold", "info@saentisblick.example", "Treuhand Appenzellerland AG", "Poststrasse 6",
                                     "9100 Herisau", "071 555 66 60"}));
    else
      EXPECT_EQ(linked, (QStringList{"typed", "typed", "typed", "", "", "typed"}));
  }
}

// A valid IBAN is grouped; an invalid one stays as typed without a message; the founding date is
// normalised, a text that is no date stays.
TEST_F(ArMainReturn, TheIbanAndTheFoundingDate) {
  const std::pair<const char*, const char*> ibans[] = {
      {"CH9300762011623852957", "CH93 0076 2011 6238 5295 7"},
      {"CH93 0076 2011 6238 5295 7", "CH93 0076 2011 6238 5295 7"},
      {"CH9300762011623852958", "CH9300762011623852958"},
      {"", ""},
  };
  for (const auto& [typed, shown] : ibans) {
    arrays().VA(kA, 25) = QLatin1String(typed);
    run();
    EXPECT_EQ(arrays().VA(kA, 25), QLatin1String(shown)) << typed;
  }
  const std::pair<const char*, const char*> dates[] = {{"1.3.1998", "01.03.1998"}, {"15.03.1998", "15.03.1998"}, {"unbekannt", "unbekannt"}, {"", ""}};
  for (const auto& [typed, shown] : dates) {
    arrays().VA(kD, 27) = QLatin1String(typed);
    run();
    EXPECT_EQ(arrays().VA(kD, 27), QLatin1String(shown)) << typed;
  }
}

TEST_F(ArMainReturn, TheRecordOfEightItems) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("300000");
  items.insert(QStringLiteral("ABA/1/1"), QStringLiteral("20"));
  arrays().VN(kC, 27) = QStringLiteral("1000001");
  arrays().VD(kC, 43) = QStringLiteral("0");
  arrays().VN(kC, 43) = QStringLiteral("1");
  arrays().VA(kD, 23) = QStringLiteral("Herisau");
  // The year's profit of page B reaches the capital through C.N001 and C.N034; C.N043 of 1 makes
  // the sum of C.R003 and C.R005 odd, whose half keeps its fraction.
  const canton::ar::ArMainReturnResult result = run();
  const QString s = core::valueStore().gFieldSep;
  EXPECT_EQ(result.record, QStringList({"300000", "20", "20", "300000", "300000", "300000", "1300001", "1300000.5", ""}).join(s));
  EXPECT_EQ(result.place, "Herisau");
  EXPECT_EQ(result.cantonalProfit, "300000");
  EXPECT_EQ(result.federalProfit, "300000");
}

TEST_F(ArMainReturn, TheBenefitsSheetSumsItsTwoColumns) {
  core::ValueArrays& pages = core::valueStore().pages;
  pages.clear();
  in.group = QStringLiteral("A03");
  in.formCode = QStringLiteral("AA");
  in.place = QStringLiteral("Herisau");
  for (int i = 0; i <= 13; ++i) pages.VN(kA, i) = QString::number(1000 * (i + 1));
  pages.VN(kA, 14) = QStringLiteral("500");
  pages.VN(kA, 16) = QStringLiteral("500");
  pages.VN(kA, 17) = QStringLiteral("60000");
  canton::ar::KalkFormAAOn(pages, in);
  EXPECT_EQ(pages.VA(kA, 48), "Herisau");
  EXPECT_EQ(pages.VA(kA, 3), "Säntisblick AG");
  EXPECT_EQ(pages.VA(kA, 46), "Herisau");
  EXPECT_EQ((QStringList{pages.VR(kA, 0), pages.VR(kA, 1), pages.VR(kA, 2), pages.VR(kA, 3)}),
            (QStringList{"49000", "56000", "48000", "-4000"}));
  pages.VA(kA, 48) = QStringLiteral("Teufen");
  canton::ar::KalkFormAAOn(pages, in);
  EXPECT_EQ(pages.VA(kA, 48), "Teufen");
}

TEST_F(ArMainReturn, TheDepreciationSheets) {
  core::ValueArrays& pages = core::valueStore().pages;
  for (const char* group : {"ARL", "R05"}) {
    SCOPED_TRACE(group);
    pages.clear();
    in.group = QLatin1String(group);
    in.formCode = QStringLiteral("AR");
    pages.VN(kA, 0) = QStringLiteral("520000");
    pages.VN(kA, 7) = QStringLiteral("20000");
    pages.VN(kA, 14) = QStringLiteral("80000");
    pages.VN(kA, 28) = QStringLiteral("90000");
    pages.VN(kB, 0) = QStringLiteral("60000");
    pages.VN(kB, 2) = QStringLiteral("6000");
    canton::ar::KalkFormAROn(pages, in);
    EXPECT_EQ(pages.VA(kA, 2), "Säntisblick AG, Kasernenstrasse 66, 9100 Herisau");
    EXPECT_EQ((QStringList{pages.VR(kA, 0), pages.VR(kA, 7), pages.VR(kA, 14), pages.VN(kA, 35)}),
              (QStringList{"500000", "580000", "490000", "15.517"}));
    EXPECT_EQ(pages.VN(kA, 36), "") << "no base, no rate";
    EXPECT_EQ(pages.VR(kB, 0), QLatin1String(group) == QLatin1String("ARL") ? "54000" : "");
  }
}

}  // namespace
