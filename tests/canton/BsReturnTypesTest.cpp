// The return types the Basel-Stadt build offers in the new-return dialog and in the
// carry-over browser's return-type column: the exempt bodies' types (internal name ending in
// "S") only in odd program years, in the language of the chosen canton.
#include "ProgramYearFixture.h"

#include "clients/Kunde.h"
#include "core/DbState.h"
#include "schedules/CellLists.h"
#include "shell/frmAuswahlKanton.h"
#include "tests/platform/DatabaseFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class BsReturnTypes : public canton_testing::BaselFixture {
 protected:
  void SetUp() override {
    BaselFixture::SetUp();
    core::gKundeDB() = must(demodata::createDemoClientDb(dir() + QStringLiteral("fiskaroJur.MDB")));
    core::gProjekt().ExemptTypesOddYearsOnly = canton::bs::baselIdentity().ExemptTypesOddYearsOnly;
    // Next year's Basel-Stadt types, the exempt one first, and a Ticino type in each language.
    for (const char* row : {"131, 15, 6, 1, 14, 'Steuerbefreite 2015', '2015-BS---J-S '",
                            "133, 15, 6, 1, 14, 'Kapitalgesellschaften 2015', '2015-BS---J-K'",
                            "135, 14, 21, 3, 14, 'Società di capitali 2014', '2014-TI---J-K'",
                            "137, 14, 21, 1, 14, 'Kapitalgesellschaften TI 2014', '2014-TI---J-K'"})
      must(core::gKundeDB()->execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                                    "SteTypName, InterneBez) VALUES (%1)")
                                         .arg(QString::fromUtf8(row))));
  }
  void TearDown() override {
    core::gKundeDB().reset();
    BaselFixture::TearDown();
  }

  // The types the new-return dialog lists for the canton.
  static QStringList dialogTypes(const char* kanton) {
    clients::returnContext().gStammdatenModus = QStringLiteral("New");
    shell::frmAuswahlKanton dialog;
    dialog.chooseKanton(QLatin1String(kanton));
    QStringList names;
    for (int i = 0; i < dialog.cmbTyp().count(); ++i) names << dialog.cmbTyp().itemText(i);
    return names;
  }
};

TEST_F(BsReturnTypes, TheExemptTypesAreOfferedInOddYearsOnlyAndTheFirstTypeAlways) {
  struct Case {
    std::int16_t year;
    QStringList listed;
    const char* first;
  };
  const Case cases[] = {
      {2015,
       {"Kapitalgesellschaften und Genossenschaften 2014", "Vereine, Stiftungen und übrige juristische Personen 2014",
        "Steuerbefreite juristische Personen 2014"},
       "Kapitalgesellschaften und Genossenschaften 2014"},
      {2016, {"Kapitalgesellschaften 2015"}, "Steuerbefreite 2015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    core::gProjekt().setYear(c.year);
    EXPECT_EQ(dialogTypes("BS"), c.listed);
    EXPECT_EQ(schedules::lists::FillSteTypList(QStringLiteral("BS"), false), c.listed.join(QLatin1Char('|')) + QLatin1Char('|'));
    EXPECT_EQ(schedules::lists::FillSteTypList(QString(), false), c.listed.join(QLatin1Char('|')) + QLatin1Char('|'));
    EXPECT_EQ(schedules::lists::FillSteTypList(QStringLiteral("BS"), true), QString::fromUtf8(c.first));
  }
  // The rule is the build's: without it the exempt type is offered in every year.
  core::gProjekt().ExemptTypesOddYearsOnly = false;
  EXPECT_EQ(dialogTypes("BS"), (QStringList{"Steuerbefreite 2015", "Kapitalgesellschaften 2015"}));
}

TEST_F(BsReturnTypes, EachCantonListsTheTypesOfItsLanguage) {
  // The demo's Ticino types and the Italian one added here; the German one is not offered.
  const QStringList ticino{"Società di capitali 2014", "Società di capitali e cooperative 2014",
                           "Associazioni, fondazioni e altre persone giuridiche 2014",
                           "Società in nome collettivo e in accomandita 2014", "Succursali di società di altri cantoni 2014"};
  EXPECT_EQ(dialogTypes("TI"), ticino);
  EXPECT_EQ(schedules::lists::FillSteTypList(QStringLiteral("TI"), false), ticino.join(QLatin1Char('|')) + QLatin1Char('|'));
  const QStringList geneva{"Sociétés de capitaux et coopératives 2014", "Associations et fondations 2014",
                           "Personnes morales exonérées 2014"};
  EXPECT_EQ(dialogTypes("GE"), geneva);
  EXPECT_EQ(schedules::lists::FillSteTypList(QStringLiteral("GE"), false), geneva.join(QLatin1Char('|')) + QLatin1Char('|'));
  EXPECT_EQ(schedules::lists::FillSteTypList(QStringLiteral("AG"), true), QString());
}

}  // namespace
