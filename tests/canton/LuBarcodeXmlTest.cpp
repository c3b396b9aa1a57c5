// The Lucerne barcode content of the demo company's return: the records read from the
// catalogue, the stored pages and schedules, both GUIs and the master data, packed into the
// symbol file; an unreadable schedule named once and left out; the internal-mode copy.
#include "canton/lu/LuBarcodeRecords.h"
#include "canton/lu/LuBarcodeXml.h"
#include "canton/lu/LuCantonLayer.h"
#include "clients/Kunde.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "platform/TempDir.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "tests/canton/BarcodeXmlFixture.h"
#include "tests/canton/FileBytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using canton_tests::fileBytes;
using canton_tests::inflateZlib;

// Builds the text from the stored return through the same functions that the layer's output is
// compared with. Equality with the file therefore proves packing and writing; the content is
// pinned by the separate checks for single records. The two lists of unreadable items are dropped
// here.
QString textOfReturn() {
  QStringList unreadable;
  QStringList unreadablePages;
  return canton::lu::LuBarcodeText(canton::lu::LuBarcodeSourceOfReturn(unreadable, unreadablePages));
}

class LuBarcodeXml : public canton_tests::BarcodeXmlFixture {
 protected:
  LuBarcodeXml() : BarcodeXmlFixture("LU", canton::taggedValueText) {}
  // Stores new content for a schedule of the open return. The content is loaded before it is
  // replaced, and then saved. A failed ASSERT leaves only this helper, so the calling test goes
  // on.
  static void saveSchedule(const char* key, const QString& content) {
    schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(schedule, nullptr) << key;
    schedules::LoadScheduleContent(*schedule);
    schedule->Inhalt = content;
    bool unchanged = false;
    schedules::AufstellungSpeichern(*schedule, 0, unchanged, false);
  }
};

TEST_F(LuBarcodeXml, TheSymbolFileCarriesThePrefixedRecordsOfTheReturn) {
  const core::TaxForms& forms = core::gTaxForms();
  ASSERT_GT(forms.Count(), 3);
  // The entries count from 1, so Item(Count()) is the last one.
  const core::TaxForm& last = forms.Item(forms.Count());
  const core::TaxForm* data = forms.Item(QStringLiteral("BCA BCA"));
  const core::TaxForm* shown = forms.Item(QStringLiteral("BLA BLA"));
  ASSERT_NE(data, nullptr);
  ASSERT_NE(shown, nullptr);
  // Finds a hidden page of another group than the shown one, leaving out the last entry, which has
  // its own check. There may be none; the pointer then stays null and the checks for it are
  // skipped.
  const core::TaxForm* hidden = nullptr;
  for (int i = 1; i < forms.Count() && !hidden; ++i)
    if (forms.Item(i).Invisible && forms.Item(i).DBField != shown->DBField) hidden = &forms.Item(i);
  for (const core::TaxForm* form : {shown, &last, data, hidden}) {
    if (!form) continue;
    // State and value are stored together, since a value without a state isn't taken. Thus a page
    // missing from the text was left out for its kind and not for lack of a state.
    save(form->page, form->DBField, "ZUSTAND", QStringLiteral("E 01.03.2015"));
    save(form->page, form->DBField, "FORMULARE", QStringLiteral("stored ") + form->DBField + form->page);
  }
  // Values without a state stay out.
  save(QStringLiteral("B"), shown->DBField, "FORMULARE", QStringLiteral("stored without state"));
  saveSchedule("GHSGHAVA017", QStringLiteral("1¦¦Zeile\t1000¦"));

  const QString path = core::cantonLayer().WriteBarcodeXml(true);
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(dialogs().msgBoxes.size(), 0u);
  const QByteArray file = fileBytes(path);
  ASSERT_TRUE(file.endsWith("\r\n"));
  // The file is the packed data plus a line end, so two bytes are chopped before comparing or
  // inflating.
  EXPECT_EQ(file.chopped(2), forms::pageGlobals().gBarcodeData) << "the packed data stay for the rest of the print";
  const QString text = textOfReturn();
  const QByteArray bytes = exchange::ansiBytes(text);
  EXPECT_EQ(file.left(11), QStringLiteral("05J%1").arg(bytes.size(), 7, 10, QLatin1Char('0')).toLatin1() + '2');
  EXPECT_EQ(inflateZlib(file.mid(11).chopped(2)), bytes);

  EXPECT_FALSE(gui("A_SteuerPflV", "SteuerPfVlID").isEmpty()) << "the demo return has a GUI";
  EXPECT_TRUE(text.contains(QStringLiteral(";5;LU;1;2014;USR;A;") + gui("A_SteuerPflV", "SteuerPfVlID") + QLatin1Char(';')))
      << text.left(300).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(";") + gui("A_SteuerPfl", "SteuerPflID") + QStringLiteral(";<HE>\r\n")));
  // "stored BLAA" is group BLA with page A. The single <WB> line also shows that page B, stored
  // without a state, added nothing.
  EXPECT_TRUE(text.contains(QStringLiteral("<FB>BLA;AB--;<FD>\r\n<WB>stored BLAA;<WE>\r\n<FE>\r\n")))
      << text.left(2000).toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("stored BCA"))) << "the data sheet";
  EXPECT_FALSE(text.contains(QStringLiteral("stored without state")));
  if (hidden) {
    EXPECT_FALSE(text.contains(QStringLiteral("stored ") + hidden->DBField + hidden->page)) << "a hidden page";
  }
  // When the last entry belongs to the shown group, its text rightly appears, so the check applies
  // only to another group.
  if (last.DBField != shown->DBField) {
    EXPECT_FALSE(text.contains(QStringLiteral("stored ") + last.DBField)) << "the last entry";
  }
  const QString y = QString(QChar(0xFF));
  EXPECT_TRUE(text.contains(QStringLiteral("<AB>GHSGHAVA017;")) && text.contains(QStringLiteral("<WB>1¦¦Zeile") + y + QStringLiteral("1000")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("<WB>GUI;")));
}

TEST_F(LuBarcodeXml, AnUnreadableScheduleIsNamedOnceAndLeftOut) {
  // A good schedule is saved first so that the UPDATE below has a row to spoil.
  saveSchedule("GHSGHAVA017", QStringLiteral("1¦¦Zeile\t1000¦"));
  ASSERT_TRUE(core::gProjDB().has_value());
  ASSERT_TRUE(core::gProjDB()
                  ->execute(QStringLiteral("UPDATE AUFSTELLUNG SET Wert = ? WHERE Key = 'GHSGHAVA017'"),
                            {core::fnEnDeCr(QStringLiteral("kein Inhalt"))})
                  .ok());
  // Opening the return again makes the spoiled row count instead of the content still held from
  // saving. The messages are cleared afterwards, so that only those from writing the barcode are
  // counted.
  ASSERT_TRUE(clients::KundeInit(demodata::kReusstalReturn, true));
  dialogs().msgBoxes.clear();
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(core::cantonLayer().WriteBarcodeXml(true).isEmpty()) << "the rest still prints";
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("GHSGHAVA017"))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_FALSE(textOfReturn().contains(QStringLiteral("GHSGHAVA017")));
}

TEST_F(LuBarcodeXml, InternalModeWritesTheReadableTextIntoThePrivateFolder) {
  // The register number holds characters that matter in a path. Blanks at the ends and slashes go
  // and the colon becomes "_", so " ../CHE:12/3 " stays a single file name in the LU folder.
  core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = QStringLiteral(" ../CHE:12/3 ");
  const QString copy = canton::lu::LuInternalCopyPath();
  EXPECT_EQ(copy, platform::tempDir() + QStringLiteral("/LU/..CHE_123_2014_LU.txt")) << "\"/\" dropped, \":\" as \"_\"";
  // A copy left by an earlier run would otherwise let the comparison below pass without anything
  // being written.
  QFile::remove(copy);
  core::runState().gInternalMode = true;
  // Without `write` no symbol file is made and the path is empty, yet the packed data are still
  // set and the internal copy is written.
  EXPECT_EQ(core::cantonLayer().WriteBarcodeXml(false), QString()) << "nothing written without `write`";
  EXPECT_FALSE(forms::pageGlobals().gBarcodeData.isEmpty());
  // The copy holds the plain Windows-1252 text with a line end, without prefix and compression.
  EXPECT_EQ(fileBytes(copy), exchange::ansiBytes(textOfReturn()) + "\r\n");
  QFile::remove(copy);
}

}  // namespace
