#include "GrisonsFixture.h"

#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/HasSpouse.h"
#include "core/LetterAddress.h"
#include "core/ReportTexts.h"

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

// A printed schedule's header: the register number, then the whole address in one line.
TEST_F(GrScheduleLinks, ThePrintedHeaderCarriesTheRegisterNumberAndTheOneLineAddress) {
  core::setHasSpouse([] { return false; });
  core::Felder& f = core::gFelder();
  const std::pair<const char*, const char*> values[] = {
      {"NameSt", "Alpina Holz AG"}, {"VornameSt", ""},    {"RegisterNr", "CH-350.3.000.111-2"}, {"Adr1", ""},
      {"Adr2", ""},                 {"Adr3", ""},         {"Strasse", "Kornplatz 2"},           {"Postfach", ""},
      {"PLZ", "7000"},              {"Ort", "Chur"},      {"Land", ""},                         {"VornameEG", ""},
      {"Anrede", ""},               {"GeschlechtID", ""}, {"ZivilstandID", ""},                 {"FrauAnrede", ""}};
  for (const auto& [name, text] : values) {
    const QString column = QString::fromLatin1(name);
    if (!f.Contains(column)) f.Add(column, QString());
    f.Item(column).Wert = QString::fromUtf8(text);
  }
  core::ReportTexts report;
  report.header = QStringLiteral("Aufstellung: Liegenschaften{\\par }");
  core::cantonLayer().AufstellungKopfzeile(report);
  EXPECT_EQ(report.header, QStringLiteral("Aufstellung: Liegenschaften{\\par }{\\par }Reg.-Nr.: CH-350.3.000.111-2{\\par }") +
                               core::AdrOneLine());
  EXPECT_TRUE(core::AdrOneLine().contains(QStringLiteral("Kornplatz 2, 7000 Chur"))) << core::AdrOneLine().toStdString();
  core::setHasSpouse(nullptr);
}

}  // namespace
