// The Ticino schedules: the fields each schedule's lines fill (the totals line of the third
// securities block among them), a key read by its first eleven characters, the copies of
// Allegato 7's two schedules for its continuation sheets, a definitions file without one of
// them, the keys left to the federal procedures and the header of a printed schedule.
#include "Recorders.h"

#include "canton/ti/TiCantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/LetterAddress.h"
#include "core/ReportTexts.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

const QChar kItem(0xA6);

class TiSchedules : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("TI"));
    layer = &install<canton::ti::TiCantonLayer>(core::setCantonLayer);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    // The sheets' pages are in the catalogue, as every kind of return registers them.
    for (int n = 0; n <= 9; ++n) layer->MakeTaxForms(QStringLiteral("B%1 B2A").arg(n, 2, 10, QLatin1Char('0')), QString(), 0);
  }
  // The cells of line i of the key's layout.
  QStringList line(const char* key, int i) const {
    const QStringList items = layer->AufstellungFeldZiel(QLatin1String(key)).split(kItem);
    const int columns = items.at(1).toInt();
    return items.mid(3 + columns * i, columns);
  }

  canton::ti::TiCantonLayer* layer = nullptr;
  RecordingFederalForms* federal = nullptr;
};

TEST_F(TiSchedules, TheFieldsEachScheduleFills) {
  struct Case {
    const char* key;
    const char* head;
    int lines;
    int last;
    QStringList first;
    QStringList final;
  };
  const Case cases[] = {
      {"GHSGHDVA000", "3¦6¦¦", 3, 2, {"A000", "A001", "N016", "N017", "N018", "N019"},
       {"A004", "A005", "N024", "N025", "N026", "N027"}},
      {"GMSGMDVA000", "3¦6¦¦", 3, 2, {"A000", "A001", "N008", "N009", "N010", "N011"},
       {"A004", "A005", "N016", "N017", "N018", "N019"}},
      {"WJVWJAVA001", "4¦6¦¦", 4, 3, {"A001", "A002", "N000", "N001", "N002", "N003"},
       {"A007", "A008", "N012", "N013", "N014", "N015"}},
      {"WJVWJAVA009", "4¦6¦¦", 4, 3, {"A009", "A010", "N016", "N017", "N018", "N019"},
       {"A015", "A016", "N028", "N029", "N030", "N031"}},
      // Ten lines and the totals line, which carries only the three totals.
      {"WJVWJAVN072", "11¦6¦¦", 11, 10, {"A017", "A018", "N032", "N033", "N034", "N035"}, {"", "", "N072", "", "N073", "N074"}},
      {"WJVWJBVA002", "5¦5¦¦", 5, 4, {"A002", "A003", "N000", "N001", "N002"}, {"A010", "A011", "N012", "N013", "N014"}},
      {"WJVWJBVA012", "5¦5¦¦", 5, 4, {"A012", "A013", "N015", "N016", "N017"}, {"A020", "A021", "N027", "N028", "N029"}},
      {"WJVWJBVA022", "5¦5¦¦", 5, 4, {"A022", "A023", "N030", "N031", "N032"}, {"A030", "A031", "N042", "N043", "N044"}},
      {"WJVWJBVA032", "5¦5¦¦", 5, 4, {"A032", "A033", "N045", "N046", "N047"}, {"A040", "A041", "N057", "N058", "N059"}},
      {"B00B2BVA006", "4¦5¦¦", 4, 3, {"A006", "A007", "A008", "A009", "N002"}, {"A018", "A019", "A020", "A021", "N005"}},
      {"B00B2BVA022", "12¦5¦¦", 12, 11, {"A022", "A023", "A024", "A025", "N006"}, {"A066", "A067", "A068", "A069", "N017"}},
      // The odd text field first; a longer key counts by its first eleven characters.
      {"DSLDSAVA003", "13¦3¦¦", 13, 12, {"A003", "A002", "N000"}, {"A027", "A026", "N012"}},
      {"DSLDSAVA003_copy", "13¦3¦¦", 13, 12, {"A003", "A002", "N000"}, {"A027", "A026", "N012"}},
      {"DSLDSAVA029", "10¦3¦¦", 10, 9, {"A029", "A028", "N013"}, {"A047", "A046", "N022"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString layout = layer->AufstellungFeldZiel(QLatin1String(c.key));
    EXPECT_TRUE(layout.startsWith(QString::fromUtf8(c.head))) << layout.toStdString();
    EXPECT_EQ(layout.count(kItem), 3 + c.lines * line(c.key, 0).size());
    EXPECT_EQ(line(c.key, 0), c.first);
    EXPECT_EQ(line(c.key, c.last), c.final);
  }
  EXPECT_EQ(line("WJVWJAVN072", 9), (QStringList{"A035", "A036", "N068", "N069", "N070", "N071"}));
  EXPECT_TRUE(federal->calls.isEmpty());
  federal->scheduleData = QStringLiteral("federal");
  for (const char* key : {"B05B2BVA022", "DSLDSAVA004", "DA2D2AVN065"})
    EXPECT_EQ(layer->AufstellungFeldZiel(QLatin1String(key)), "federal") << key;
}

// Each continuation sheet of Allegato 7 gets the first sheet's two schedules with their
// definition and layout, on its own page B.
TEST_F(TiSchedules, TheContinuationSheetsCopyAllegato7sSchedules) {
  for (const char* key : {"B00B2BVA006", "B00B2BVA022"}) {
    schedules::Aufstellung& source = define(QLatin1String(key), layer->AufstellungFeldZiel(QLatin1String(key)));
    source.Titel = QLatin1String(key);
  }
  layer->AufstellungenAnlegen();
  for (int n = 1; n <= 9; ++n) {
    for (const char* schedule : {"B2BVA006", "B2BVA022"}) {
      const QString sheet = QStringLiteral("B0%1").arg(n);
      const QString key = sheet + QLatin1String(schedule);
      SCOPED_TRACE(key.toStdString());
      const schedules::Aufstellung* copy = state().gAufstellungen.Item(key);
      ASSERT_NE(copy, nullptr);
      const QString source = QStringLiteral("B00") + QLatin1String(schedule);
      EXPECT_EQ(copy->Titel, source);
      EXPECT_EQ(copy->Data, layer->AufstellungFeldZiel(source));
      EXPECT_EQ(copy->RelatedForm, sheet + QStringLiteral(" B2B"));
    }
  }
  EXPECT_EQ(state().gAufstellungen.Count(), 2 + 18);
  // Loaded again, the copies are made afresh and not doubled.
  layer->AufstellungenAnlegen();
  EXPECT_EQ(state().gAufstellungen.Count(), 2 + 18);
}

// A definitions file without one of the two leaves its copies out, makes the other's and names
// the file and the missing key.
TEST_F(TiSchedules, AMissingDefinitionIsNamedWithItsFileAndTheRestIsMade) {
  define(QStringLiteral("B00B2BVA022"), layer->AufstellungFeldZiel(QStringLiteral("B00B2BVA022")));
  try {
    layer->AufstellungenAnlegen();
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_TRUE(error.description().contains(QStringLiteral("B00B2BVA006"))) << error.description().toStdString();
    EXPECT_TRUE(error.description().contains(QStringLiteral("TI15J2.xml"))) << error.description().toStdString();
    EXPECT_FALSE(error.description().contains(QStringLiteral("B00B2BVA022")));
  }
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("B01B2BVA006")), nullptr);
  ASSERT_NE(state().gAufstellungen.Item(QStringLiteral("B09B2BVA022")), nullptr);
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("B09B2BVA022"))->RelatedForm, "B09 B2B");
}

// "Numero DDC: " and the register number after the existing header, then the address on one
// line; a client without a register number shows the caption alone.
TEST_F(TiSchedules, ThePrintedHeaderAppendsTheRegisterNumberAndTheAddress) {
  const std::pair<const char*, const char*> master[] = {
      {"RegisterNr", "CH-501.3.037.037-7"}, {"PID", "937"}, {"Adr1", ""}, {"Adr2", "Castagneto Meccanica SA"},
      {"Adr3", ""}, {"Strasse", "Via Cantonale 37"}, {"Postfach", ""}, {"PLZ", "6937"}, {"Ort", "Pontevecchio"},
      {"Land", ""}, {"ZivilstandID", "8"}, {"NameSt", "Castagneto Meccanica SA"}, {"VornameSt", ""}};
  for (const auto& [column, value] : master) core::gFelder().Add(QLatin1String(column), QString::fromUtf8(value));
  core::ReportTexts report;
  report.header = QStringLiteral("Elenco dei titoli");
  layer->AufstellungKopfzeile(report);
  EXPECT_EQ(report.header, QStringLiteral("Elenco dei titoli{\\par }Numero DDC: CH-501.3.037.037-7{\\par }") + core::AdrOneLine());
  EXPECT_TRUE(report.header.contains(QStringLiteral("Castagneto Meccanica SA, Via Cantonale 37, 6937 Pontevecchio")));

  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = QString();
  report.header = QStringLiteral("Elenco dei titoli");
  layer->AufstellungKopfzeile(report);
  EXPECT_TRUE(report.header.startsWith(QStringLiteral("Elenco dei titoli{\\par }Numero DDC: {\\par }"))) << report.header.toStdString();
}

}  // namespace
