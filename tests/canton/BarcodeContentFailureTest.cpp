// Barcode content that cannot be made, in the builds that pack their data: a failed
// compression or a stored page that cannot be read gives no symbol file, the cause is shown,
// and the print run knows that the barcode failed, so that the page is not marked printed.
#include "canton/gr/GrCantonLayer.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/so/SoCantonLayer.h"
#include "core/FormRecordsets.h"
#include "core/Texts.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "tests/canton/GrDemoFixture.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSolothurnReturn.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

int failingCompress(unsigned char*, unsigned long*, const unsigned char*, unsigned long, int) { return -4; }

struct Build {
  const char* name;
  std::function<canton::BuildIdentity()> identity;
  std::function<std::unique_ptr<core::CantonLayer>()> layer;
  std::int32_t demoReturn;
};

const Build kGrisons{"GR", canton::gr::grisonsIdentity, [] { return std::make_unique<canton::gr::GrCantonLayer>(); },
                     demodata::kAlpinaReturn};
const Build kSolothurn{"SO", canton::so::solothurnIdentity, [] { return std::make_unique<canton::so::SoCantonLayer>(); },
                       demodata::kAarefeldReturn};
const Build kLucerne{"LU", canton::lu::luzernIdentity, [] { return std::make_unique<canton::lu::LuCantonLayer>(); },
                     demodata::kReusstalReturn};

class BarcodeContentFailure : public canton_tests::GrDemoFixture, public testing::WithParamInterface<const Build*> {
 protected:
  void TearDown() override {
    exchange::setZlibCompress(nullptr);
    forms::pageGlobals().gBarcodeData.clear();
    forms::pageGlobals().gBarcodeFile.clear();
    forms::resetPrintRun();
    GrDemoFixture::TearDown();
  }
  void open(const Build& build) {
    core::setCantonLayer(build.layer());
    ASSERT_EQ(startBuild(build.identity()), std::nullopt) << build.name;
    ASSERT_TRUE(clients::KundeInit(build.demoReturn, true)) << build.name;
    forms::resetPrintRun();
    dialogs().msgBoxes.clear();
  }
  // The content writer as the print run calls it; what it left behind is checked for a failure.
  void expectFailedContent(const Build& build, const QString& message) {
    dialogs().msgBoxAnswers.assign(4, 1);
    const QString path = core::cantonLayer().WriteBarcodeXml(true);
    EXPECT_EQ(path, QString()) << build.name;
    EXPECT_TRUE(forms::pageGlobals().gBarcodeData.isEmpty()) << build.name;
    EXPECT_TRUE(forms::printRun().barcodeFailed) << build.name;
    ASSERT_FALSE(dialogs().msgBoxes.empty()) << build.name;
    EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(message)) << build.name << ": "
                                                                    << dialogs().msgBoxes.back().text.toStdString();
  }
};

TEST_P(BarcodeContentFailure, AFailedCompressionGivesNoSymbolsAndSaysWhy) {
  const Build& build = *GetParam();
  open(build);
  exchange::setZlibCompress(&failingCompress);
  expectFailedContent(build, QStringLiteral("fnCompress: -4"));
  // The same return packs again once the compressor works.
  exchange::setZlibCompress(nullptr);
  forms::resetPrintRun();
  EXPECT_FALSE(core::cantonLayer().WriteBarcodeXml(true).isEmpty());
  EXPECT_FALSE(forms::printRun().barcodeFailed);
}

INSTANTIATE_TEST_SUITE_P(PackingBuilds, BarcodeContentFailure, testing::Values(&kGrisons, &kSolothurn, &kLucerne),
                         [](const testing::TestParamInfo<const Build*>& info) { return std::string(info.param->name); });

// A stored row whose value column cannot be read: the page's state in the one case, its values
// in the other. The barcode would leave the page out or carry it empty.
class UnreadablePage : public BarcodeContentFailure {};

TEST_P(UnreadablePage, GivesNoSymbolsAndIsNamed) {
  const Build& build = *GetParam();
  const QString key = core::GetSprachText(QStringLiteral("msgBarcodeSeiteUnlesbar"));
  ASSERT_TRUE(key.contains(QLatin1String("%1")));
  const QString prefix = key.left(key.indexOf(QLatin1String("%1")));
  open(build);
  platform::Database* db = core::formDataDatabase();
  ASSERT_NE(db, nullptr);
  for (const char* table : {"ZUSTAND", "FORMULARE"}) {
    SCOPED_TRACE(table);
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN Wert TO WertAlt").arg(QLatin1String(table))).ok());
    ASSERT_TRUE(core::OpenFormRecordsets(*db, build.demoReturn).ok());
    expectFailedContent(build, prefix);
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN WertAlt TO Wert").arg(QLatin1String(table))).ok());
    ASSERT_TRUE(core::OpenFormRecordsets(*db, build.demoReturn).ok());
    forms::resetPrintRun();
  }
}

INSTANTIATE_TEST_SUITE_P(TaggedRecordBuilds, UnreadablePage, testing::Values(&kSolothurn, &kLucerne),
                         [](const testing::TestParamInfo<const Build*>& info) { return std::string(info.param->name); });

}  // namespace
