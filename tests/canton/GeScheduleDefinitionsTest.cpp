#include "GenevaFixture.h"
#include "tests/canton/ScheduleLinks.h"

#include "core/DelimitedFields.h"
#include "core/Felder.h"
#include "core/Strings.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "schedules/AssistentLesen.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using canton_testing::Kind;

// The Geneva layer for a canton file that holds no real-estate schedules to copy.
class WithoutSheetCopies final : public canton::ge::GeCantonLayer {
 public:
  void AufstellungenAnlegen() override {}
};

// The number of items of a "¦"-list.
int itemCount(const QString& list) { return static_cast<int>(list.count(QStringLiteral("¦"))); }

// The federal forms add their pages to the catalogue, as at start-up.
class GeScheduleDefinitions : public canton_testing::ScheduleLinksFixture<canton_testing::GenevaFixture> {
 protected:
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    ScheduleLinksFixture::TearDown();
  }
};

// The column count of each Geneva schedule, as the canton's table lays them out.
const std::map<QString, int>& columnCounts() {
  static const std::map<QString, int> counts = [] {
    std::map<QString, int> c;
    for (const char* key : {"TRLTRAVX000", "TRLTRAVX001", "QEAQEAVX000"}) c[QLatin1String(key)] = 10;
    for (const char* group : {"EBL", "EB1", "EB2", "EB3", "VBL", "VB1", "VB2", "VB3"}) {
      const QString form = QString::fromLatin1(group).left(2);
      c[QLatin1String(group) + form + QStringLiteral("AVA065")] = 24;
      c[QLatin1String(group) + form + QStringLiteral("AVA063")] = 24;
    }
    for (const char* group : {"EAL", "EA1", "EA2", "EA3", "VAL", "VA1", "VA2", "VA3"}) {
      const QString form = QString::fromLatin1(group).left(2);
      c[QLatin1String(group) + form + QStringLiteral("AVA074")] = 24;
      c[QLatin1String(group) + form + QStringLiteral("AVA068")] = 24;
    }
    c[QStringLiteral("B3LB3AVX001")] = 16;
    for (const char* group : {"B3L", "B31", "B32", "B33", "B34", "B35", "B36", "B37"}) c[QLatin1String(group) + QStringLiteral("B3AVX000")] = 16;
    for (const char* key : {"AALAAAVX000", "AALAAAVX001", "AALAAAVX002"}) c[QLatin1String(key)] = 7;
    for (const char* sheet : {"H00HHAVX", "V00VHAVX"}) {
      const int real[] = {12, 12, 8, 11, 11};
      for (int i = 0; i < 5; ++i) {
        c[QLatin1String(sheet) + QStringLiteral("00%1").arg(i)] = real[i];
        c[QLatin1String(sheet) + QStringLiteral("01%1").arg(i)] = real[i];
      }
    }
    c[QStringLiteral("VPLVPAVX000")] = 9;
    c[QStringLiteral("BLLBLAVX000")] = 13;
    for (const char* key : {"SJVSJAVA002", "SJVSJAVA032", "SJVSJAVA062"}) c[QLatin1String(key)] = 9;
    c[QStringLiteral("SJVSJAVA092")] = 3;
    for (const char* key : {"WJVWJAVA002", "WJVWJAVA017", "WJVWJAVA026"}) c[QLatin1String(key)] = 8;
    c[QStringLiteral("WJVWJAVN065")] = 28;
    c[QStringLiteral("WJVWJAVN105")] = 10;
    c[QStringLiteral("WJVWJAVN145")] = 10;
    for (int sheet = 0; sheet < 6; ++sheet) c[QStringLiteral("B0%1B2AVX000").arg(sheet)] = 28;
    return c;
  }();
  return counts;
}

TEST_F(GeScheduleDefinitions, TheShippedFileLoadsForEveryKindOfReturn) {
  ASSERT_EQ(columnCounts().size(), 85U);
  for (const Kind kind : {Kind::Kapital, Kind::Verein, Kind::Steuerbefreit}) {
    SCOPED_TRACE(static_cast<int>(kind));
    buildCatalogue(kind);
    schedules::AssistentLesen();
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    const schedules::ScheduleState& state = schedules::scheduleState();
    // The shipped schedules, the federal sets the file names and the copies for real-estate
    // sheets 1 to 4 of both kinds.
    ASSERT_EQ(state.gAufstellungen.Count(), 87 + 9 + 40);
    for (const auto& [key, columns] : columnCounts()) {
      const schedules::Aufstellung* schedule = state.gAufstellungen.Item(key);
      ASSERT_NE(schedule, nullptr) << key.toStdString();
      for (const QString* list : {&schedule->Breite, &schedule->Datentyp, &schedule->FixedAlign})
        EXPECT_EQ(itemCount(*list), columns) << key.toStdString();
      EXPECT_EQ(itemCount(schedule->Caption), columns + 1) << key.toStdString();
      EXPECT_EQ(schedule->Data, core::cantonLayer().AufstellungFeldZiel(key)) << key.toStdString();
      EXPECT_EQ(core::POD166(schedule->Data, 2).toInt(), columns) << key.toStdString();
    }
    EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("TRLTRAVX000"))->Data,
              QStringLiteral("4¦10¦¦A002¦N050¦N051¦N053¦N054¦N055¦N056¦N057¦N058¦N059¦A003¦N060¦N061¦N063¦N064¦N065¦N066¦N067¦N068¦"
                             "N069¦A004¦N070¦N071¦N073¦N074¦N075¦N076¦N077¦N078¦N079¦A005¦N080¦N081¦N083¦N084¦N085¦N086¦N087¦N088¦N089¦"));
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("SJV SJA"))->Aufstellungen,
              QStringLiteral("SJVSJAVA002SJVSJAVA032SJVSJAVA062SJVSJAVA092"));
    EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("TRL TRA"))->AufFragen, QStringLiteral("TRLTRAVD029VD030¦"));
    // The calculations read these columns and flags.
    EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("WJVWJAVN065"))->IndexOfVD, 4);
    EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("SJVSJAVA062"))->IndexOfVD, 3);
    EXPECT_EQ(core::POD166(state.gAufstellungen.Item(QStringLiteral("WJVWJAVN065"))->Typ, 3), QStringLiteral("1"));
    EXPECT_EQ(core::POD166(state.gAufstellungen.Item(QStringLiteral("H00HHAVX002"))->Typ, 5), QStringLiteral("5"));
    EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("EA2EAAVA068"))->LinkedTo, QStringLiteral("EALEAAVA068"));
  }
}

// The hidden values a page shows its observations in ("TRAerr.txt" names them by their first
// three digits).
std::set<int> observationSlots(const QString& pageCode) {
  std::set<int> taken;
  QFile f(QStringLiteral(FISKARO_SOURCE_DIR "/data/GE/BMP15_jur/") + pageCode + QStringLiteral("err.txt"));
  if (!f.open(QIODevice::ReadOnly)) return taken;
  for (const QString& line : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    taken.insert(line.left(3).toInt());
  return taken;
}

// A question's answers live in hidden values of its page; a check writing its observation there
// would overwrite them at every save (the question of TRA came back unanswered after the page
// was stored and read again).
TEST_F(GeScheduleDefinitions, NoQuestionAnswerSharesAHiddenValueWithAnObservation) {
  buildCatalogue(Kind::Kapital);
  schedules::AssistentLesen();
  const schedules::ScheduleState& state = schedules::scheduleState();
  ASSERT_GT(state.gAufFragen.Count(), 0);
  for (const core::Frage& question : state.gAufFragen) {
    const std::set<int> taken = observationSlots(question.key.mid(3, 3));
    for (const int position : {8, 13}) {
      if (question.key.mid(position - 1, 1) != QLatin1String("D")) continue;
      EXPECT_FALSE(taken.count(question.key.mid(position, 3).toInt())) << question.key.toStdString();
    }
  }
}

// A schedule's state flag is a hidden value of its page as well: a check writing an observation
// there would clear the flag at every save, and the schedule would seem never entered.
TEST_F(GeScheduleDefinitions, NoScheduleStateFlagSharesAHiddenValueWithAnObservation) {
  for (const Kind kind : {Kind::Kapital, Kind::Verein}) {
    SCOPED_TRACE(static_cast<int>(kind));
    buildCatalogue(kind);
    schedules::AssistentLesen();
    const schedules::Aufstellungen& definitions = schedules::scheduleState().gAufstellungen;
    ASSERT_GT(definitions.Count(), 0);
    for (int i = 1; i <= definitions.Count(); ++i) {
      const schedules::Aufstellung& schedule = definitions.Item(i);
      const std::set<int> taken = observationSlots(schedule.key.mid(3, 3));
      EXPECT_FALSE(taken.count(schedule.IndexOfVD)) << schedule.key.toStdString() << " at " << schedule.IndexOfVD;
      const core::TaxForm* form = core::gTaxForms().Item(schedule.key.left(3) + QLatin1Char(' ') + schedule.key.mid(3, 3));
      if (form) {
        EXPECT_LE(schedule.IndexOfVD, form->AnzVD) << schedule.key.toStdString();
      }
    }
  }
}

// The federal sets that the Geneva file names, against the Geneva catalogue with its federal
// pages: each schedule has its federal layout and columns, and no fault is reported.
TEST_F(GeScheduleDefinitions, TheFederalSetsItNamesLoadAgainstTheGenevaCatalogue) {
  const std::map<QString, int> federalColumns = {
      {"DA2D2AVN065", 11}, {"D3LD3AVN054", 7}, {"RVARVAVA009", 6}, {"ZIAZIAVN043", 7}, {"PGAPGAVA015", 6},
      {"PGAPGBVA000", 0},  {"VSAVSAVA015", 6}, {"VSAVSBVA000", 0}, {"G2AG2BVA000", 0}};
  for (const Kind kind : {Kind::Kapital, Kind::Verein, Kind::Steuerbefreit}) {
    SCOPED_TRACE(static_cast<int>(kind));
    buildCatalogue(kind);
    schedules::AssistentLesen();
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    const schedules::ScheduleState& state = schedules::scheduleState();
    for (const auto& [key, columns] : federalColumns) {
      const schedules::Aufstellung* schedule = state.gAufstellungen.Item(key);
      ASSERT_NE(schedule, nullptr) << key.toStdString();
      EXPECT_EQ(schedule->Data, core::federalForms().FederalScheduleData(key)) << key.toStdString();
      if (columns > 0) {
        EXPECT_EQ(core::POD166(schedule->Data, 2).toInt(), columns) << key.toStdString();
      }
    }
    EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("L00LAAVN002")), nullptr) << "no salary certificates in Geneva";
  }
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("VSA VSA"))->AufFragen.left(11), QStringLiteral("VSAVSAVD014"));
}

// The further real-estate sheets get copies of the first sheet's schedules at every load;
// the sheets of the other kind of return have no page to list them on.
TEST_F(GeScheduleDefinitions, EveryLoadMakesTheRealEstateSheetSchedules) {
  buildCatalogue(Kind::Kapital);
  for (int load = 0; load < 2; ++load) {
    schedules::AssistentLesen();
    EXPECT_TRUE(dialogs().msgBoxes.empty());
    const schedules::Aufstellungen& definitions = schedules::scheduleState().gAufstellungen;
    int copies = 0;
    for (int i = 1; i <= definitions.Count(); ++i) {
      const QString& key = definitions.Item(i).key;
      if (QRegularExpression(QStringLiteral("^(H0[1-4]HHAVX00|V0[1-4]VHAVX00)[0-4]$")).match(key).hasMatch()) ++copies;
    }
    EXPECT_EQ(copies, 40);
    const schedules::Aufstellung* copy = definitions.Item(QStringLiteral("H03HHAVX002"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Data, definitions.Item(QStringLiteral("H00HHAVX002"))->Data);
    EXPECT_EQ(copy->Titel, QStringLiteral("Immeubles"));
    EXPECT_EQ(copy->RelatedForm, QStringLiteral("H03 HHA"));
    EXPECT_EQ(definitions.Item(QStringLiteral("V04VHAVX000"))->RelatedForm, QStringLiteral("V04 VHA"));
  }
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("H02 HHA"))->Aufstellungen.contains(QStringLiteral("H02HHAVX004")));
}

TEST_F(GeScheduleDefinitions, AFileWithoutAFirstSheetScheduleLosesOnlyItsCopies) {
  const QString folder = dir() + QStringLiteral("program/");
  ASSERT_NO_FATAL_FAILURE(
      canton_testing::writeDefinitionsWithout(folder, {"EG15J1.xml", "SprachWahl.xml"}, "GE/GE15J1.xml", "H00HHAVX002"));
  core::gProjekt().Pfad = folder;
  buildCatalogue(Kind::Kapital);
  dialogs().msgBoxAnswers.push_back(1);
  schedules::AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("H00HHAVX002")));
  const schedules::Aufstellungen& definitions = schedules::scheduleState().gAufstellungen;
  EXPECT_EQ(definitions.Item(QStringLiteral("H01HHAVX002")), nullptr);
  EXPECT_EQ(definitions.Item(QStringLiteral("H04HHAVX002")), nullptr);
  EXPECT_NE(definitions.Item(QStringLiteral("H04HHAVX003")), nullptr);
  EXPECT_NE(definitions.Item(QStringLiteral("V01VHAVX002")), nullptr);
  EXPECT_FALSE(dialogs().exitCode.has_value());
}

// The federal sets of the Geneva menu and the salary certificates, against their pages, with
// the loader alone (no federal layouts or copies).
TEST_F(GeScheduleDefinitions, TheShippedFederalSetsLoadAgainstTheirPages) {
  core::setFederalForms(nullptr);
  const QString folder = dir() + QStringLiteral("program/");
  QDir().mkpath(folder + QStringLiteral("GE"));
  ASSERT_TRUE(QFile::copy(canton_testing::kSourceDir + QStringLiteral("data/EG15J1.xml"), folder + QStringLiteral("EG15J1.xml")));
  ASSERT_TRUE(QFile::copy(canton_testing::kSourceDir + QStringLiteral("data/SprachWahl.xml"), folder + QStringLiteral("SprachWahl.xml")));
  QFile canton(folder + QStringLiteral("GE/GE15J1.xml"));
  ASSERT_TRUE(canton.open(QIODevice::WriteOnly));
  canton.write("<dataroot><EG><n>D2</n></EG><EG><n>D3</n></EG><EG><n>RV</n></EG><EG><n>ZI</n></EG><EG><n>PG</n></EG>"
               "<EG><n>VS</n></EG><EG><n>G2</n></EG><EG><n>LA</n></EG></dataroot>");
  canton.close();
  core::gProjekt().Pfad = folder;
  core::gProjekt().Sprachwahl = 1;
  core::setCantonLayer(std::make_unique<WithoutSheetCopies>());
  for (const char* page : {"DA2 D2A", "D3L D3A", "RVA RVA", "ZIA ZIA", "PGA PGA", "PGA PGB", "VSA VSA",
                           "VSA VSB", "G2A G2B", "L00 LAA"})
    core::gTaxForms().Add(QLatin1String(page));
  schedules::AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const schedules::ScheduleState& state = schedules::scheduleState();
  EXPECT_EQ(state.gAufstellungen.Count(), 20);
  EXPECT_EQ(itemCount(state.gAufstellungen.Item(QStringLiteral("DA2D2AVN065"))->Datentyp), 11);
  EXPECT_EQ(itemCount(state.gAufstellungen.Item(QStringLiteral("L00LAAVN002"))->Datentyp), 5);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("L00 LAA"))->Aufstellungen.size(), 11 * 11);
}

// Each field that owns a schedule is marked and gets a button at its left: the first fields
// of the four debt tables, the securities lists and the item fields of the allocation sheets.
TEST_F(GeScheduleDefinitions, TheFieldsThatOwnAScheduleAreMarked) {
  preparePageWindows(std::make_unique<canton_testing::WithoutDatabase>());
  schedules::AssistentLesen();
  forms::setPageSchedules(std::make_unique<schedules::DefinitionPageSchedules>());
  // The canton's own dialog buttons come first in each list (SJA A000, EAA A000 …).
  const struct {
    const char* page;
    QStringList marked;
  } cases[] = {{"SJV SJA", {"A000", "A002", "A032", "A062", "A092"}},
               {"WJV WJA", {"A002", "A017", "A026", "N065", "N105", "N145"}},
               {"EAL EAA", {"A000", "A012", "A027", "A047", "A068", "A074"}},
               {"EB2 EBA", {"A000", "A012", "A027", "A047", "A063", "A065"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(c.page));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    forms::Formular window;
    window.resize(1100, 900);
    ASSERT_TRUE(window.Load());
    window.show();
    QApplication::processEvents();
    QStringList marked;
    for (const forms::Eingaben& field : window.content().colVA)
      if (field.Defaults.startsWith(QLatin1String("#OL"))) marked << QStringLiteral("A") + core::FnKey(field.Index);
    for (const forms::Eingaben& field : window.content().colVN)
      if (field.Defaults.startsWith(QLatin1String("#OL"))) marked << QStringLiteral("N") + core::FnKey(field.Index);
    marked.sort();
    EXPECT_EQ(marked, c.marked);
    QStringList buttons;
    for (const forms::Options& icon : window.content().colOptions)
      buttons << icon.FeldType.left(2).right(1) + core::FnKey(static_cast<std::int16_t>(icon.FeldIndex));
    buttons.sort();
    EXPECT_EQ(buttons, c.marked);
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (!folder.isEmpty() && QLatin1String(c.page) == QLatin1String("SJV SJA")) {
      QDir().mkpath(folder);
      window.CheckForDraw();
      window.grab().save(folder + QStringLiteral("/SJA-schedules_100.png"));
    }
    window.Unload();
  }
}

}  // namespace
