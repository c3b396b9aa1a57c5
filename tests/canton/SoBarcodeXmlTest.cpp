// The Solothurn barcode content of the demo company's return: the records read from the
// catalogue, the stored pages, both GUIs and the master data, packed into the symbol file;
// the internal-mode copy in the private temporary folder.
#include "canton/so/SoBarcodeRecords.h"
#include "canton/so/SoBarcodeXml.h"
#include "canton/so/SoCantonLayer.h"
#include "clients/Kunde.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "platform/TempDir.h"
#include "tests/canton/BarcodeXmlFixture.h"
#include "tests/canton/FileBytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton_tests::fileBytes;
using canton_tests::inflateZlib;

// Adds no more than the canton and its value function to the shared fixture, which supplies save()
// and gui() to the tests.
class SoBarcodeXml : public canton_tests::BarcodeXmlFixture {
 protected:
  SoBarcodeXml() : BarcodeXmlFixture("SO", canton::so::SoMasterValueText) {}
};

TEST_F(SoBarcodeXml, TheSymbolFileCarriesThePrefixedRecordsOfTheReturn) {
  const core::TaxForms& forms = core::gTaxForms();
  ASSERT_GT(forms.Count(), 3);
  // Find a sheet other than the data sheet, and the catalogue's last entry.
  const core::TaxForm* sheet = nullptr;
  // Items count from 1, and the loop ends before Count(), so the last entry is not picked itself.
  // It may still have the same DBField as the sheet found, which matters further down.
  for (int i = 1; i < forms.Count() && !sheet; ++i)
    if (forms.Item(i).DBField != QLatin1String("BCA") && forms.Item(i).page == QLatin1String("A")) sheet = &forms.Item(i);
  ASSERT_NE(sheet, nullptr);
  const core::TaxForm& last = forms.Item(forms.Count());
  const core::TaxForm* data = forms.Item(QStringLiteral("BCA BCA"));
  ASSERT_NE(data, nullptr);
  // All three get the same state and a text naming their own field, so a difference in the output
  // can come only from which entries the records take in.
  for (const core::TaxForm* form : {sheet, &last, data}) {
    save(form->page, form->DBField, "ZUSTAND", QStringLiteral("E 01.03.2015"));
    save(form->page, form->DBField, "FORMULARE", QStringLiteral("stored ") + form->DBField);
  }

  const QString path = core::cantonLayer().WriteBarcodeXml(true);
  ASSERT_FALSE(path.isEmpty());
  const QByteArray file = fileBytes(path);
  ASSERT_TRUE(file.endsWith("\r\n"));
  // The file is the packed data plus CR LF, hence the two bytes taken off before comparing.
  EXPECT_EQ(file.chopped(2), forms::pageGlobals().gBarcodeData) << "the packed data stay for the rest of the print";
  QStringList unreadablePages;
  // Built again from the stored return after the file was written. The comparison holds because
  // nothing is saved between the two.
  const QString text = canton::so::SoBarcodeText(canton::so::SoBarcodeSourceOfReturn(unreadablePages));
  EXPECT_EQ(file.left(11), QStringLiteral("05J%1").arg(text.size(), 7, 10, QLatin1Char('0')).toLatin1() + '1');
  // The stream lies between the 11 characters of the prefix and the closing CR LF; both have to go
  // before inflating.
  EXPECT_EQ(inflateZlib(file.mid(11).chopped(2)), exchange::ansiBytes(text));

  // Today comes from the program's own clock, the date that the record is expected to carry as
  // well.
  EXPECT_TRUE(text.startsWith(QStringLiteral("<VB>1;1;") + platform::clock::today().toString(QStringLiteral("yyyyMMdd")) +
                              QStringLiteral(";5;SO;1;2014;USR;A;") + gui("A_SteuerPflV", "SteuerPfVlID") + QLatin1Char(';')))
      << text.toStdString();
  // With an empty GUI the expected start above would merely end in two semicolons and prove
  // little.
  EXPECT_FALSE(gui("A_SteuerPflV", "SteuerPfVlID").isEmpty()) << "the demo return has a GUI";
  EXPECT_TRUE(text.contains(QStringLiteral(";") + gui("A_SteuerPfl", "SteuerPflID") + QStringLiteral(";<HE>\r\n")));
  // The stored page has to follow directly on the head of its block, with the catalogue's Pages
  // string as the second field of that head.
  EXPECT_TRUE(text.contains(QStringLiteral("<FB>") + sheet->DBField + QLatin1Char(';') + sheet->Pages +
                            QStringLiteral(";<FD>\r\n<WB>stored ") + sheet->DBField + QStringLiteral(";<WE>\r\n")))
      << text.left(800).toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("stored BCA"))) << "the data sheet";
  // If both entries share a DBField, their stored texts are identical and the sheet's own page
  // would be found here.
  if (last.DBField != sheet->DBField) {
    EXPECT_FALSE(text.contains(QStringLiteral("stored ") + last.DBField)) << "the catalogue's last entry";
  }
  EXPECT_TRUE(text.contains(QStringLiteral("<FE>\r\n<AE>\r\n<SB>Stammdaten;<SD>\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("<WB>GUI;")));
}

TEST_F(SoBarcodeXml, InternalModeWritesTheReadableTextIntoThePrivateFolder) {
  // A copy left by an earlier run would let the checks below pass without a new one being written.
  QFile::remove(canton::so::SoInternalCopyPath());
  core::runState().gInternalMode = true;
  const QString path = core::cantonLayer().WriteBarcodeXml(false);
  // The returned path concerns the symbol file alone: with false it is empty, yet the readable
  // copy is still written in internal mode.
  EXPECT_EQ(path, QString()) << "nothing written without `write`";
  const QString copy = canton::so::SoInternalCopyPath();
  EXPECT_TRUE(copy.startsWith(platform::tempDir() + QLatin1Char('/')));
  EXPECT_TRUE(copy.endsWith(QStringLiteral("_2014_SO.txt"))) << copy.toStdString();
  QStringList unreadablePages;
  const QString text = canton::so::SoBarcodeText(canton::so::SoBarcodeSourceOfReturn(unreadablePages));
  // Plain text with a closing CR LF: neither prefix nor compression, unlike the symbol file.
  EXPECT_EQ(fileBytes(copy), exchange::ansiBytes(text) + "\r\n");
  QFile::remove(copy);

  // A person number naming other folders stays a file name in the private folder.
  EXPECT_EQ(canton::so::SoInternalCopyName(QStringLiteral("..%2F"), 2014, QStringLiteral("SO")), QStringLiteral("..%2F_2014_SO.txt"));
  // Outer blanks, slashes and the backslash drop out while the dots stay, so " ../..\x/y " becomes
  // "....xy". The "%2F" above is kept as three ordinary characters and is not decoded.
  core::gFelder().Item(QStringLiteral("PID")).Wert = QStringLiteral(" ../..\\x/y ");
  EXPECT_EQ(canton::so::SoInternalCopyPath(), platform::tempDir() + QStringLiteral("/....xy_2014_SO.txt"));
}

}  // namespace
