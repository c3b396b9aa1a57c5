// The Fribourg field links: the allocation's later sheets.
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

  RecordingFederalForms* federal = nullptr;
};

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
