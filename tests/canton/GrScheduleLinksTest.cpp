#include "GrisonsFixture.h"

#include "core/FederalForms.h"
#include "federal/FederalCatalogue.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"

#include <QDir>
#include <QFile>

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QChar kSep(0xA6);

// Every key of the Graubünden schedule-link table.
const char* const kKeys[] = {
    "KJAKJDVN154", "KJAKJDVN105", "KJAKJDVN049", "KJAKJAVA033", "K5AK5AVA004", "KJAKJCVA003", "KJAKJBVX000",
    "KJAKJBVA003", "KJAKJBVA006", "GOSGOBVA003", "GOSGOBVA006", "GOSGOAVA000", "GOSGOAVA002", "GOSGOAVA004",
    "GOSGOAVA006", "K00KBAVN035", "K00KBAVA012", "G3SG3AVA018", "GJSGJAVA018", "D2LD2AVN060", "D3LD3AVN084",
    "WJVWJAVN039", "SJVSJAVA000", "SJVSJBVA000", "AAAAABVA003", "AAAAABVA008", "AAAAABVA020", "AAAAAAVX000",
    "SSLSSAVX000", "ABAABAVX000", "HJ0HJAVX000", "HJ0HJAVA104", "HJ0HJAVN018", "HJ0HJBVN045", "GHSGHBVX000",
    "GHSGHBVX001", "GHSGHCVA007", "GHSGHCVA003", "GHSGHCVA005", "GHSGHDVA014", "GHSGHDVX000", "VEAVEDVX000",
    "VEAVEDVA014", "VEAVEBVX000", "VEAVEBVA006", "VEAVECVA006", "VEAVECVA003", "VEAVECVA009", "VEAVECVA011"};

class GrScheduleLinks : public canton_testing::GrisonsFixture {
 protected:
  static QString layout(const QString& key) { return core::cantonLayer().AufstellungFeldZiel(key); }
  static QString layout(const char* key) { return layout(QLatin1String(key)); }

  // The cells of a layout, after its three header fields.
  static QStringList cellsOf(const QString& data) {
    const QStringList fields = data.split(kSep);
    return fields.mid(3, fields.size() - 4);
  }

  // The cells of row `row` (from 1).
  static QStringList rowOf(const QString& data, int row) {
    const int columns = data.section(kSep, 1, 1).toInt();
    return cellsOf(data).mid((row - 1) * columns, columns);
  }
};

TEST_F(GrScheduleLinks, LayoutsReadCharacterForCharacter) {
  EXPECT_EQ(layout("KJAKJCVA003"), QStringLiteral("5¦2¦¦A003¦N036¦A004¦N037¦A005¦N038¦A007¦N039¦A008¦N040¦"));
  EXPECT_EQ(layout("AAAAABVA020"), QStringLiteral("3¦1¦¦A020¦A021¦A022¦"));
  EXPECT_EQ(layout("KJAKJBVX000"), QStringLiteral("4¦2¦¦"));
  EXPECT_EQ(layout("KJAKJBVA003"), QStringLiteral("4¦2¦¦A003¦N005¦A004¦N006¦A005¦N007¦A010¦N014¦"));
  EXPECT_EQ(layout("VEAVEDVA014"),
            QStringLiteral("10¦1¦¦A014¦A015¦A016¦A017¦A018¦A019¦A020¦A021¦A010¦A011¦"));
  EXPECT_EQ(layout("GHSGHBVX001"),
            QStringLiteral("6¦3¦¦A011¦N016¦N017¦A012¦N018¦N019¦A013¦N020¦N021¦A014¦N022¦N023¦A017¦N042¦N043¦"));

  const QString debts = layout("SJVSJAVA000");
  EXPECT_TRUE(debts.startsWith(QStringLiteral(
      "20¦6¦2¦A000¦C¦A001¦C¦C¦C¦A003¦A005¦A004¦N000¦A002¦N001¦A006¦C¦A007¦")))
      << debts.toStdString();
  EXPECT_EQ(rowOf(debts, 20), QString("A057¦A059¦A058¦N018¦A056¦N019").split(kSep));
  EXPECT_EQ(layout("SJVSJBVA000"), debts);

  const QString securities = layout("WJVWJAVN039");
  EXPECT_EQ(rowOf(securities, 13).first(), QStringLiteral("A000_1"));
  EXPECT_TRUE(securities.endsWith(QStringLiteral("¦¦N039¦¦N040¦¦N041¦")));

  const QString depreciation = layout("AAAAABVA008");
  EXPECT_EQ(rowOf(depreciation, 3), QString("A010¦A013¦N015¦N021¦N027¦R004").split(kSep));
  EXPECT_EQ(rowOf(depreciation, 4), QString("A014¦A017¦N016¦N022¦N028¦R005").split(kSep));

  EXPECT_EQ(layout("G3SG3AVA018"), layout("GJSGJAVA018"));
  EXPECT_EQ(layout("GHSGHDVX000"), layout("VEAVEDVX000"));
}

TEST_F(GrScheduleLinks, KeysMatchByTheirFirstElevenCharactersElseTheFederalAnswer) {
  EXPECT_EQ(layout("KJAKJCVA003XYZ"), layout("KJAKJCVA003"));
  for (const char* key : {"K01KBAVA012", "KJAKJCVA00", "", "AAAAABVA021"})
    EXPECT_EQ(layout(key), core::federalForms().FederalScheduleData(QLatin1String(key))) << key;
}

// Each layout has no more cells than its grid, and every target lies within the counts of the
// page it names (the own page, or page B for "_1").
TEST_F(GrScheduleLinks, EveryCellFitsItsGridAndItsPage) {
  for (const char* key : kKeys) {
    const QString data = layout(key);
    ASSERT_FALSE(data.isEmpty()) << key;
    const QStringList header = data.split(kSep).mid(0, 3);
    const int rows = header.at(0).toInt();
    const int columns = header.at(1).toInt();
    ASSERT_GT(rows * columns, 0) << key;
    const QStringList cells = cellsOf(data);
    EXPECT_LE(cells.size(), rows * columns) << key;
    EXPECT_EQ(cells.size() % columns, 0) << key;
    for (const QString& cell : cells) {
      if (cell.isEmpty() || cell == QLatin1String("G") || cell == QLatin1String("C")) continue;
      const int kind = QStringLiteral("ANR").indexOf(cell.at(0));
      ASSERT_GE(kind, 0) << key << ' ' << cell.toStdString();
      ASSERT_TRUE(cell.size() == 4 || (cell.size() == 6 && cell.mid(4) == QLatin1String("_1")))
          << key << ' ' << cell.toStdString();
      const int page = cell.size() == 6 ? 1 : QLatin1String(key).at(5).toLatin1() - 'A';
      const QString pageCode = QLatin1String(key).mid(3, 2) + QChar('A' + page);
      const auto counts = core::cantonLayer().AnzahlFelder(pageCode);
      ASSERT_TRUE(counts.has_value()) << pageCode.toStdString();
      EXPECT_LE(cell.mid(1, 3).toInt(), (*counts)[static_cast<std::size_t>(kind)])
          << key << ' ' << cell.toStdString();
    }
  }
}

}  // namespace

namespace {

class GrScheduleDefinitions : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    schedules::resetScheduleState();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  void TearDown() override {
    schedules::resetScheduleState();
    core::setFederalForms(nullptr);
    GrisonsFixture::TearDown();
  }
};

// After the load the sheets K01 to K09 hold copies of sheet K00's schedules and questions,
// each tied to its own sheet; every layout key of the build has its definition.
TEST_F(GrScheduleDefinitions, TheFurtherCapitalGainSheetsGetSheetK00sSchedules) {
  buildCatalogue({.Kapital = true});
  schedules::AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const char* key : kKeys) {
    const schedules::Aufstellung* schedule = state.gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr) << key;
    EXPECT_EQ(schedule->Data, core::cantonLayer().AufstellungFeldZiel(QLatin1String(key))) << key;
    EXPECT_EQ(schedule->Breite.count(kSep), schedule->Data.section(kSep, 1, 1).toInt()) << key;
  }
  for (const char* question : {"KJAKJDVD001", "KJAKJDVD002", "KJAKJDVD003"})
    EXPECT_EQ(state.gAufFragen.Item(QLatin1String(question)).MenuKey, QStringLiteral("KJAKJAVA033"));
  for (int n = 1; n <= 9; ++n) {
    const QString sheet = QStringLiteral("K%1").arg(n, 2, 10, QLatin1Char('0'));
    SCOPED_TRACE(sheet.toStdString());
    const schedules::Aufstellung* acquisition = state.gAufstellungen.Item(sheet + QStringLiteral("KBAVA012"));
    const schedules::Aufstellung* sale = state.gAufstellungen.Item(sheet + QStringLiteral("KBAVN035"));
    ASSERT_NE(acquisition, nullptr);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(acquisition->Data, state.gAufstellungen.Item(QStringLiteral("K00KBAVA012"))->Data);
    EXPECT_EQ(sale->Data, state.gAufstellungen.Item(QStringLiteral("K00KBAVN035"))->Data);
    EXPECT_EQ(acquisition->RelatedForm, sheet + QStringLiteral(" KBA"));
    EXPECT_EQ(sale->RelatedForm, sheet + QStringLiteral(" KBA"));
    EXPECT_EQ(sale->LinkedTo, sheet + QStringLiteral("KBAVA012"));
    EXPECT_EQ(acquisition->Titel, state.gAufstellungen.Item(QStringLiteral("K00KBAVA012"))->Titel);
    EXPECT_EQ(state.gAufFragen.Item(sheet + QStringLiteral("KBAVD003")).MenuKey, sheet + QStringLiteral("KBAVA012"));
    for (const char* q : {"KBAVD002", "KBAVD004"})
      EXPECT_EQ(state.gAufFragen.Item(sheet + QLatin1String(q)).MenuKey, sheet + QStringLiteral("KBAVN035"));
    EXPECT_EQ(state.gAufFragen.Item(sheet + QStringLiteral("KBAVD004")).Text,
              state.gAufFragen.Item(QStringLiteral("K00KBAVD004")).Text);
  }
}

// A definitions file without sheet K00's acquisition list: one message naming it, and the rest
// loads, the sale lists and questions of the further sheets included.
TEST_F(GrScheduleDefinitions, AFileWithoutATemplateNamesItOnceAndLoadsTheRest) {
  const QString folder = dir() + QStringLiteral("program/");
  QDir().mkpath(folder + QStringLiteral("GR"));
  for (const char* file : {"EG15J.xml", "SprachWahl.xml"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/") + QLatin1String(file), folder + QLatin1String(file)));
  QFile shipped(QStringLiteral(FISKARO_SOURCE_DIR "/data/GR/GR15J.xml"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  QString content = QString::fromUtf8(shipped.readAll());
  const qsizetype key = content.indexOf(QStringLiteral("<Schluessel>K00KBAVA012</Schluessel>"));
  ASSERT_GT(key, 0);
  const qsizetype start = content.lastIndexOf(QStringLiteral("<Aufstellung>"), key);
  const qsizetype end = content.indexOf(QStringLiteral("</Aufstellung>"), key) + qsizetype(sizeof("</Aufstellung>") - 1);
  content.remove(start, end - start);
  QFile damaged(folder + QStringLiteral("GR/GR15J.xml"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(content.toUtf8());
  damaged.close();
  core::gProjekt().Pfad = folder;
  buildCatalogue({.Kapital = true});
  dialogs().msgBoxAnswers.push_back(1);
  schedules::AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("K00KBAVA012")));
  const schedules::ScheduleState& state = schedules::scheduleState();
  EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("K05KBAVA012")), nullptr);
  EXPECT_NE(state.gAufstellungen.Item(QStringLiteral("K05KBAVN035")), nullptr);
  EXPECT_TRUE(state.gAufFragen.Contains(QStringLiteral("K05KBAVD003")));
  EXPECT_FALSE(dialogs().exitCode.has_value());
}

}  // namespace
