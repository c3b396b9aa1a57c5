// The heading of a printed schedule in a build: the client's number after the existing
// heading, then the whole address on one line. One row per build.
#include "tests/canton/Builds.h"
#include "tests/canton/CantonBuildFixture.h"

#include "core/Felder.h"
#include "core/HasSpouse.h"
#include "core/LetterAddress.h"
#include "core/ReportTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct HeadingRow {
  const char* kanton;
  std::vector<std::pair<const char*, const char*>> master;
  // The heading before and after the layer, without the one-line address that ends it.
  const char* before;
  const char* after;
  // A part of the one-line address.
  const char* address;
};

void PrintTo(const HeadingRow& row, std::ostream* out) { *out << row.kanton; }

const HeadingRow kHeadingRows[] = {
    {"GR",
     {{"NameSt", "Alpina Holz AG"}, {"VornameSt", ""}, {"RegisterNr", "CH-350.3.000.111-2"}, {"Adr1", ""}, {"Adr2", ""},
      {"Adr3", ""}, {"Strasse", "Kornplatz 2"}, {"Postfach", ""}, {"PLZ", "7000"}, {"Ort", "Chur"}, {"Land", ""},
      {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""}, {"ZivilstandID", ""}, {"FrauAnrede", ""}},
     "Aufstellung: Liegenschaften{\\par }",
     "Aufstellung: Liegenschaften{\\par }{\\par }Reg.-Nr.: CH-350.3.000.111-2{\\par }",
     "Kornplatz 2, 7000 Chur"},
    {"LU",
     {{"NameSt", "Reusstal Metallbau AG"}, {"VornameSt", ""}, {"PID", "100.234.567"}, {"Adr1", ""}, {"Adr2", ""},
      {"Adr3", ""}, {"Strasse", "Seestrasse 4"}, {"Postfach", ""}, {"PLZ", "6020"}, {"Ort", "Emmenbrücke"}, {"Land", ""},
      {"VornameEG", ""}, {"Anrede", ""}, {"GeschlechtID", ""}, {"ZivilstandID", ""}, {"FrauAnrede", ""}},
     "{}Aufstellung",
     "{}Aufstellung{\\par }PersID: 100.234.567{\\par }",
     "Seestrasse 4, 6020 Emmenbrücke"},
};

// The build of the row with its own layer.
class ScheduleHeading : public canton_testing::CantonBuildFixture<core::CantonLayer>,
                        public testing::WithParamInterface<HeadingRow> {
 protected:
  ScheduleHeading() : CantonBuildFixture(GetParam().kanton) {}
  void SetUp() override {
    CantonBuildFixture::SetUp();
    core::setCantonLayer(canton_testing::buildRow(GetParam().kanton).layer());
  }
  void TearDown() override {
    core::setHasSpouse(nullptr);
    CantonBuildFixture::TearDown();
  }
};

TEST_P(ScheduleHeading, ThePrintedHeadingCarriesTheClientsNumberAndTheOneLineAddress) {
  const HeadingRow& row = GetParam();
  core::setHasSpouse([] { return false; });
  core::Felder& f = core::gFelder();
  for (const auto& [name, text] : row.master) {
    const QString column = QString::fromLatin1(name);
    if (!f.Contains(column)) f.Add(column, QString());
    f.Item(column).Wert = QString::fromUtf8(text);
  }
  core::ReportTexts report;
  report.header = QString::fromUtf8(row.before);
  core::cantonLayer().AufstellungKopfzeile(report);
  EXPECT_EQ(report.header, QString::fromUtf8(row.after) + core::AdrOneLine());
  EXPECT_TRUE(core::AdrOneLine().contains(QString::fromUtf8(row.address))) << core::AdrOneLine().toStdString();
}

std::string headingName(const testing::TestParamInfo<HeadingRow>& info) { return info.param.kanton; }

INSTANTIATE_TEST_SUITE_P(EveryBuild, ScheduleHeading, testing::ValuesIn(kHeadingRows), headingName);

}  // namespace
