// The demo tool's seeds of the demo return's pages: a faulty seed names its file, page and
// field, and no demo folder is made.
#include "canton/fl/FlCantonLayer.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/so/SoCantonLayer.h"
#include "core/HandOver.h"
#include "core/FormRows.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/LesenDB.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"
#include "canton/be/BeCantonLayer.h"
#include "canton/bl/BlCantonLayer.h"
#include "canton/ti/TiCantonLayer.h"
#include "canton/zg/ZgCantonLayer.h"
#include "canton/zh/ZhCantonLayer.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsReturn.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "tools/demodata/DemoSolothurnReturn.h"
#include "tools/demodata/DemoZurichReturn.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class DemoFormSeeds : public testing_support::CoreFixture {
 protected:
  // A seed folder holding the files; the path of the folder.
  QString seedFolder(const std::vector<std::pair<const char*, QByteArray>>& files) const {
    for (const auto& [name, content] : files) writeFile(QStringLiteral("seeds/") + QLatin1String(name), content);
    return dir() + QStringLiteral("seeds");
  }
  QStringList madeBesideSeeds() const {
    QStringList entries = QDir(dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.removeAll(QStringLiteral("seeds"));
    return entries;
  }
};

QByteArray seed(const char* form, const char* page, const char* fields) {
  return QStringLiteral(R"({"form": "%1", "pages": {"%2": {%3}}})")
      .arg(QLatin1String(form), QLatin1String(page), QString::fromUtf8(fields))
      .toUtf8();
}

TEST_F(DemoFormSeeds, AFaultySeedNamesFilePageAndFieldAndMakesNoFolder) {
  struct Case {
    const char* name;
    QByteArray content;
    QStringList named;  // parts of the message beside the file name
  };
  const Case cases[] = {
      {"unknown form", seed("XYZ XY", "XYA", R"("A000": "x")"), {"page XYA", "no page of the return"}},
      {"page of another form", seed("GHS GH", "QEA", R"("A000": "x")"), {"page QEA", "no page of the form GH"}},
      {"page beyond the form", seed("GHS GH", "GHE", R"("A000": "x")"), {"page GHE", "no page of the form GH"}},
      {"no form key", seed("GHSGH", "GHA", R"("A000": "x")"), {"\"GHSGH\" is no form key"}},
      {"amount beyond the counts", seed("GHS GH", "GHB", R"("N999": "1.00")"), {"page GHB", "field N999", "amounts (0 to"}},
      {"text beyond the counts", seed("QEA QE", "QEA", R"("A500": "x")"), {"page QEA", "field A500", "texts (0 to"}},
      {"cell beyond the counts", seed("GHS GH", "GHA", R"("D150": "1")"), {"page GHA", "field D150", "hidden values (0 to"}},
      {"no field key", seed("GHS GH", "GHB", R"("N30": "1.00")"), {"field N30", "no field key"}},
      {"unknown kind", seed("GHS GH", "GHB", R"("F001": "x")"), {"field F001", "no field key"}},
      {"computed value beyond the counts", seed("GHS GH", "GHB", R"("R099": "1.00")"), {"field R099", "computed values (0 to"}},
      {"computed value no number", seed("GHS GH", "GHB", R"("R001": "1.0.0")"), {"field R001", "no amount"}},
      {"amount with separators", seed("GHS GH", "GHB", R"("N030": "36'400")"), {"field N030", "\"36'400\" is no amount"}},
      {"amount with a comma", seed("GHS GH", "GHB", R"("N030": "12,50")"), {"field N030", "no amount"}},
      {"text beyond Windows-1252", seed("GHS GH", "GHA", R"("A006": "Lumen ☃")"), {"field A006", "cannot carry"}},
      {"text with the separator", seed("GHS GH", "GHA", R"("A006": "Lumenÿ")"), {"field A006", "field separator"}},
      {"number for an amount", seed("GHS GH", "GHB", R"("N030": 36400)"), {"page GHB", "field N030", "written as text"}},
      {"page without fields", seed("GHS GH", "GHB", "").replace("{}", "[]"), {"page GHB", "no object of fields"}},
      {"no form", QByteArray(R"({"pages": {}})"), {"names no form"}},
      {"broken file", QByteArray(R"({"form": "GHS GH", "pages": )"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = QStringLiteral("case-") + QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'));
    // A sound seed sorted before the faulty one is not written either.
    const QString seeds = seedFolder({{"A-sound.json", seed("QEA QE", "QEA", R"("D001": "C")")}, {"B-faulty.json", c.content}});
    const auto failure = demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, seeds);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(QStringLiteral("B-faulty.json"))) << failure->toStdString();
    for (const QString& part : c.named) EXPECT_TRUE(failure->contains(part)) << failure->toStdString();
    EXPECT_TRUE(madeBesideSeeds().isEmpty()) << madeBesideSeeds().join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(QDir(seeds).removeRecursively());
  }
}

// A seed's fields land in the page's arrays as given, amounts, texts and link cells alike (on
// a further sheet, which neither the hand-over writer nor the page saves compute).
TEST_F(DemoFormSeeds, TheSeededFieldsAreStoredAsGiven) {
  const QString seeds = seedFolder(
      {{"HH.json", seed("H01 HH", "HHA", R"("N000": "-12.5", "N055": "", "A003": "Genève", "R005": "7.25", "D033": "0")")}});
  const QString folder = dir() + QStringLiteral("demo-data");
  const auto failure = demodata::makeDemoDataFolder(folder, true, seeds);
  ASSERT_FALSE(failure) << failure->toStdString();

  auto db = must(platform::Database::open(folder + QStringLiteral("/GE/GE15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
  must(core::OpenFormRecordsets(db, 1));
  core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("H01 HHA"), QString(), 0);
  core::LesenDB(QStringLiteral("H01 HH"), QStringLiteral("A---"));
  const core::ValueArrays& sheet = core::valueStore().pages;
  EXPECT_EQ(sheet.VN(0, 0), QStringLiteral("-12.5"));
  EXPECT_EQ(sheet.VN(0, 55), QString());
  EXPECT_EQ(sheet.VA(0, 3), QStringLiteral("Genève"));
  EXPECT_EQ(sheet.VR(0, 5), QStringLiteral("7.25"));
  EXPECT_EQ(sheet.VD(0, 33), QStringLiteral("0"));
  EXPECT_EQ(sheet.VD(0, 34), QString());
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Graubünden company's seeds are checked against the Graubünden catalogue, whose main
// form's first page has no numeric value (Geneva's has two); its pages land in GR/GR15J.MDB.
TEST_F(DemoFormSeeds, TheGrisonsSeedsFollowTheGrisonsCatalogue) {
  const QString faulty = seedFolder({{"GH.json", seed("GHS GH", "GHA", R"("N000": "1")")}});
  const auto failure =
      demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"GH.json", "page GHA", "field N000"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_TRUE(madeBesideSeeds().isEmpty()) << madeBesideSeeds().join(QLatin1Char(' ')).toStdString();

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/GR")).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("GR14J.MDB"), QStringLiteral("GR15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/GR/GR15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kAlpinaReturn));
  must(core::OpenFormRecordsets(db, demodata::kAlpinaReturn));
  core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 0), QStringLiteral("Alpina Holz AG"));
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("100000"));
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("800000"));
  // Stored as the calculation leaves the pages.
  EXPECT_EQ(main.VR(1, 8), QStringLiteral("115000"));
  EXPECT_EQ(main.VA(0, 23), QStringLiteral("Steueramt Tannberg, Dorfplatz 1"));
  for (const char* letter : {"A", "B", "C", "D"}) {
    const QString state = must(core::ReadRecForm(QLatin1String(letter), QStringLiteral("GHS"), QStringLiteral("ZUSTAND")));
    EXPECT_TRUE(state.startsWith(QStringLiteral("E "))) << letter << " " << state.toStdString();
  }
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Solothurn company's seeds are checked against the Solothurn catalogue; its pages land in
// SO/SO15J.MDB as a save leaves them after the reader and the calculation, with the main
// return's hand-over record.
TEST_F(DemoFormSeeds, TheSolothurnSeedsFollowTheSolothurnCatalogue) {
  const QString faulty = seedFolder({{"GH.json", seed("GHS GH", "GHD", R"("N003": "1")")}});
  const auto failure = demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder,
                                                    demodata::kGrFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"GH.json", "page GHD", "field N003"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_TRUE(madeBesideSeeds().isEmpty()) << madeBesideSeeds().join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("demo-data")));

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/SO")).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("SO14J.MDB"), QStringLiteral("SO15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/SO/SO15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kAarefeldReturn));
  must(core::OpenFormRecordsets(db, demodata::kAarefeldReturn));
  core::setCantonLayer(std::make_unique<canton::so::SoCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("200000"));
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("800000"));
  EXPECT_EQ(main.VA(3, 23), QStringLiteral("Aarstetten"));
  EXPECT_EQ(main.VD(1, 13), QStringLiteral("1"));
  EXPECT_EQ(main.VN(1, 13), QStringLiteral("200000"));
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), QStringLiteral("0.000ÿ0.000ÿ200000ÿ200000ÿ200000ÿ1000000ÿ"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Lucerne company's seeds are checked against the Lucerne catalogue; its pages land in
// LU/LU15J.MDB, read, computed and saved with the Lucerne layer.
TEST_F(DemoFormSeeds, TheLucerneSeedsFollowTheLucerneCatalogue) {
  const QString faulty = seedFolder({{"GH.json", seed("GHS GH", "GHA", R"("N003": "1")")}});
  const auto failure = demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder,
                                                    demodata::kGrFormSeedFolder, demodata::kSoFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"GH.json", "page GHA", "field N003"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_TRUE(madeBesideSeeds().isEmpty()) << madeBesideSeeds().join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("demo-data")));

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/LU")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("LU14J.MDB"), QStringLiteral("LU15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/LU/LU15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kReusstalReturn));
  must(core::OpenFormRecordsets(db, demodata::kReusstalReturn));
  core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("200000"));
  EXPECT_EQ(main.VN(1, 14), QStringLiteral("20000"));
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("1000000"));
  EXPECT_EQ(main.VN(3, 0), QStringLiteral("5000"));
  // The demo save ran the main return with the switches the reader set, last after the
  // company's sheets: the hidden equity's interest in the profit, the participations' percentages.
  EXPECT_EQ(main.VD(1, 7), QStringLiteral("1"));
  EXPECT_EQ(main.VN(1, 7), QStringLiteral("7550"));
  EXPECT_EQ(main.VN(1, 52), QStringLiteral("182500"));
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), QStringLiteral("19.967ÿ19.967ÿ182500ÿ1330000ÿ182550ÿ15.000ÿ1330000ÿ"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Zurich company's seeds are checked against the Zurich catalogue; its pages land in
// ZH/ZH15J.MDB as a save through the Zurich layer leaves them, with the reader's switches.
TEST_F(DemoFormSeeds, TheZurichSeedsFollowTheZurichCatalogue) {
  const QString faulty = seedFolder({{"GH.json", seed("GHS GH", "GHA", R"("N003": "1")")}});
  const auto failure =
      demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder, demodata::kGrFormSeedFolder,
                                   demodata::kSoFormSeedFolder, demodata::kLuFormSeedFolder, demodata::kBsFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"GH.json", "page GHA", "field N003"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_TRUE(madeBesideSeeds().isEmpty()) << madeBesideSeeds().join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("demo-data")));

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/ZH")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("ZH14J.MDB"), QStringLiteral("ZH15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/ZH/ZH15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kSeeweidReturn));
  must(core::OpenFormRecordsets(db, demodata::kSeeweidReturn));
  core::setCantonLayer(std::make_unique<canton::zh::ZhCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 0), QStringLiteral("CH-020.3.024.024-4"));
  EXPECT_EQ(main.VN(1, 21), QStringLiteral("123456"));
  // Computed through the Zurich layer: the participation deduction of the two participation
  // sheets (112500 of 123456), the taxable profits and capital of the tax window's worked example.
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), QStringLiteral("91.126ÿÿ123456ÿÿ1000500ÿ1423956ÿ123456ÿ123456ÿ123456ÿ"));
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("300000"));
  EXPECT_EQ(main.VD(1, 150), QStringLiteral("360"));
  EXPECT_EQ(main.VD(2, 45), QStringLiteral("1"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Zug company's seeds are checked against the Zug catalogue; its pages land in
// ZG/ZG15J.MDB as a save through the Zug layer leaves them: the main return with the business
// year from the master data, and the receivables form whose seven entries overflow its table.
TEST_F(DemoFormSeeds, TheZugSeedsFollowTheZugCatalogueAndTheReceivablesOverflow) {
  const QString faulty = seedFolder({{"WJ.json", seed("WJV WJ", "WJA", R"("A040": "x")")}});
  const auto failure = demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder,
                                                    demodata::kGrFormSeedFolder, demodata::kSoFormSeedFolder,
                                                    demodata::kLuFormSeedFolder, demodata::kBsFormSeedFolder,
                                                    demodata::kZhFormSeedFolder, demodata::kShFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"WJ.json", "page WJA", "field A040"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("demo-data")));

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/ZG")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("ZG14J.MDB"), QStringLiteral("ZG15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/ZG/ZG15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kLorzenauReturn));
  must(core::OpenFormRecordsets(db, demodata::kLorzenauReturn));
  core::setCantonLayer(std::make_unique<canton::zg::ZgCantonLayer>());
  for (const char* key : {"GHS GHA", "WJV WJA"}) core::cantonLayer().MakeTaxForms(QLatin1String(key), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 17), QStringLiteral("01.01.2014"));
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("360000"));
  EXPECT_EQ(main.VD(1, 219), QStringLiteral("1"));
  // Computed through the Zug layer: the profit of the canton's column in both columns, the
  // capital of page C with the year's profit, an ordinary company without participations.
  EXPECT_EQ(core::Ueb_Read(0, QStringLiteral("GHS")), QStringLiteral("360000ÿ0ÿ0ÿÿ360000ÿ360000ÿ360000ÿÿ610000ÿ610000ÿBeat Itenÿ"));
  EXPECT_EQ(main.VA(0, 1), QStringLiteral("Lorzenau"));
  EXPECT_EQ(main.VD(0, 171), QStringLiteral("30"));
  core::LesenDB(QStringLiteral("WJV WJ"), QStringLiteral("ABCD"));
  const core::ValueArrays& receivables = core::valueStore().pages;
  EXPECT_EQ(receivables.VA(0, 2), QStringLiteral("siehe Aufstellung"));
  EXPECT_EQ(receivables.VD(0, 1), QStringLiteral("1"));
  EXPECT_EQ(receivables.VA(0, 3), QString());
  EXPECT_EQ(receivables.VA(2, 2), QStringLiteral("Kontokorrent Aktionär Walter Iten"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Basel-Landschaft company's seeds are checked against the Basel-Landschaft catalogue; its
// pages land in BL/BL15J.MDB as a save through the Basel-Landschaft layer leaves them: the main
// return with its links switched on, and EB 02 with the lines of its schedule.
TEST_F(DemoFormSeeds, TheBaselLandschaftSeedsFollowTheirCatalogueAndTheProvisionsReachEb02) {
  const QString faulty = seedFolder({{"GH.json", seed("GHS GH", "GHB", R"("N052": "x")")}});
  const auto failure = demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder,
                                                    demodata::kGrFormSeedFolder, demodata::kSoFormSeedFolder,
                                                    demodata::kLuFormSeedFolder, demodata::kBsFormSeedFolder,
                                                    demodata::kZhFormSeedFolder, demodata::kShFormSeedFolder,
                                                    demodata::kZgFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"GH.json", "page GHB", "field N052"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("demo-data")));

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/BL")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("BL14J.MDB"), QStringLiteral("BL15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/BL/BL15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kBirsmattReturn));
  must(core::OpenFormRecordsets(db, demodata::kBirsmattReturn));
  core::setCantonLayer(std::make_unique<canton::bl::BlCantonLayer>());
  for (const char* key : {"GHS GHA", "E20 E2A"}) core::cantonLayer().MakeTaxForms(QLatin1String(key), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 42), QStringLiteral("CH-280.3.033.033-3"));
  EXPECT_EQ(main.VN(1, 24), QStringLiteral("150000"));
  EXPECT_EQ(main.VN(2, 10), QStringLiteral("850000"));
  EXPECT_EQ(main.VD(1, 36), QStringLiteral("1"));
  core::LesenDB(QStringLiteral("E20 E2"), QStringLiteral("A---"));
  const core::ValueArrays& provisions = core::valueStore().pages;
  EXPECT_EQ(provisions.VA(0, 4), QStringLiteral("Garantierückstellung"));
  EXPECT_EQ(provisions.VN(0, 0), QStringLiteral("10"));
  EXPECT_EQ(provisions.VA(0, 5), QStringLiteral("Delkredere"));
  EXPECT_EQ(provisions.VN(0, 6), QStringLiteral("40000"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Ticino company's Modulo A lands in TI/TI15J.MDB, read and saved through the Ticino layer:
// the seeded master data and profit, the links of a new return switched on (GHC's first flag
// is no link and stays empty; the net real estate is typed, its link off), the pages' state of a
// save and the main return's record from its calculation with the Allegati's records: the
// deductions, the reduction percentages, the net real estate, the taxable profits of both
// columns after the intercantonal allocation and the capital.
TEST_F(DemoFormSeeds, TheTicinoMainReturnIsSavedThroughItsLayer) {
  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  auto db = must(platform::Database::open(folder + QStringLiteral("/TI/TI15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kCastagnetoReturn));
  must(core::OpenFormRecordsets(db, demodata::kCastagnetoReturn));
  core::setCantonLayer(std::make_unique<canton::ti::TiCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 11), QStringLiteral("937"));
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("180000"));
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("500000"));
  EXPECT_EQ(main.VD(1, 33), QStringLiteral("1"));
  EXPECT_EQ(main.VD(3, 9), QStringLiteral("0"));
  EXPECT_EQ(main.VN(3, 28), QStringLiteral("800000"));
  EXPECT_EQ(main.VD(2, 0), QString());
  for (const char* letter : {"A", "D"})
    EXPECT_TRUE(must(core::ReadRecForm(QLatin1String(letter), QStringLiteral("GHS"), QStringLiteral("ZUSTAND"))).startsWith("E "))
        << letter;
  const QChar sep(0xFF);
  EXPECT_EQ(must(core::ReadRecForm(QStringLiteral("A"), QStringLiteral("GHS"), QStringLiteral("UEBERGABE"))),
            QStringLiteral("1000") + sep + QStringLiteral("24.678") + sep + QStringLiteral("24.678") + sep + QStringLiteral("800000") +
                sep + QStringLiteral("139800") + sep + QStringLiteral("233000") + sep + QStringLiteral("673085") + sep);
  EXPECT_EQ(main.VR(1, 5), QStringLiteral("139800"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Liechtenstein company's main return lands in FL/FL15J.MDB, read and saved through the
// Liechtenstein layer: the seeded equity and page-D lines, the bank account from the master data
// and the switches of a new return.
TEST_F(DemoFormSeeds, TheLiechtensteinMainReturnIsSavedThroughItsLayer) {
  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/FL")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("FL15J.MDB")});
  auto db = must(platform::Database::open(folder + QStringLiteral("/FL/FL15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kRheinbogenReturn));
  must(core::OpenFormRecordsets(db, demodata::kRheinbogenReturn));
  core::setCantonLayer(std::make_unique<canton::fl::FlCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 8), QStringLiteral("Rheinbogen Handels AG"));
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("1000000"));
  EXPECT_EQ(main.VN(3, 30), QStringLiteral("4"));
  EXPECT_EQ(main.VN(3, 31), QStringLiteral("12500"));
  EXPECT_EQ(main.VA(0, 48), QStringLiteral("LI7008800001234567890"));
  EXPECT_EQ(main.VD(2, 1), QStringLiteral("1"));
  EXPECT_EQ(main.VD(3, 1), QStringLiteral("1"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

// The Bern company's seeds are checked against the Bern catalogue; its main return lands in
// BE/BE15J.MDB as a save through the Bern layer leaves it, with its links switched on and a
// year of 360 days; last year's return of the second company lands in BE/BE14J.MDB.
TEST_F(DemoFormSeeds, TheBernSeedsFollowTheirCatalogueAndTheSavedReturnCarriesTheReadersDefaults) {
  const QString faulty = seedFolder({{"GH.json", seed("GHS GH", "GHB", R"("N050": "x")")}});
  const auto failure = demodata::makeDemoDataFolder(dir() + QStringLiteral("demo-data"), true, demodata::kFormSeedFolder,
                                                    demodata::kGrFormSeedFolder, demodata::kSoFormSeedFolder,
                                                    demodata::kLuFormSeedFolder, demodata::kBsFormSeedFolder,
                                                    demodata::kZhFormSeedFolder, demodata::kShFormSeedFolder,
                                                    demodata::kZgFormSeedFolder, demodata::kBlFormSeedFolder, faulty);
  ASSERT_TRUE(failure);
  for (const char* part : {"GH.json", "page GHB", "field N050"})
    EXPECT_TRUE(failure->contains(QLatin1String(part))) << failure->toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("demo-data")));

  const QString folder = dir() + QStringLiteral("demo-data");
  ASSERT_FALSE(demodata::makeDemoDataFolder(folder, true));
  EXPECT_EQ(QDir(folder + QStringLiteral("/BE")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("BE14J.MDB"), QStringLiteral("BE15J.MDB")}));
  auto db = must(platform::Database::open(folder + QStringLiteral("/BE/BE15J.MDB")));
  core::setFormDataDatabase([&db] { return &db; });
  core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(demodata::kAarmattReturn));
  must(core::OpenFormRecordsets(db, demodata::kAarmattReturn));
  core::setCantonLayer(std::make_unique<canton::be::BeCantonLayer>());
  core::cantonLayer().MakeTaxForms(QStringLiteral("GHS GHA"), QString(), 0);
  core::LesenDB(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  const core::ValueArrays& main = core::valueStore().mainForm;
  EXPECT_EQ(main.VA(0, 6), QStringLiteral("CH-035.3.039.039-9"));
  EXPECT_EQ(main.VN(1, 0), QStringLiteral("100000"));
  // The capital with the year's profit gives the window's capital of 1,000,000.
  EXPECT_EQ(main.VN(2, 0), QStringLiteral("900000"));
  EXPECT_EQ(main.VN(2, 24), QStringLiteral("1000000"));
  EXPECT_EQ(main.VN(1, 14), QStringLiteral("100000"));
  EXPECT_EQ(main.VD(1, 13), QStringLiteral("1"));
  EXPECT_EQ(main.VD(1, 150), QStringLiteral("360"));
  core::resetFormRecordsets();
  core::setFormDataDatabase({});
  core::setCantonLayer(nullptr);
}

}  // namespace
