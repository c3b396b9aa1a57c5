// The annex forms of the Liechtenstein demo return as the demo tool stores them: read back
// without a calculation they hold what their routines compute from the seeds, opening each
// page shows those values, and the e-tax XML of the return carries their entries and
// validates. With FISKARO_SCREENSHOTS set it leaves pictures of the pages.
#include "canton/fl/FlCantonLayer.h"
#include "canton/fl/FlEtaxXml.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeMap.h"
#include "exchange/InstallExchange.h"
#include "exchange/MapXml.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "platform/Database.h"
#include "tests/canton/SchemaCheck.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kTick = QStringLiteral("ü");

struct Stored {
  int page;
  char kind;
  int index;
  const char* value;
};

class FlDemoAnnexForms : public canton_tests::DemoBuildFixture {
 protected:
  FlDemoAnnexForms() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    exchange::installExchange();
    ASSERT_NO_FATAL_FAILURE(beforeStart());
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  // What a test changes in the data folder before the start.
  virtual void beforeStart() {}
  QByteArray etaxDocument() {
    return exchange::latin1WithReferences(canton::fl::EtaxDocument(core::cantonLayer(), canton::fl::openReturnIdentity(),
                                                                   [] { return exchange::ReadBarcodeMap(); }));
  }
  // The form's pages as stored, read without the layer's defaults or calculation.
  void expectStored(const char* form, const char* pages, const std::vector<Stored>& values) {
    core::LesenDB(QLatin1String(form), QLatin1String(pages));
    const core::ValueArrays& a = core::valueStore().pages;
    for (const Stored& v : values) {
      const core::ValueArray& array = v.kind == 'A' ? a.VA : v.kind == 'N' ? a.VN : v.kind == 'R' ? a.VR : a.VD;
      EXPECT_EQ(array(v.page, v.index), QString::fromUtf8(v.value)) << form << " " << v.page << v.kind << v.index;
    }
  }
  // The whole page: the window is made as large as the fields of a landscape page need.
  void picture(const char* name) {
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      window_->resize(1400, 1500);
      QApplication::processEvents();
      EXPECT_TRUE(window_->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
  }
};

TEST_F(FlDemoAnnexForms, TheStoredPagesHoldTheComputedValues) {
  // Income statement: the expense rows typed positive are stored negative, the user's
  // classification of the corrections is kept, the funds' income (3'100) and its correction
  // (14'851) come from the collective-investment records, and the totals are formed; the
  // balance sheet adds its allowances negative, takes the funds (10'800 + 182'100) and the
  // modified equity from their records, and balances.
  expectStored("DFL DF", "AB--",
               {{0, 'N', 0, "4800000"}, {0, 'N', 3, "-2900000"}, {0, 'N', 6, "15000"}, {0, 'N', 7, "-85000"},
                {0, 'N', 44, "15000"}, {0, 'A', 23, "ü"}, {0, 'A', 27, "ü"}, {0, 'N', 76, "3100"},
                {0, 'N', 77, "14851"}, {0, 'A', 116, "ü"}, {0, 'R', 0, "482600"}, {0, 'R', 1, "95851"},
                {1, 'N', 4, "-25000"}, {1, 'N', 7, "-120000"}, {1, 'N', 42, "1391250"}, {1, 'N', 43, "192900"},
                {1, 'R', 0, "2295000"}, {1, 'R', 1, "2295000"}});
  // Modified equity by quarter: the dividend of the second quarter weighs 2.5 quarters,
  // retained earnings 200'000, 120'000, 135'000, 150'000, 120'000 average 141'250, and group 3
  // gives 4 % of 337'500 less 2'500.
  expectStored("HBL HB", "A---",
               {{0, 'A', 4, "ü"}, {0, 'N', 1, "-80000"}, {0, 'R', 0, "-50000"}, {0, 'R', 3, "1000000"},
                {0, 'R', 5, "141250"}, {0, 'R', 12, "1391250"}, {0, 'N', 57, "1450000"}, {0, 'R', 6, "337500"},
                {0, 'R', 22, "13500"}, {0, 'R', 23, "11000"}});
  // Tax allocation: Schaan, Vaduz and Eschen with their numbers; the first column of the key
  // takes the rounding difference (62.911 + 24.883 + 12.207 is 100.001); the key of page B
  // gives page A its pairs and the allocation percentage, 100 less the partner of 9.078,
  // stored as its decimal text 9.078; row 2 is interpolated.
  expectStored("HDL HD", "AB--",
               {{1, 'A', 2, "Schaan"}, {1, 'A', 3, "Vaduz"}, {1, 'A', 4, "Eschen"}, {0, 'D', 6, "5"},
                {0, 'D', 7, "1"}, {0, 'D', 8, "7"}, {1, 'R', 10, "6390000"}, {1, 'R', 16, "62.91"},
                {1, 'R', 17, "24.883"}, {1, 'R', 18, "12.207"}, {0, 'A', 11, "ü"}, {0, 'N', 29, "4810000"},
                {0, 'R', 31, "7028000"}, {0, 'R', 35, "9.078"}, {0, 'R', 34, "90.922"}, {0, 'N', 37, "9.078"},
                {0, 'N', 49, "1250000"}, {0, 'R', 43, "1300000"}, {0, 'R', 50, "38142"}, {1, 'N', 62, "-38142"}});
  // Collective investments, simplified: 90 % and 35 % counted for the two other funds, the
  // real-estate fund in full and forced to quarterly, the fund below 20 % not counted.
  expectStored("H00 HH", "AB--",
               {{0, 'N', 9, "135000"}, {0, 'N', 10, "148500"}, {0, 'N', 20, "28000"}, {0, 'N', 21, "28700"},
                {0, 'N', 42, ""}, {0, 'R', 94, "163000"}, {0, 'R', 96, "200000"}, {0, 'R', 98, "117000"},
                {1, 'R', 78, "163000"}, {1, 'R', 81, "200000"}, {1, 'R', 44, "141750"}, {1, 'A', 16, ""},
                {1, 'A', 17, "ü"}, {1, 'A', 12, "Rheintal Immobilienfonds"}, {1, 'A', 14, "Immobilien > 80%"}});
  // Collective investments, full: the signs by offset, one fund by quarter, one by year with
  // its half unit kept.
  expectStored("I00 HI", "AB--",
               {{0, 'N', 2, "-1800"}, {0, 'N', 6, "-800"}, {0, 'N', 21, "-1500"}, {0, 'N', 22, "300"},
                {0, 'R', 26, "123800"}, {1, 'R', 26, "125000"}, {1, 'R', 57, "122600"}, {1, 'R', 59, "64625.5"},
                {1, 'A', 5, "Liechtenstein Dividenden"}});
}

TEST_F(FlDemoAnnexForms, TheOpenedPagesShowTheirComputedValues) {
  struct Shown {
    const char* page;
    const char* field;
    const char* text;
  };
  const Shown shown[] = {
      {"DFL DFA", "N003", "-2'900'000.00"}, {"DFL DFA", "R000", "482'600.00"}, {"DFL DFB", "R001", "2'295'000.00"},
      {"HBL HBA", "R005", "141'250.00"},    {"HDL HDA", "N037", "9.08"},       {"HDL HDB", "R016", "62.91"},
      {"H00 HHB", "R078", "163'000.00"},    {"I00 HIB", "R057", "122'600.00"},
  };
  for (const Shown& s : shown) {
    forms::Formular& page = openPage(s.page);
    const forms::PageContent& content = page.content();
    const QString field = QLatin1String(s.field);
    const auto& column = field.startsWith(QLatin1Char('R')) ? content.colVR : field.startsWith(QLatin1Char('N')) ? content.colVN : content.colVA;
    EXPECT_EQ(column.item(field.mid(1)).Text, QString::fromUtf8(s.text)) << s.page << " " << s.field;
    picture((QStringLiteral("fl-demo-") + QLatin1String(s.page).mid(4)).toLatin1().constData());
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(FlDemoAnnexForms, TheEtaxDocumentCarriesTheAnnexEntriesAndValidates) {
  const QByteArray xml = etaxDocument();
  // The document is ISO-8859-1: "ä" is the byte 0xE4, "ü" 0xFC.
  for (const char* entry :
       {"<fh fn=\"DF\" fseq=\"1\" desc=\"Datenerfassungsformular zur Steuererkl\xe4rung\">",
        "<dr z=\"N003\" b=\"1\" s=\"1\" t=\"P\" w=\"-2900000\"/>", "<dr z=\"A023\" b=\"1\" s=\"1\" t=\"T\" w=\"\xfc\"/>",
        "<fh fn=\"HB\"", "<dr z=\"R023\" b=\"1\" s=\"1\" t=\"P\" w=\"11000\"/>", "<fh fn=\"HD\"",
        "<dr z=\"R035\" b=\"1\" s=\"1\" t=\"W\" w=\"9.078\"/>", "<dr z=\"R016\" b=\"2\" s=\"1\" t=\"W\" w=\"62.910\"/>",
        "<dr z=\"A004\" b=\"2\" s=\"3\" t=\"T\" w=\"Eschen\"/>", "<dr z=\"D008\" b=\"1\" s=\"3\" t=\"T\" w=\"7\"/>",
        "<fh fn=\"HH\"", "<dr z=\"R081\" b=\"2\" s=\"1\" t=\"P\" w=\"200000\"/>", "<fh fn=\"HI\"",
        "<dr z=\"R059\" b=\"2\" s=\"2\" t=\"W\" w=\"64625.500\"/>"})
    EXPECT_TRUE(xml.contains(entry)) << entry;
  // Rows whose value is empty on this return are left out.
  EXPECT_FALSE(xml.contains("z=\"A015\"")) << "the allocation by amounts is not ticked";
  const QString schema = core::gProjekt().Pfad + QStringLiteral("FL/FL15J_etax.xsd");
  EXPECT_EQ(canton_tests::validateXml(xml, schema), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The same return with its main form only: the annex forms of the map, read and computed empty,
// leave no record in the document.
class FlDemoMainFormOnly : public FlDemoAnnexForms {
 protected:
  void beforeStart() override {
    auto db = platform::Database::open(dataFolder() + QStringLiteral("FL/FL15J.MDB"));
    ASSERT_TRUE(db.ok());
    for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"})
      ASSERT_TRUE(db.value().execute(QStringLiteral("DELETE FROM %1 WHERE DBField <> ?").arg(QLatin1String(table)),
                                     {QStringLiteral("GHS")}).ok());
  }
};

TEST_F(FlDemoMainFormOnly, TheAnnexFormsOfTheMapLeaveNoRecord) {
  const QByteArray xml = etaxDocument();
  EXPECT_TRUE(xml.contains("<fh fn=\"GH\""));
  for (const char* form : {"DF", "HB", "HD", "HH", "HI"})
    EXPECT_FALSE(xml.contains(QByteArray("<fh fn=\"") + form + '"')) << form;
  EXPECT_EQ(canton_tests::validateXml(xml, core::gProjekt().Pfad + QStringLiteral("FL/FL15J_etax.xsd")), QString());
}

}  // namespace
