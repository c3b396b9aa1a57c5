// The links and options of every build's pages: every link row of the build's own pages starts
// from a field on its page and names pages that exist, a page's table replaces the one before, the
// option check of every field clears what it sets before it sets it, and pages and dialogs the
// build does not know reach the federal tables.
#include "CaptionChecks.h"
#include "EveryBuildFixture.h"
#include "Recorders.h"

#include "core/LinkedFields.h"
#include "forms/PageGlobals.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

using canton_testing::FederalCallsScope;
using canton_testing::fieldOf;

// The keys of the link rows of the open page, in order.
QStringList linkKeys() {
  QStringList keys;
  const core::LinkedFields& rows = core::gLinkedFields();
  for (int i = 1; i <= rows.Count(); ++i) keys << rows.Item(i).key;
  return keys;
}

// Every page key of the catalogue under any of the build's return kinds.
std::set<QString> everyPageKey() {
  std::set<QString> keys;
  for (const gelayouts::ReturnKind& kind : gelayouts::returnKinds(core::gProjekt().Kanton())) {
    const core::TaxForms& forms = gelayouts::catalogueOfKind(kind);
    for (int i = 1; i <= forms.Count(); ++i) keys.insert(forms.Item(i).key);
  }
  return keys;
}

class BuildLinks : public canton_testing::EveryBuildFixture {};

TEST_P(BuildLinks, EveryLinkOfTheBuildsPagesStartsFromAFieldOfItsPageAndNamesPagesThatExist) {
  const std::set<QString> pageKeys = everyPageKey();
  const QRegularExpression fieldKey(QStringLiteral("^[AN][0-9]{3}$"));
  const QRegularExpression computedKey(QStringLiteral("^R[0-9]{3}$"));
  int links = 0;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString code = form.Name + form.page;
    // The federal pages' rows are the federal table's.
    {
      const FederalCallsScope scope;
      core::cantonLayer().MakeLinkedFields(code, form.IsGH);
      if (!scope.federal->calls.isEmpty()) return;
    }
    // Built over a row of another page, and on an empty table: the same rows.
    core::gLinkedFields().Add(QStringLiteral("A999"), {}, {}, 0, 1, true, 0, 0, true, 0);
    core::cantonLayer().MakeLinkedFields(code, form.IsGH);
    const QStringList over = linkKeys();
    core::resetLinkedFields();
    core::cantonLayer().MakeLinkedFields(code, form.IsGH);
    EXPECT_EQ(over, linkKeys());

    const core::LinkedFields& rows = core::gLinkedFields();
    for (int i = 1; i <= rows.Count(); ++i) {
      const core::LinkedField& row = rows.Item(i);
      SCOPED_TRACE(row.key.toStdString());
      ++links;
      EXPECT_TRUE(fieldKey.match(row.key).hasMatch() ||
                  (computedKey.match(row.key).hasMatch() && canton_testing::listed(GetParam().computedLinks, code)));
      EXPECT_NE(fieldOf(page, row.key), nullptr) << "the field is on the page";
      EXPECT_EQ(row.BitInVD(), 1);
      EXPECT_EQ(row.IndexOfPage, -1);
      EXPECT_EQ(row.fieldcolS, 0);
      EXPECT_TRUE(row.IndexOfTab == 0 || row.IndexOfTab == 2 ||
                  (row.IndexOfTab == -1 && canton_testing::listed(GetParam().linksWithoutTab, code)) ||
                  (row.IndexOfTab == 1 && canton_testing::listed(GetParam().linksOnContactTab, code)))
          << row.IndexOfTab;
      // The row's state lies among the page's hidden values; a row that never records its
      // state may name cell 100 outside them; a build's row names the pages whose states lie beyond.
      EXPECT_TRUE((0 <= row.IndexOfVD && row.IndexOfVD <= form.AnzVD) || (!row.Overwrite && row.IndexOfVD == 100) ||
                  (row.IndexOfVD > form.AnzVD && canton_testing::listed(GetParam().linkStatesBeyondPages, form.Name + form.page)))
          << row.IndexOfVD << " of " << form.AnzVD;
      for (const QString& target : row.RelatedForms.split(QRegularExpression(QStringLiteral("[|\u00A6]")))) {
        // A blank source is no page: the field is computed on its own page.
        if (target.trimmed().isEmpty() || target == QLatin1String("DIALOG") || target == QLatin1String("KUNDEN")) continue;
        EXPECT_TRUE(pageKeys.count(target)) << target.toStdString() << " is a page of the catalogue";
      }
    }
  }, Visits::KindsOfKey);
  EXPECT_GT(links, 50);
}

TEST_P(BuildLinks, AnUnknownPageGetsTheFederalTableAlone) {
  const FederalCallsScope scope;
  core::gLinkedFields().Add(QStringLiteral("A999"), {}, {}, 0, 1, true, 0, 0, true, 0);
  core::cantonLayer().MakeLinkedFields(QStringLiteral("XYA"), true);
  core::cantonLayer().MakeLinkedFields(QStringLiteral("gha"), false);
  if (GetParam().federalLinksForUnknownPages) {
    EXPECT_EQ(scope.federal->calls, (QStringList{"DefineFederalLinkedFields(XYA,1)", "DefineFederalLinkedFields(gha,0)"}));
  } else {
    EXPECT_TRUE(scope.federal->calls.isEmpty());
    core::cantonLayer().MakeLinkedFields(QStringLiteral("VJA"), false);
    EXPECT_EQ(scope.federal->calls, QStringList{"DefineFederalLinkedFields(VJA,0)"});
  }
  EXPECT_EQ(core::gLinkedFields().Count(), 0);
}

// The icon and check-box directives of every field of every page.
TEST_P(BuildLinks, TheOptionCheckOfEveryFieldStartsFromClearedOutputs) {
  forms::PageGlobals& globals = forms::pageGlobals();
  int fields = 0;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString code = form.Name + form.page;
    for (const auto* kind : {&page.colVA, &page.colVN})
      for (const forms::Eingaben& field : *kind) {
        SCOPED_TRACE((field.Name + QString::number(field.Index)).toStdString());
        globals.gFieldAttribute = QStringLiteral("#stale");
        globals.gScheduleLink = QStringLiteral("#AUF stale");
        core::cantonLayer().OptionCheck(code, field.Name, field.Index);
        EXPECT_NE(globals.gFieldAttribute, QLatin1String("#stale"));
        EXPECT_NE(globals.gScheduleLink, QLatin1String("#AUF stale"));
        ++fields;
      }
  }, Visits::KindsOfKey);
  EXPECT_GT(fields, 100);
}

TEST_P(BuildLinks, AnUnknownPageAndDialogReachTheFederalTables) {
  const FederalCallsScope scope;
  forms::PageGlobals& globals = forms::pageGlobals();
  globals.gFieldAttribute = QStringLiteral("#OL");
  globals.gScheduleLink = QStringLiteral("#AUF stale");
  core::cantonLayer().OptionCheck(QStringLiteral("XYA"), QStringLiteral("VA"), 7);
  EXPECT_EQ(globals.gFieldAttribute, QString());
  EXPECT_EQ(globals.gScheduleLink, QString());
  core::cantonLayer().ShowFieldDialog(QStringLiteral("dlgxyva007_0"));
  EXPECT_EQ(scope.federal->calls, (QStringList{"FederalFieldAttribute(XYA,VA,7)", "OpenDialogSchedule(DLGXYVA007_0)"}));
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildLinks, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
