// Reading a decoded Geneva barcode document back: its elements and attributes by position,
// the program's own Windows-1252 bytes under the ISO-8859-1 declaration, and every document
// that is none refused with one message naming the file.
#include "canton/ge/GeBarcodeDocument.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton::ge::barcode::ReadBarcodeDocument;
using canton::ge::barcode::ReadBarcodeDocumentFile;
using Content = canton::ge::barcode::BarcodeDocumentContent;

// Runs both entry points of the reader, the one that takes bytes and the one that takes a path.
// Each returns a variant that holds either the document's content or a message to show, so every
// test asks which alternative came back before it looks inside.
class GeBarcodeDocument : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the Geneva project in its folder. The language file
    // is copied beside it, and the refusal test below compares German message text.
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
  }
};

// The frame the writer writes, with a form of two instances and a schedule table.
const QByteArray kDocument =
    "<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n<doc>\r\n"
    "<ii period=\"2014\" date=\"20150315\" provider=\"Fiskaro\" version=\"15.1\"/>\r\n"
    "<id type=\"SA\" name=\"Atelier Lumen SA\" addr=\"Chemin des Lunettes 4\" zip=\"1299\" city=\"Valmont\" sno=\"CH-660\"/>\r\n"
    " <fh id=\"100\" desc=\"D\xe9\x63laration\">\r\n<fd>\r\n<dr f=\"12\" c=\"1\" m=\"\" v=\"1 000 \x80\"/>\r\n"
    "<!-- a comment -->text<tb>\r\n<td>\r\n<dr f=\"3\" c=\"1\" m=\"\" v=\"a\"/>\r\n</td>\r\n<td>\r\n"
    "<dr f=\"3\" c=\"1\" m=\"\" v=\"b\"/>\r\n</td>\r\n</tb>\r\n</fd>\r\n</fh>\r\n</doc>";

TEST_F(GeBarcodeDocument, ElementsAndAttributesByPosition) {
  const auto read = ReadBarcodeDocument(kDocument, QStringLiteral("scan.xml"));
  // The message is streamed only when the assertion fails, so std::get<QString> is not reached
  // while the variant holds a document.
  ASSERT_TRUE(std::holds_alternative<Content>(read)) << std::get<QString>(read).toStdString();
  const Content& doc = std::get<Content>(read);
  EXPECT_EQ(doc.identity.name, QStringLiteral("id"));
  // Attribute names are dropped and the values kept in document order, so position is the only
  // key: 0 is the type, 3 the zip code.
  EXPECT_EQ(doc.identity.attributes, (QStringList{"SA", "Atelier Lumen SA", "Chemin des Lunettes 4", "1299", "Valmont", "CH-660"}));
  const auto forms = doc.forms();
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0]->attributes, (QStringList{"100", QStringLiteral("Déclaration")}));
  ASSERT_EQ(forms[0]->children.size(), 1u);
  const auto& values = forms[0]->children[0].children;
  ASSERT_EQ(values.size(), 2u);  // the comment and the text do not count
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in ISO-8859-1, so this
  // value shows which table was used; 0xE9 is é in both and would not. The empty m attribute must
  // keep its place, or v would move from position 3 to 2.
  EXPECT_EQ(values[0].attributes, (QStringList{"12", "1", "", QStringLiteral("1 000 €")}));
  ASSERT_EQ(values[1].name, QStringLiteral("tb"));
  ASSERT_EQ(values[1].children.size(), 2u);
  EXPECT_EQ(values[1].children[1].children[0].attributes.value(3), QStringLiteral("b"));
}

TEST_F(GeBarcodeDocument, AnotherDeclaredEncodingIsReadAsDeclared) {
  QByteArray utf8 = kDocument;
  // The replacements run in sequence on the same array. No inserted sequence contains a byte that
  // a later step looks for, so é and € each become their UTF-8 form once.
  utf8.replace("ISO-8859-1", "UTF-8").replace("\xe9", "\xc3\xa9").replace("\x80", "\xe2\x82\xac");
  const auto read = ReadBarcodeDocument(utf8, QStringLiteral("scan.xml"));
  ASSERT_TRUE(std::holds_alternative<Content>(read));
  EXPECT_EQ(std::get<Content>(read).forms()[0]->children[0].children[0].attributes.value(3), QStringLiteral("1 000 €"));
}

TEST_F(GeBarcodeDocument, WhatIsNoBarcodeDocumentIsRefusedNamingTheFile) {
  // The two document type cases have the right root, ii and id, and the deep one nests 100
  // elements in an otherwise complete frame, so a check of the frame alone would let them pass.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"not XML", "PK\x03\x04 zipped"},
      {"broken", "<doc><id type=\"SA\"/>"},
      {"foreign root", "<?xml version=\"1.0\"?><dataroot><ii/><id/></dataroot>"},
      {"no identity", "<doc><ii/></doc>"},
      {"document type", "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ENTITY x \"y\">]><doc><ii/><id type=\"&x;\"/></doc>"},
      {"external entity", "<?xml version=\"1.0\"?><!DOCTYPE doc SYSTEM \"http://example.invalid/d.dtd\"><doc><ii/><id/></doc>"},
      {"too deep", QByteArray("<doc><ii/><id/>") + QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100) + "</doc>"},
  };
  for (const auto& c : cases) {
    const auto read = ReadBarcodeDocument(c.bytes, QStringLiteral("/scans/x.xml"));
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.what;
    // The path is only text for the message here, since the bytes are passed in and no such file
    // has to exist. It stands alone on the last line.
    EXPECT_TRUE(std::get<QString>(read).endsWith(QStringLiteral("\n/scans/x.xml"))) << c.what;
    EXPECT_TRUE(std::get<QString>(read).startsWith(QStringLiteral("Die Datei ist kein lesbares Barcode-Dokument"))) << c.what;
  }
}

TEST_F(GeBarcodeDocument, AFileIsReadUpToItsLimit) {
  const QString path = dir() + QStringLiteral("scan.xml");
  writeFile(QStringLiteral("scan.xml"), kDocument);
  EXPECT_TRUE(std::holds_alternative<Content>(ReadBarcodeDocumentFile(path)));
  QFile big(path);
  // Growing the file to one byte over the limit turns the document just accepted into a refused
  // one.
  ASSERT_TRUE(big.resize(canton::ge::barcode::kMaxBarcodeDocumentBytes + 1));
  EXPECT_TRUE(std::holds_alternative<QString>(ReadBarcodeDocumentFile(path)));
  // A file that cannot be opened also comes back as a message, not as an exception.
  EXPECT_TRUE(std::holds_alternative<QString>(ReadBarcodeDocumentFile(dir() + QStringLiteral("missing.xml"))));
}

}  // namespace
