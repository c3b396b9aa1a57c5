// The Appenzell Ausserrhoden main return and sheets headless on their arrays: the master data
// of page A, the IBAN grouped only when valid, the loss offset of page D in both columns, the
// profits of page B with the dialogs' sources and the rate-determining profit, the capital of
// page C, the founding date and the record; the benefits and depreciation sheets.
#include "canton/ar/ArMainReturn.h"

#include "core/ValueStore.h"
#include "tests/core/ValueStoreFixture.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

class ArMainReturn : public testing_support::ValueStoreFixture {
 protected:
  void SetUp() override {
    ValueStoreFixture::SetUp();
    master_ = {{"RegisterNr", "CH-300.3.066.066-6"}, {"VerName", "Treuhand Appenzellerland AG"}, {"VerAdresse", "Poststrasse 6"},
               {"VerPLZ", "9100"}, {"VerOrt", "Herisau"}, {"VerTel", "071 555 66 60"}, {"BeginnGJahr", "01.01.2014"},
               {"EndeGJahr", "31.12.2014"}, {"Zustandig", "Josef Arnold"}, {"EmailSt", "info@saentisblick.example"},
               {"NameSt", "Säntisblick AG"}, {"Strasse", "Kasernenstrasse 66"}, {"PLZ", "9100"}, {"Ort", "Herisau"}};
    in_.master = [this](const QString& column) { return master_.value(column); };
    in_.address = [](int line) { return QStringLiteral("Adr%1").arg(line); };
    in_.item = [this](const QString& group, int page, int n) { return items_.value(QStringLiteral("%1/%2/%3").arg(group).arg(page).arg(n)); };
    in_.municipality = QStringLiteral("Herisau");
    in_.group = QStringLiteral("GHS");
    in_.formCode = QStringLiteral("GH");
    in_.place = QStringLiteral("Herisau");
    arrays().clear();
  }
  core::ValueArrays& arrays() { return core::valueStore().mainForm; }
  canton::ar::ArMainReturnResult run() { return canton::ar::KalkHauptformularOn(arrays(), in_); }
  // The states the reader gives a new return.
  void asRead() {
    for (const int i : {46, 47, 49, 52, 53, 150, 151}) arrays().VD(kB, i) = QStringLiteral("1");
    for (int n = 0; n <= 42; n += 2) arrays().VD(kB, n) = QStringLiteral("1");
    for (const int i : {1, 2, 45, 150, 43}) arrays().VD(kC, i) = QStringLiteral("1");
    for (int i = 11; i <= 26; ++i) arrays().VD(kC, i) = QStringLiteral("1");
    for (int i = 0; i <= 9; ++i) arrays().VD(kD, i) = QStringLiteral("1");
    arrays().VD(kB, 152) = QStringLiteral("360");
  }
  QHash<QString, QString> master_;
  QHash<QString, QString> items_;
  canton::SheetInputs in_;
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

TEST_F(ArMainReturn, TheLossOffsetOfEightYearsInBothColumns) {
  struct Case {
    const char* name;
    QStringList years;    // rows 0 to 7 of one column
    QStringList results;  // losses, offset, loss to carry forward
  };
  const Case cases[] = {
      {"losses then profits", {"-50000", "-20000", "30000", "60000"}, {"-70000", "70000", ""}},
      {"a profit before any loss", {"30000", "-20000"}, {"-20000", "", "-20000"}},
      {"a part offset", {"-50000", "10000", "", "-5000", "20000"}, {"-55000", "30000", "-25000"}},
      {"no losses", {"10000", "20000"}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    asRead();
    // The federal column follows the canton column while each row's state is on.
    for (int i = 0; i < c.years.size(); ++i) arrays().VN(kD, 9 + i) = c.years[i];
    run();
    EXPECT_EQ((QStringList{arrays().VR(kD, 2), arrays().VN(kD, 17), arrays().VR(kD, 3)}), c.results) << "canton";
    EXPECT_EQ((QStringList{arrays().VR(kD, 0), arrays().VN(kD, 8), arrays().VR(kD, 1)}), c.results) << "federal";
    EXPECT_EQ(arrays().VN(kB, 44), c.results[2]);
    EXPECT_EQ(arrays().VN(kB, 45), c.results[2]);
  }
  // A row of the first column that no longer follows keeps its own value; an offset typed over
  // with its state off stays.
  arrays().clear();
  asRead();
  arrays().VD(kD, 0) = QStringLiteral("0");
  arrays().VD(kD, 8) = QStringLiteral("0");
  arrays().VN(kD, 0) = QStringLiteral("-10000");
  arrays().VN(kD, 8) = QStringLiteral("4000");
  arrays().VN(kD, 9) = QStringLiteral("-30000");
  run();
  EXPECT_EQ(arrays().VN(kD, 0), "-10000");
  EXPECT_EQ(arrays().VR(kD, 0), "-10000");
  EXPECT_EQ(arrays().VN(kD, 8), "4000");
  EXPECT_EQ(arrays().VR(kD, 1), "-6000");
  EXPECT_EQ(arrays().VR(kD, 3), "-30000");
}

TEST_F(ArMainReturn, TheProfitsOfPageBAndTheRateDeterminingProfit) {
  asRead();
  // The federal column follows the canton column except where its state is off; N040 is cleared.
  arrays().VN(kB, 1) = QStringLiteral("450000");
  arrays().VN(kB, 3) = QStringLiteral("15000");
  arrays().VD(kB, 2) = QStringLiteral("0");
  arrays().VN(kB, 2) = QStringLiteral("10000");
  arrays().VN(kB, 29) = QStringLiteral("120000");
  arrays().VN(kB, 40) = QStringLiteral("999");
  arrays().VN(kB, 41) = QStringLiteral("5000");
  arrays().VN(kD, 9) = QStringLiteral("-40000");
  run();
  EXPECT_EQ(arrays().VN(kB, 0), "450000");
  EXPECT_EQ(arrays().VN(kB, 2), "10000");
  EXPECT_EQ(arrays().VN(kB, 40), "");
  EXPECT_EQ(arrays().VN(kB, 28), "120000");
  QStringList results;
  for (int i = 0; i <= 7; ++i) results << arrays().VR(kB, i);
  EXPECT_EQ(results, (QStringList{"460000", "465000", "120000", "125000", "340000", "340000", "300000", "300000"}));
  EXPECT_EQ(arrays().VN(kB, 46), "300000");
  EXPECT_EQ(arrays().VN(kB, 47), "300000");
  EXPECT_EQ(arrays().VN(kB, 49), "300000");

  // The separate statements of the profit dialog, and a business year of 180 days: the days of
  // 0 become 360 first, then 180 double the profit.
  arrays().VD(kB, 150) = QStringLiteral("0");
  arrays().VD(kB, 151) = QStringLiteral("0");
  arrays().VD(kB, 153) = QStringLiteral("280000");
  arrays().VD(kB, 154) = QStringLiteral("90000");
  arrays().VD(kB, 152) = QStringLiteral("0");
  run();
  EXPECT_EQ(arrays().VD(kB, 152), "360");
  EXPECT_EQ(arrays().VN(kB, 46), "280000");
  EXPECT_EQ(arrays().VN(kB, 47), "90000");
  EXPECT_EQ(arrays().VN(kB, 49), "90000");
  arrays().VD(kB, 152) = QStringLiteral("180");
  run();
  EXPECT_EQ(arrays().VN(kB, 49), "180000");
  // The converted profit keeps its whole francs only: 100'001 x 360 / 270 is 133'334.67.
  arrays().VD(kB, 154) = QStringLiteral("100001");
  arrays().VD(kB, 152) = QStringLiteral("270");
  run();
  EXPECT_EQ(arrays().VN(kB, 49), "133334");

  // Switched off, the fields keep what the user typed.
  for (const int i : {46, 47, 49}) {
    arrays().VD(kB, i) = QStringLiteral("0");
    arrays().VN(kB, i) = QStringLiteral("1234");
  }
  run();
  for (const int i : {46, 47, 49}) EXPECT_EQ(arrays().VN(kB, i), "1234") << i;
}

TEST_F(ArMainReturn, TheParticipationDeductionComesFromThePageBRecordOfItsForm) {
  asRead();
  items_.insert(QStringLiteral("ABA/1/1"), QStringLiteral("12.5"));
  run();
  EXPECT_EQ(arrays().VN(kB, 52), "12.5");
  EXPECT_EQ(arrays().VN(kB, 53), "12.5");
  arrays().VD(kB, 53) = QStringLiteral("0");
  arrays().VN(kB, 53) = QStringLiteral("3");
  run();
  EXPECT_EQ(arrays().VN(kB, 53), "3");
}

TEST_F(ArMainReturn, TheCapitalOfPageC) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("50000");
  arrays().VN(kC, 0) = QStringLiteral("100000");
  arrays().VN(kC, 2) = QStringLiteral("20000");
  arrays().VN(kC, 6) = QStringLiteral("777");
  arrays().VN(kC, 27) = QStringLiteral("1000000");
  arrays().VN(kC, 28) = QStringLiteral("250000");
  run();
  EXPECT_EQ(arrays().VN(kC, 1), "50000");
  EXPECT_EQ(arrays().VA(kC, 0), "2.00");
  EXPECT_EQ(arrays().VN(kC, 6), "");
  EXPECT_EQ(arrays().VR(kC, 2), "130000");
  EXPECT_EQ(arrays().VN(kC, 34), "130000");
  EXPECT_EQ(arrays().VN(kC, 44), "");
  EXPECT_EQ(arrays().VN(kC, 11), "1000000");
  // The year's result in N034 is part of the capital.
  EXPECT_EQ(arrays().VN(kC, 18), "130000");
  EXPECT_EQ(arrays().VR(kC, 3), "1380000");
  EXPECT_EQ(arrays().VR(kC, 6), "1380000");
  EXPECT_EQ(arrays().VN(kC, 45), "1380000");
  // A negative result goes into N044 as its magnitude, which the capital loses.
  arrays().VN(kC, 2) = QStringLiteral("200000");
  run();
  EXPECT_EQ(arrays().VN(kC, 34), "");
  EXPECT_EQ(arrays().VN(kC, 44), "50000");
  EXPECT_EQ(arrays().VN(kC, 43), "50000");
  EXPECT_EQ(arrays().VR(kC, 5), "1200000");
  EXPECT_EQ(arrays().VR(kC, 6), "1200000");
  // The separate statement of the capital dialog.
  arrays().VD(kC, 150) = QStringLiteral("0");
  arrays().VD(kC, 153) = QStringLiteral("1100000");
  run();
  EXPECT_EQ(arrays().VN(kC, 45), "1100000");
}

TEST_F(ArMainReturn, TheRecordOfEightItems) {
  asRead();
  arrays().VN(kB, 1) = QStringLiteral("300000");
  items_.insert(QStringLiteral("ABA/1/1"), QStringLiteral("20"));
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
  in_.group = QStringLiteral("A03");
  in_.formCode = QStringLiteral("AA");
  in_.place = QStringLiteral("Herisau");
  for (int i = 0; i <= 13; ++i) pages.VN(kA, i) = QString::number(1000 * (i + 1));
  pages.VN(kA, 14) = QStringLiteral("500");
  pages.VN(kA, 16) = QStringLiteral("500");
  pages.VN(kA, 17) = QStringLiteral("60000");
  canton::ar::KalkFormAAOn(pages, in_);
  EXPECT_EQ(pages.VA(kA, 48), "Herisau");
  EXPECT_EQ(pages.VA(kA, 3), "Säntisblick AG");
  EXPECT_EQ(pages.VA(kA, 46), "Herisau");
  EXPECT_EQ((QStringList{pages.VR(kA, 0), pages.VR(kA, 1), pages.VR(kA, 2), pages.VR(kA, 3)}),
            (QStringList{"49000", "56000", "48000", "-4000"}));
  pages.VA(kA, 48) = QStringLiteral("Teufen");
  canton::ar::KalkFormAAOn(pages, in_);
  EXPECT_EQ(pages.VA(kA, 48), "Teufen");
}

TEST_F(ArMainReturn, TheDepreciationSheets) {
  core::ValueArrays& pages = core::valueStore().pages;
  for (const char* group : {"ARL", "R05"}) {
    SCOPED_TRACE(group);
    pages.clear();
    in_.group = QLatin1String(group);
    in_.formCode = QStringLiteral("AR");
    pages.VN(kA, 0) = QStringLiteral("520000");
    pages.VN(kA, 7) = QStringLiteral("20000");
    pages.VN(kA, 14) = QStringLiteral("80000");
    pages.VN(kA, 28) = QStringLiteral("90000");
    pages.VN(kB, 0) = QStringLiteral("60000");
    pages.VN(kB, 2) = QStringLiteral("6000");
    canton::ar::KalkFormAROn(pages, in_);
    EXPECT_EQ(pages.VA(kA, 2), "Säntisblick AG, Kasernenstrasse 66, 9100 Herisau");
    EXPECT_EQ((QStringList{pages.VR(kA, 0), pages.VR(kA, 7), pages.VR(kA, 14), pages.VN(kA, 35)}),
              (QStringList{"500000", "580000", "490000", "15.517"}));
    EXPECT_EQ(pages.VN(kA, 36), "") << "no base, no rate";
    EXPECT_EQ(pages.VR(kB, 0), QLatin1String(group) == QLatin1String("ARL") ? "54000" : "");
  }
}

}  // namespace
