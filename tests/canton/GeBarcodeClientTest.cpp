// The client and return a decoded barcode document becomes, on the client layer's fixture
// (GE 2014 types 21 "K" and 23 "V", postal code 1217 in Meyrin, 709).
#include "canton/ge/GeBarcodeClient.h"
#include "core/Scrambler.h"
#include "tests/clients/ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton::ge::barcode;
using testing_support::must;

class GeBarcodeClient : public testing_support::ReturnFixture {
 protected:
  // Wraps the identity element and any further elements in a minimal document and runs it through
  // the real reader. If the reader returns something other than content, the expectation fails and
  // std::get then throws, which ends the test.
  BarcodeDocumentContent document(const QByteArray& identity, const QByteArray& rest = {}) {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><doc><ii/>" + identity + rest + "</doc>";
    auto read = ReadBarcodeDocument(xml, QStringLiteral("t.xml"));
    EXPECT_TRUE(std::holds_alternative<BarcodeDocumentContent>(read));
    return std::get<BarcodeDocumentContent>(read);
  }
  // For text columns, which are kept scrambled: the cell is decoded before it is compared. Numeric
  // id columns go through stored() instead, without decoding.
  QString plain(const QString& sql, std::int32_t id) { return core::fnEnDeCr(cell(kundeDb(), sql, {id}).toString()); }
  QVariant stored(const QString& sql, std::int32_t id) { return cell(kundeDb(), sql, {id}); }
  qint64 clients() { return count(kundeDb(), QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl")); }
};

TEST_F(GeBarcodeClient, ACompanyWithItsPostalCodesMunicipalityAndCompanyData) {
  // The client numbers are scrambled in the table, so SQL cannot give their numeric maximum; each
  // one is decoded and compared here. This has to run before the client is created, or the new
  // number would count itself. Text that is no number converts to 0 and changes nothing.
  const qint64 highest = [&] {
    qint64 h = 0;
    for (const auto& row : must(kundeDb().select(QStringLiteral("SELECT STPflNummer FROM A_SteuerPfl"))).rows)
      h = std::max<qint64>(h, core::fnEnDeCr(row.at(0)).toLongLong());
    return h;
  }();
  // The input is deliberately untidy: the type has a trailing space, the postal code has the place
  // attached and the city is empty. The checks below expect "SA", "1217" and "Meyrin". The page
  // items supply the address lines, the business year and the bank details.
  const auto made = CreateBarcodeClient(document(
      "<id type=\"SA \" name=\"Atelier Lumen SA\" addr=\"Rue du Lac 4\" zip=\"1217Meyrin\" city=\"\" sno=\"CH-660\"/>",
      "<pg k=\"PG1\"><pd><pi g=\"1\" i=\"1\" x=\"\" v=\"Atelier Lumen SA\"/><pi g=\"1\" i=\"2\" x=\"\" v=\"c/o Nord\"/>"
      "<pi g=\"9\" i=\"1\" x=\"\" v=\"20140101\"/><pi g=\"9\" i=\"2\" x=\"\" v=\"20141231\"/>"
      "<pi g=\"11\" i=\"1\" x=\"\" v=\"BCGE\"/><pi g=\"11\" i=\"2\" x=\"\" v=\"Lumen\"/></pd></pg>"));
  // The result holds either the new client or a message. The message is read only when the
  // assertion fails, so std::get<QString> does not throw on success.
  ASSERT_TRUE(std::holds_alternative<BarcodeClient>(made)) << std::get<QString>(made).toStdString();
  const BarcodeClient client = std::get<BarcodeClient>(made);
  // Two rows are created: one for the client and one for its return, which refers back to the
  // client through SteuerPflID.
  const std::int32_t id = client.steuerPflId;
  const std::int32_t ret = client.steuerPfVlId;
  EXPECT_EQ(plain(QStringLiteral("SELECT NameSt FROM A_SteuerPfl WHERE SteuerPflID = ?"), id), QStringLiteral("Atelier Lumen SA"));
  EXPECT_EQ(plain(QStringLiteral("SELECT VornameSt FROM A_SteuerPfl WHERE SteuerPflID = ?"), id), QStringLiteral("SA"));
  // A new client gets the number after the highest one in use.
  EXPECT_EQ(plain(QStringLiteral("SELECT STPflNummer FROM A_SteuerPfl WHERE SteuerPflID = ?"), id),
            QString::number(highest + 1));
  EXPECT_EQ(stored(QStringLiteral("SELECT GeschlechtID FROM A_SteuerPfl WHERE SteuerPflID = ?"), id).toInt(), 6);
  EXPECT_EQ(stored(QStringLiteral("SELECT SteuerPflID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), id);
  // Type "SA" leads to return type 21, while "AF" in the next test leads to 23.
  EXPECT_EQ(stored(QStringLiteral("SELECT SteTypID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), 21);
  EXPECT_EQ(stored(QStringLiteral("SELECT VGmdID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), 709);
  EXPECT_EQ(stored(QStringLiteral("SELECT SachbeID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), 1);
  EXPECT_EQ(stored(QStringLiteral("SELECT MandatID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), 1);
  // Some values are converted on the way: 20140101 becomes 01.01.2014, and KurzBez is the name in
  // lower case without its spaces, so "Atelier Lumen SA" gives "atelierlumensa".
  const struct {
    const char* column;
    const char* value;
  } texts[] = {{"PLZ", "1217"},       {"Ort", "Meyrin"},          {"Strasse", "Rue du Lac 4"}, {"RegisterNr", "CH-660"},
               {"Adr1", "Atelier Lumen SA"}, {"KurzBez", "atelierlumensa"}, {"Adr2", "c/o Nord"},
               {"Bank", "BCGE"},      {"KontoInhaber", "Lumen"},
               {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
  // A column name cannot be bound as a parameter, so it is put into the SQL text; the id is still
  // bound.
  for (const auto& t : texts)
    EXPECT_EQ(plain(QStringLiteral("SELECT %1 FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(QLatin1String(t.column)), ret),
              QString::fromUtf8(t.value))
        << t.column;
}

// The postal code 1299 finds no municipality, so the return gets the id 3008 and takes its place
// name from the city attribute. The document also has no page items, which shows that the identity
// alone is enough to create a client.
TEST_F(GeBarcodeClient, AnUnknownPostalCodeKeepsTheDocumentsPlace) {
  const auto made = CreateBarcodeClient(
      document("<id type=\"AF\" name=\"Club\" addr=\"Quai 1\" zip=\"1299\" city=\"Valmont\" sno=\"\"/>"));
  ASSERT_TRUE(std::holds_alternative<BarcodeClient>(made));
  const std::int32_t ret = std::get<BarcodeClient>(made).steuerPfVlId;
  EXPECT_EQ(stored(QStringLiteral("SELECT VGmdID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), 3008);
  EXPECT_EQ(stored(QStringLiteral("SELECT SteTypID FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret).toInt(), 23);
  EXPECT_EQ(plain(QStringLiteral("SELECT Ort FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), ret), QStringLiteral("Valmont"));
}

// The postal code is a known one, so the missing return types are the only obstacle. The result
// must then be a message naming the year, and the unchanged count shows that no client row is left
// behind without a return.
TEST_F(GeBarcodeClient, NoReturnTypeOfTheYearCreatesNothing) {
  must(kundeDb().execute(QStringLiteral("DELETE FROM SteTyp WHERE SteTypID IN (21, 23)")));
  const qint64 before = clients();
  const auto made = CreateBarcodeClient(document("<id type=\"SA\" name=\"X\" addr=\"\" zip=\"1217\" city=\"\" sno=\"\"/>"));
  ASSERT_TRUE(std::holds_alternative<QString>(made));
  EXPECT_TRUE(std::get<QString>(made).contains(QStringLiteral("2014")));
  EXPECT_EQ(clients(), before);
}

}  // namespace
