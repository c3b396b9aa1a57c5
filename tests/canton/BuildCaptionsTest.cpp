// The caption tables of the builds whose row names their caption pages: those pages carry
// captions, and every caption of a table reaches its field on the compiled page, whole or cut
// with "…", with the field's code small beside it.
#include "CaptionChecks.h"
#include "EveryBuildFixture.h"

#include "forms/FieldCaptions.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using canton_testing::captionShown;
using canton_testing::fieldOf;

class BuildCaptions : public canton_testing::EveryBuildFixture {
 protected:
  static forms::FieldCaptions shippedTable() { return canton_testing::shippedCaptions(core::gProjekt().Kanton()); }
};

TEST_P(BuildCaptions, TheReturnPagesCarryTheirCaptionsBesideTheirFieldsCodes) {
  const forms::FieldCaptions table = shippedTable();
  std::set<QString> pages;
  for (const auto& [key, caption] : table.entries()) pages.insert(key.left(3));
  for (const char* code : GetParam().captionPages) EXPECT_TRUE(pages.count(QLatin1String(code))) << code << " has captions";

  std::set<QString> checked;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString code = form.Name + form.page;
    for (const auto& [fieldCode, caption] : table.page(code)) {
      SCOPED_TRACE(fieldCode.toStdString());
      if (caption == forms::FieldCaptions::kNotOffered) continue;
      const forms::Eingaben* field = fieldOf(page, fieldCode);
      ASSERT_NE(field, nullptr) << "the field is on the page";
      EXPECT_TRUE(captionShown(page, *field, caption)) << caption.toStdString();
      bool codeBeside = false;
      for (const forms::Texte& text : page.colTexte)
        codeBeside = codeBeside || (text.Text == fieldCode && text.Y < field->Y2 && field->Y < text.Y2 && text.X2 <= field->X + 0.01f);
      EXPECT_TRUE(codeBeside) << "the code stays beside the field";
    }
    checked.insert(code);
  }, Visits::EveryKey);
  for (const QString& code : pages) EXPECT_TRUE(checked.count(code)) << code.toStdString() << " is a page of the build";
}

// On the caption pages a user meets no field to type into that shows only its code, and no
// caption cut short.
TEST_P(BuildCaptions, EveryFieldAUserTypesIntoHasItsCaptionWhole) {
  const canton_testing::BuildRow& row = GetParam();
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString code = form.Name + form.page;
    if (!canton_testing::listed(row.captionPages, code)) return;
    SCOPED_TRACE(code.toStdString());
    for (const forms::Texte& text : page.colTexte) {
      EXPECT_FALSE(text.Text.endsWith(canton_testing::kCaptionEllipsis)) << "cut: " << text.Text.toStdString();
    }
    for (const auto* fields : {&page.colVA, &page.colVN}) {
      for (const forms::Eingaben& field : *fields) {
        if (field.Visible == 0) continue;
        EXPECT_TRUE(canton_testing::hasCaption(page, field)) << field.Name.toStdString() << field.Index << " has no caption";
      }
    }
  }, Visits::EveryKey);
}

// The builds whose generated pages carry the captions.
std::vector<canton_testing::BuildRow> captionedBuilds() {
  std::vector<canton_testing::BuildRow> builds;
  for (const canton_testing::BuildRow& row : canton_testing::kBuilds)
    if (!row.captionPages.empty()) builds.push_back(row);
  return builds;
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildCaptions, testing::ValuesIn(captionedBuilds()), canton_testing::buildName);

}  // namespace
