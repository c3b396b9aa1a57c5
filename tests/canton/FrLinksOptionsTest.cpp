// The Fribourg field links: flags shared by several fields, the order of repeated rows and the
// allocation's later sheets.
#include "FribourgFixture.h"
#include "LinkChecks.h"
#include "Recorders.h"

#include "core/LinkedFields.h"
#include "core/TaxForms.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::RecordingFederalForms;

class FrLinks : public canton_testing::FribourgFixture {
 protected:
  void SetUp() override {
    FribourgFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }

  static void open(const char* key) {
    openSheet(key);
    core::gTaxForm().curDBField = QString::fromLatin1(key).left(3);
    core::cantonLayer().MakeLinkedFields(QString::fromLatin1(key).mid(4, 3), false);
  }
  // The fields whose link keeps its state in the flag, in the table's order.
  static QStringList sharing(int vd) {
    QStringList fields;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i)
      if (links.Item(i).IndexOfVD == vd) fields << links.Item(i).key;
    return fields;
  }

  RecordingFederalForms* federal = nullptr;
};

// Fields that share a flag share their link; the rows come line by line where a page repeats.
TEST_F(FrLinks, SharedFlagsAndTheOrderOfRepeatedRows) {
  open("GHS GHA");
  EXPECT_EQ(sharing(1), (QStringList{"A018", "A019"}));
  open("VEA VEC");
  EXPECT_EQ(sharing(18), (QStringList{"N018", "N052"}));
  open("ABA ABB");
  EXPECT_EQ(sharing(5).mid(0, 4), (QStringList{"N005", "N006", "N012", "N013"}));
  open("G00 GXA");
  core::LinkedFields& links = core::gLinkedFields();
  ASSERT_EQ(links.Count(), 16);
  EXPECT_EQ((QStringList{links.Item(1).key, links.Item(2).key, links.Item(3).key}), (QStringList{"A096", "N015", "A097"}));
}

// The allocation's first sheet takes N120 and A016 as its own; the later sheets show the
// first sheet's in them.
TEST_F(FrLinks, TheAllocationsLaterSheetsProtectTheFirstSheetsTotals) {
  open("IJA IJA");
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("N120")));
  EXPECT_FALSE(core::gLinkedFields().Contains(QStringLiteral("A016")));
  open("I02 IJA");
  canton_testing::expectLinkRow(core::gLinkedFields(), {"N120", QStringLiteral("KUNDEN"), "", 0, true, 0, false});
  canton_testing::expectLinkRow(core::gLinkedFields(), {"A016", QStringLiteral("KUNDEN"), "", 0, true, 0, false});
}

}  // namespace
