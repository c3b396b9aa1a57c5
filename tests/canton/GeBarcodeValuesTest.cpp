/*
 * Checks how a single value becomes a record of the Geneva barcode document and how names of
 * cantons, municipalities and countries become numbers. The fixture sets up the two sources of the
 * place lookups: a new client database in the global slot, filled with three municipalities, and a
 * program path that leads to the country file. Value checks go through record(), which hands one
 * value to a new writer and returns the whole text, while the lookups are also called directly. A
 * test that needs the country file to be absent moves the path after the setup.
 */
#include "canton/ge/GeBarcodeValues.h"
#include "canton/ge/GeBarcodeWriter.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

// GoogleTest finds this printer through the namespace of the argument type, so it has to stand in
// the global namespace with QString and not in the unnamed one below.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace canton::ge::barcode;

// The Geneva build with a client database whose municipalities include Fribourg, and the
// shipped country file.
class BarcodeValues : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir()).Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    auto created = core::schema::createClientDb(dir() + QStringLiteral("kunde.mdb"), 2015);
    ASSERT_TRUE(created.ok());
    // The database moves into the global slot before the rows go in, because the insert and the
    // later lookups both reach it there.
    core::gKundeDB().emplace(std::move(created).value());
    ASSERT_TRUE(core::gKundeDB()
                    ->execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName, BFSNr) VALUES "
                                             "(1, 10, 1700, 'Fribourg', 2196), (2, 10, 1212, 'Lancy', 6628), (3, 10, 1000, 'Nulle', NULL)"))
                    .ok());
  }
  void TearDown() override {
    // The database file lies in the fixture's folder, so the database is let go before the base
    // class tears down.
    core::gKundeDB().reset();
    CoreFixture::TearDown();
  }

  // The one record the writer appends for the value, or "" when none.
  QString record(const QString& type, const QString& value, const QString& m = {}, const QString& zeroRule = {},
                 const QString& conversion = {}) {
    // A new writer for each call means that text() holds this one value's record and nothing from
    // an earlier case.
    BarcodeWriter writer(layer_, {}, {});
    // The order differs from that of record(): conversion comes first here, then the zero rule,
    // then m.
    writer.WriteXmlWert(QStringLiteral("F1"), QStringLiteral("C1"), type, value, conversion, zeroRule, m);
    return writer.text();
  }

  canton::ge::GeCantonLayer layer_;
};

QString dr(const char* m, const QString& v) {
  return QStringLiteral("<dr f=\"F1\" c=\"C1\" m=\"%1\" v=\"%2\"/>\r\n").arg(QLatin1String(m), v);
}

// A blank value normally gives no record, but B writes false for it, and with m equal to 1 type N
// writes 0 and type D an empty v. The same m also keeps a zero that the rule ">0" would drop.
// Types are case sensitive: N turns 45% into 45, n leaves it as it is.
TEST_F(BarcodeValues, ValueTypesShapeTheRecord) {
  struct Case {
    const char* type;
    QString value;
    const char* m;
    const char* zeroRule;
    QString expected;  // "" no record
  };
  // The M rows fit rounding down first and then taking the negative of the absolute value: 12.5
  // goes to 12 and -12, -12.5 goes to -13 and stays -13, 0.4 goes to 0 and is written without a
  // sign.
  const Case cases[] = {
      {"M", "12.5", "", "", dr("0", "-12")},
      {"M", "-12.5", "", "", dr("0", "-13")},
      {"M", "0.4", "", "", dr("0", "0")},
      {"M", "", "", "", ""},
      {"N", "45%", "", "", dr("0", "45")},
      {"N", "1234.99", "", "", dr("0", "1234")},
      {"N", "0", "", ">0", ""},
      {"N", "0", "1", ">0", dr("1", "0")},
      {"N", "", "1", "", dr("1", "0")},
      {"N", "", "0.5", "", ""},
      {"N", "abc", "", "", dr("0", "abc")},
      {"B", QString::fromUtf8("Ü"), "", "", dr("0", "true")},
      {"B", QString::fromUtf8("ü"), "", "", dr("0", "true")},
      {"B", "x", "", "", dr("0", "false")},
      {"B", "", "", "", dr("0", "false")},
      {"F3", "2", "", "", dr("0", "2.000")},
      {"F3", "1.23456", "", "", dr("0", "1.235")},
      {"F3", "0", "", "", dr("0", "0")},
      {"P", "0", "", "", ""},
      {"P", "", "", "", ""},
      {"P", "7.5", "", "", dr("0", "7.5")},
      {"D", "31.12.2014", "", "", dr("0", "20141231")},
      {"D", "abc", "", "", ""},
      {"D", "", "1", "", dr("1", "")},
      {"x", "A&B<C>'\"", "", "", dr("0", "A&amp;B&lt;C&gt;&apos;&quot;")},
      {"n", "45%", "0.5", "", dr("0.5", "45%")},
      {"", "   ", "", "", ""},
  };
  // A null and an empty QString compare equal, so "" as the expected text also covers a writer
  // that has appended nothing.
  for (const Case& c : cases)
    EXPECT_EQ(record(QLatin1String(c.type), c.value, QLatin1String(c.m), QLatin1String(c.zeroRule)), c.expected)
        << c.type << " " << c.value.toStdString() << " m " << c.m;
}

// Both the French name and the two-letter code are accepted, but accent, case and blanks must
// match; otherwise the result is empty.
TEST_F(BarcodeValues, CantonNumbersCompareExactly) {
  EXPECT_EQ(KantonCodeNummer(QString::fromUtf8("Genève")), QStringLiteral("9025"));
  EXPECT_EQ(KantonCodeNummer(QStringLiteral("GE")), QStringLiteral("9025"));
  EXPECT_EQ(KantonCodeNummer(QStringLiteral("JU")), QStringLiteral("9026"));
  EXPECT_EQ(KantonCodeNummer(QString::fromUtf8("Bâle-Campagne")), QStringLiteral("9013"));
  for (const char* other : {"geneve", "ge", " GE ", "Geneve", "", "XX"}) EXPECT_EQ(KantonCodeNummer(QLatin1String(other)), QString()) << other;
}

// Fribourg is a canton as well, so 2196 from the inserted row shows that the municipality is asked
// first. Zurich and France have no row and fall through to the canton and country numbers. Nulle
// has a row without a number and ends up empty.
TEST_F(BarcodeValues, PlaceConversionsPreferTheMunicipality) {
  BarcodeWriter writer(layer_, {}, {});
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("Fribourg")), QStringLiteral("2196"));
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("Lancy")), QStringLiteral("6628"));
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("Zurich")), QStringLiteral("9001"));
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("Nulle")), QString());
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("France")), QStringLiteral("8212"));
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("Nowhere")), QString());
  // The quotes count as part of the name that is looked for, so no row matches and the number of
  // Lancy does not come back.
  EXPECT_EQ(GemeindeBfsNr(QStringLiteral("Lancy' OR '1'='1")), QString());
  EXPECT_EQ(record(QStringLiteral("x"), QStringLiteral("Lancy"), {}, {}, QStringLiteral("-1")), dr("0", "6628"));
  EXPECT_EQ(record(QStringLiteral("x"), QStringLiteral("GE"), {}, {}, QStringLiteral("-2")), dr("0", "9025"));
  // Conversion -2 knows cantons only, unlike -1, so a municipality gives no number and the record
  // is left out.
  EXPECT_EQ(record(QStringLiteral("x"), QStringLiteral("Lancy"), {}, {}, QStringLiteral("-2")), QString());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Blanks around the name are dropped, but case still counts.
TEST_F(BarcodeValues, CountryCodesComeFromTheCountryFile) {
  CountryCodes countries;
  EXPECT_EQ(countries.LandCode(QStringLiteral("Suisse")), QStringLiteral("8100"));
  EXPECT_EQ(countries.LandCode(QStringLiteral("  France ")), QStringLiteral("8212"));
  EXPECT_EQ(countries.LandCode(QStringLiteral("france")), QString());
  EXPECT_FALSE(countries.missing());
}

TEST_F(BarcodeValues, AMissingCountryFileIsReportedOncePerDocument) {
  // The fixture folder holds no country file, so moving the path there after SetUp makes the
  // lookup fail.
  core::gProjekt().Pfad = dir();
  dialogs().msgBoxAnswers.push_back(1);
  // Both lookups share this writer, which is what lets the second one pass without another
  // message; just one answer is queued for the box.
  BarcodeWriter writer(layer_, {}, {});
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("Suisse")), QString());
  EXPECT_EQ(writer.OrtCodeNummer(QStringLiteral("France")), QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("CodeLand.txt")));
}

}  // namespace
