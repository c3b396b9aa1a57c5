/*
 * The tests follow barcode data from a single value, through one record, to a whole form page. Map
 * nodes are built in memory, and a page takes its values from the value store after asking the
 * canton layer to read the form. Records are appended as text to gBarcodeData in the page globals,
 * so that state is reset around each test and read back at the end. The canton changes the
 * formatting and has to be set before a value is formatted.
 */
#include "core/CantonLayer.h"
#include "core/HasSpouse.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeStream.h"
#include "forms/PageGlobals.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

// A canton reader that records the forms read and leaves the arrays as the test set them.
class ReadingLayer : public core::CantonLayer {
 public:
  explicit ReadingLayer(QStringList& read) : read_(read) {}
  // Joins both arguments with a bar, so one string shows which form and which pages were asked
  // for.
  void KantonLesen(const QString& formKey, const QString& pages) override { read_ << formKey + QLatin1Char('|') + pages; }
  // Does nothing, so the values a test has put into the arrays reach the records unchanged.
  void KantonKalk(bool, bool, bool&, const QString&) override {}

 private:
  QStringList& read_;
};

class BarcodeStream : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    forms::resetPageGlobals();
    core::resetValueStore();
    core::setCantonLayer(std::make_unique<ReadingLayer>(read));
    core::setHasSpouse([] { return false; });
  }
  void TearDown() override {
    // Drops the collected records before the base class cleans up.
    forms::resetPageGlobals();
    CoreFixture::TearDown();
  }
  // Latin-1 maps each byte to one character, so comparing the strings compares the bytes.
  static QString data() { return QString::fromLatin1(forms::pageGlobals().gBarcodeData); }
  QStringList read;
};

core::BarcodeMapNode leaf(const QString& text) { return {QStringLiteral("c"), text, {}}; }

// The place in the list is the child index the writer reads by, so unused places must be given as
// empty strings. The node's own text is that of its children joined together.
core::BarcodeMapNode node(const QStringList& texts) {
  core::BarcodeMapNode n{QStringLiteral("f"), texts.join(QString()), {}};
  for (const QString& text : texts) n.children.push_back(leaf(text));
  return n;
}

// A form node: header children carry their value in child 1.
core::BarcodeMapNode form(const QString& code, const std::vector<core::BarcodeMapNode>& fields) {
  // Builds the layout of the form map: seven headers with the value in child 1, then the fields
  // from index 7. The code becomes header 5 and "A---" header 6.
  core::BarcodeMapNode f{QStringLiteral("e"), {}, {}};
  for (const QString& value : {QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Kopf"),
                               QStringLiteral("GHSGHA"), code, QStringLiteral("A---")})
    f.children.push_back(node({QString(), value}));
  for (const core::BarcodeMapNode& field : fields) f.children.push_back(field);
  return f;
}

TEST_F(BarcodeStream, ValuesAreFormattedByTheirKind) {
  struct Case {
    const char* canton;
    QString kind, value, second;
    // The written kind can differ from the one asked for: PR becomes W, DW and DE become D, N2 and
    // N4 become N, and D/A and X become A.
    QString outKind, expected;
  };
  // Quotes inside a text are doubled and the whole is quoted; a semicolon also leads to quoting,
  // as it separates the parts of a record. SZ and AG round N to whole numbers with halves away
  // from zero, 2.5 to 3 and -2.5 to -3, but N4 keeps 2.5. A fraction is worked out, 1 3/4 to 1.75,
  // while 3/0 stays text. The second argument can change the result: in ZG a "0" box is blank with
  // 100 and "0" with 16012.
  const std::vector<Case> cases = {
      {"GE", "A", "A;B", "", "A", "\"\"\"A;B\"\"\""},
      {"GE", "A", "Sagt \"ja\"", "", "A", "\"Sagt \"\"ja\"\"\""},
      {"GE", "PR", "7.5%", "", "W", "0.075"},
      {"GE", "PR", "", "", "W", ""},
      {"GE", "DW", "311215", "", "D", "20151231"},
      {"NE", "DW", "311215", "", "D", "31122014"},
      {"NE", "DE", "31.12.2015", "", "D", "31122015"},
      {"GE", "D", "kein Datum", "", "D", ""},
      {"GE", "D/A", "31.12.2014", "", "A", "311214"},
      {"GE", "B", "ü", "", "B", "true"},
      {"GE", "B", "", "", "B", "false"},
      {"ZG", "B", "0", "100", "B", ""},
      {"ZG", "B", "0", "16012", "B", "0"},
      {"GE", "N", "1'234.50", "", "N", "1234.50"},
      {"GE", "N", ".5", "", "N", "0.5"},
      {"GE", "N", "12 Stk", "", "N", "12"},
      {"SZ", "N", "2.5", "", "N", "3"},
      {"AG", "N", "-2.5", "", "N", "-3"},
      {"SZ", "N4", "2.5", "", "N", "2.5"},
      {"GE", "N2", "3.5", "", "N", "3.50"},
      {"GE", "N2", "-3.5", "", "N", "-3.5"},
      {"GE", "W", "120 m2", "", "W", "120"},
      {"GE", "W", "12.", "", "W", "12.0"},
      {"GE", "W", "0", "", "W", ""},
      {"ZG", "W", "-5", "30280", "W", "0"},
      {"NE", "R", "1'234.5", "", "R", "1235"},
      {"GE", "R", "1'234.5", "", "R", "1'234.5"},
      {"GE", "X", "1 3/4", "", "A", "1.75"},
      {"GE", "X", "3/0", "", "A", "3/0"},
      {"GE", "?", "as is", "", "?", "as is"},
  };
  for (const Case& c : cases) {
    core::gProjekt().setKanton(c.canton);
    const exchange::BarcodeValue v = exchange::FormatBarcodeValue(c.kind, c.value, c.second, false);
    EXPECT_EQ(v.kind, c.outKind) << c.canton << " " << c.kind.toStdString() << " " << c.value.toStdString();
    EXPECT_EQ(v.value, c.expected) << c.canton << " " << c.kind.toStdString() << " " << c.value.toStdString();
  }
}

TEST_F(BarcodeStream, ARecordIsWrittenOnlyForANonBlankValue) {
  EXPECT_FALSE(exchange::WriteBarcodeWert("100", "2", "3", "N", " ", false));
  // The text "0" is not blank, but kind W formats it to nothing; the decision is made on the
  // formatted value.
  EXPECT_FALSE(exchange::WriteBarcodeWert("100", "2", "3", "W", "0", false));
  EXPECT_EQ(data(), QString());
  EXPECT_TRUE(exchange::WriteBarcodeWert("100", "2", "3", "PR", "7.5%", false));
  // The three keys come first, then the written kind W, not PR, then the value, each closed by a
  // semicolon.
  EXPECT_EQ(data(), "<WB>100;2;3;W;0.075;<WE>\r\n");
}

TEST_F(BarcodeStream, APageWritesItsFieldsBySourceKind) {
  core::gProjekt().setKanton("ZG");
  core::VA()(0, 5) = "Muster AG";
  core::VN()(0, 7) = "1500";
  core::VD()(0, 2) = "1";
  core::GHVN()(0, 3) = "42";
  // Child 7 names the source: A reads VA, N reads VN, RA reads VD and G gives the occurrence.
  // Child 8 is the index, or a constant such as "Konstante" when it is no number. A "1" in child 6
  // turns field 4 to GHVN, which gives 42. Field 7 finds nothing at index 8 and falls back to the
  // 99 in child 11. Fields 8 and 9 and the last node leave no record; field 9 differs from field 1
  // by the "1" in child 12.
  const core::BarcodeMapNode page =
      form("GH", {node({"", "1", "0", "0", "A", "", "", "A", "5", "0"}),
                  node({"", "2", "0", "0", "N", "", "", "N", "7", "0"}),
                  node({"", "3", "0", "0", "N", "", "", "RA", "2", "0"}),
                  node({"", "4", "0", "0", "N", "", "1", "N", "3", "0"}),
                  node({"", "5", "0", "0", "A", "", "", "A", "Konstante", "0"}),
                  node({"", "6", "0", "0", "N", "", "", "G", "", "0"}),
                  node({"", "7", "0", "0", "N", "", "", "N", "8", "0", "", "99"}),
                  node({"", "8", "0", "0", "N", "", "", "NN", "", "0"}),
                  node({"", "9", "0", "0", "A", "", "", "A", "5", "0", "", "", "1"}),
                  node({"GHSGHDVX000¦1", "10"})});
  // A named variable rather than a literal; its value 2 is what field 6 writes.
  int occurrence = 2;
  EXPECT_TRUE(exchange::XmlFormularDatenSchreiben(page, 1, 1, "GHSGHA", occurrence, "Kopf"));
  EXPECT_EQ(read, QStringList{"GHS GH|A---"});
  EXPECT_EQ(data(),
            "<WB>1;0;0;A;Muster AG;<WE>\r\n"
            "<WB>2;0;0;N;1500;<WE>\r\n"
            "<WB>3;0;0;N;0;<WE>\r\n"
            "<WB>4;0;0;N;42;<WE>\r\n"
            "<WB>5;0;0;A;Konstante;<WE>\r\n"
            "<WB>6;0;0;N;2;<WE>\r\n"
            "<WB>7;0;0;N;99;<WE>\r\n");
}

TEST_F(BarcodeStream, APageOfBlankValuesWritesNothing) {
  const core::BarcodeMapNode page = form("GH", {node({"", "1", "0", "0", "A", "", "", "A", "5", "0"}),
                                                node({"", "2", "0", "0", "W", "", "", "N", "7", "0"})});
  // The value store was reset in SetUp, so both fields read blank and the page reports that it
  // wrote nothing.
  int occurrence = 1;
  EXPECT_FALSE(exchange::XmlFormularDatenSchreiben(page, 1, 1, "GHSGHA", occurrence, "Kopf"));
  EXPECT_EQ(data(), QString());
}

}  // namespace
