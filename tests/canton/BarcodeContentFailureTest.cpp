// Barcode content that cannot be made, in the builds that pack their data with zlib: a failed
// compression or a stored page that cannot be read gives no symbol file, the cause is shown,
// and the print run knows that the barcode failed, so that the page is not marked printed.
#include "core/FormRecordsets.h"
#include "core/Texts.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "tests/canton/DemoBuildFixture.h"

#include <gtest/gtest.h>

namespace {

int failingCompress(unsigned char*, unsigned long*, const unsigned char*, unsigned long, int) { return -4; }

class BarcodeContentFailure : public canton_tests::EveryBuildDemo {
 protected:
  void TearDown() override {
    exchange::setZlibCompress(nullptr);
    forms::pageGlobals().gBarcodeData.clear();
    forms::pageGlobals().gBarcodeFile.clear();
    forms::resetPrintRun();
    EveryBuildDemo::TearDown();
  }
  void open() {
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
    forms::resetPrintRun();
    dialogs().msgBoxes.clear();
  }
  // The content writer as the print run calls it; what it left behind is checked for a failure.
  void expectFailedContent(const QString& message) {
    dialogs().msgBoxAnswers.assign(4, 1);
    const QString path = core::cantonLayer().WriteBarcodeXml(true);
    EXPECT_EQ(path, QString());
    EXPECT_TRUE(forms::pageGlobals().gBarcodeData.isEmpty());
    EXPECT_TRUE(forms::printRun().barcodeFailed);
    ASSERT_FALSE(dialogs().msgBoxes.empty());
    EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(message)) << dialogs().msgBoxes.back().text.toStdString();
  }
};

TEST_P(BarcodeContentFailure, AFailedCompressionGivesNoSymbolsAndSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(open());
  exchange::setZlibCompress(&failingCompress);
  expectFailedContent(QStringLiteral("fnCompress: -4"));
  // The same return packs again once the compressor works.
  exchange::setZlibCompress(nullptr);
  forms::resetPrintRun();
  EXPECT_FALSE(core::cantonLayer().WriteBarcodeXml(true).isEmpty());
  EXPECT_FALSE(forms::printRun().barcodeFailed);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BarcodeContentFailure,
                         testing::ValuesIn(canton_testing::buildsWhere([](const canton_testing::BuildRow& row) {
                           return canton_testing::packedWithZlib(row.barcode);
                         })),
                         canton_testing::buildName);

// A stored row whose value column cannot be read: the page's state in the one case, its values
// in the other. The barcode would leave the page out or carry it empty.
class UnreadablePage : public BarcodeContentFailure {};

TEST_P(UnreadablePage, GivesNoSymbolsAndIsNamed) {
  ASSERT_NO_FATAL_FAILURE(open());
  const QString key = core::GetSprachText(QStringLiteral("msgBarcodeSeiteUnlesbar"));
  ASSERT_TRUE(key.contains(QLatin1String("%1")));
  const QString prefix = key.left(key.indexOf(QLatin1String("%1")));
  platform::Database* db = core::formDataDatabase();
  ASSERT_NE(db, nullptr);
  for (const char* table : {"ZUSTAND", "FORMULARE"}) {
    SCOPED_TRACE(table);
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN Wert TO WertAlt").arg(QLatin1String(table))).ok());
    ASSERT_TRUE(core::OpenFormRecordsets(*db, GetParam().demoReturn).ok());
    expectFailedContent(prefix);
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN WertAlt TO Wert").arg(QLatin1String(table))).ok());
    ASSERT_TRUE(core::OpenFormRecordsets(*db, GetParam().demoReturn).ok());
    forms::resetPrintRun();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, UnreadablePage,
                         testing::ValuesIn(canton_testing::buildsWhere([](const canton_testing::BuildRow& row) {
                           return row.barcode == canton_testing::BarcodeKind::TaggedText;
                         })),
                         canton_testing::buildName);

}  // namespace
