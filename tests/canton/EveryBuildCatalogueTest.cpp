// The catalogue of every build: what each kind of return sees in the forms menu and where it
// starts; the keys of later pages register nothing, the keys of the build's forms register their
// pages and every other key reaches the federal catalogue with its takeover mark; the page
// table's counts and the keyboard's first and last fields, the federal routine answering for the
// other pages; the pages without an original; the address fields printing leaves out; the page
// records. One row of values per build (CatalogueRows.cpp); each check runs over the rows that
// hold values for it.
#include "tests/canton/CatalogueRows.h"
#include "tests/canton/RowBuild.h"
#include "tests/canton/Recorders.h"

#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using canton_testing::CatalogueRow;
using canton_testing::RecordingFederalForms;

// The build of the row as its catalogue checks start it, the federal forms recorded.
class EveryBuildCatalogue : public canton_testing::RowBuild<CatalogueRow, canton_testing::RowStart::AsCatalogued> {};

std::vector<CatalogueRow> rowsWith(bool (*has)(const CatalogueRow&)) {
  return canton_testing::rowsWith(canton_testing::catalogueRows(), has);
}

class EveryBuildMenu : public EveryBuildCatalogue {
 protected:
  // The federal forms the menu of the row is built with: the groups recorded, or the program's
  // catalogue; the recorder, if any.
  canton_testing::FederalGroupsRecorder* installFederalForms() {
    federal = nullptr;
    if (!GetParam().kinds.front().federal) {
      core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
      return nullptr;
    }
    auto& groups = canton_testing::install<canton_testing::FederalGroupsRecorder>(core::setFederalForms);
    groups.startOpensGroup = GetParam().startOpensGroup;
    return &groups;
  }
};
class EveryBuildKeys : public EveryBuildCatalogue {};
class EveryBuildValueCounts : public EveryBuildCatalogue {};
class EveryBuildFirstLast : public EveryBuildCatalogue {};
class EveryBuildOriginals : public EveryBuildCatalogue {};
class EveryBuildAddressFields : public EveryBuildCatalogue {};
class EveryBuildPageRecords : public EveryBuildCatalogue {};
class EveryBuildGridRegions : public EveryBuildCatalogue {
 protected:
  void TearDown() override {
    forms::setCurrentField(nullptr);
    EveryBuildCatalogue::TearDown();
  }
};
class EveryBuildFederalGrids : public EveryBuildCatalogue {};

// Every kind of return of the build sees its rows of the forms menu in order and its pages, and
// starts on its first page; the menu asks for the federal groups.
TEST_P(EveryBuildMenu, EachKindOfReturnSeesItsFormsInMenuOrderAndStartsOnItsReturn) {
  const CatalogueRow& row = GetParam();
  canton_testing::FederalGroupsRecorder* groups = installFederalForms();
  for (const canton_testing::ReturnKind& k : row.kinds) {
    SCOPED_TRACE(k.kind);
    if (k.rows) {
      setFlags(k.flags);
      EXPECT_EQ(canton_testing::menuRows(row.menuRows, row.menuListsHidden), *k.rows);
      if (row.menuListsHidden) {
        QStringList shown;
        for (const QString& r : *k.rows)
          if (!r.endsWith(QLatin1String(" hidden"))) shown << r;
        EXPECT_EQ(canton_testing::menuRows(row.menuRows), shown);
      }
    }
    if (groups != nullptr) groups->groups.clear();
    core::runState().gMainFormKey = QLatin1String(row.startBefore);
    buildCatalogue(k.flags);
    if (k.shown) {
      EXPECT_EQ(shownPages(), *k.shown);
    }
    EXPECT_EQ(core::runState().gMainFormKey, QLatin1String(k.startPage));
    if (k.federal) {
      EXPECT_EQ(groups->groups, *k.federal);
    }
  }
}

// The catalogue holds every page of the build whatever the kind of return, those the menu does
// not show invisible.
TEST_P(EveryBuildMenu, EveryPageIsRegisteredThoseOfHiddenEntriesInvisible) {
  const CatalogueRow& row = GetParam();
  installFederalForms();
  for (const canton_testing::ReturnKind& k : row.kinds) {
    SCOPED_TRACE(k.kind);
    buildCatalogue(k.flags);
    if (row.catalogueSize) {
      EXPECT_EQ(core::gTaxForms().Count(), *row.catalogueSize);
    }
    if (row.onlyShownVisible) canton_testing::expectOnlyShownPagesVisible(k.shown.value_or(QStringList{}), *row.onlyShownVisible);
    for (const char* key : k.registered) EXPECT_NE(core::gTaxForms().Item(QLatin1String(key)), nullptr) << key;
    for (const char* key : k.invisible) EXPECT_TRUE(page(key).Invisible) << key;
    for (const char* key : k.visible) EXPECT_FALSE(page(key).Invisible) << key;
  }
}

// Later pages register nothing and pass nothing on; a form's key registers its pages; any other
// key goes to the federal catalogue, with the takeover mark on the first page of the groups the
// takeover offers, and adds nothing to the build's catalogue.
TEST_P(EveryBuildKeys, TheKeyDecidesWhatRegistersAndOtherGroupsReachTheFederalCatalogue) {
  const CatalogueRow& row = GetParam();
  core::CantonLayer& layer = core::cantonLayer();
  for (const char* key : row.laterPages) layer.MakeTaxForms(QLatin1String(key), QString::fromUtf8(row.laterCaption), 0);
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
  int count = 0;
  for (const canton_testing::RegisteringKey& k : row.registering) {
    layer.MakeTaxForms(QLatin1String(k.key), QString::fromUtf8(k.caption), 0);
    EXPECT_EQ(core::gTaxForms().Count(), k.count) << k.key;
    count = k.count;
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
  QStringList expected;
  for (const canton_testing::FederalKey& k : row.federal) {
    layer.MakeTaxForms(QLatin1String(k.key), QString::fromUtf8(k.caption), k.menuIndex);
    expected << QStringLiteral("DefineFederalPages(%1,%2,0,%3)").arg(QLatin1String(k.key), QString::fromUtf8(k.caption)).arg(k.takeover);
  }
  EXPECT_EQ(federal->calls, expected);
  EXPECT_EQ(core::gTaxForms().Count(), count);
}

// The page table's value counts of the build's and of federal pages; a page it does not know has
// none.
TEST_P(EveryBuildValueCounts, TheValueCountsOfOwnAndFederalPages) {
  canton_testing::expectCounts(GetParam().counts);
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

// The first and last fields of the build's pages from its own table, without the federal
// routine, which answers for the rest.
TEST_P(EveryBuildFirstLast, FirstAndLastFieldsOfOwnAndFederalPages) {
  const CatalogueRow& row = GetParam();
  core::CantonLayer& layer = core::cantonLayer();
  for (const canton_testing::FirstLastCase& c : row.firstLast) {
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(c.code)), -1) << c.code;
    EXPECT_EQ(forms::pageWindowState().gFirstField, QLatin1String(c.first)) << c.code;
    EXPECT_EQ(forms::pageWindowState().gLastField, QLatin1String(c.last)) << c.code;
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
  if (row.federalFirstLast == nullptr) return;
  QStringList calls;
  for (const auto& [status, answer] : row.federalAnswers) {
    federal->status = status;
    EXPECT_EQ(layer.ErsteLetzteFelder(QLatin1String(row.federalFirstLast)), answer) << status;
    calls << QStringLiteral("ErsteLetzte(%1)").arg(QLatin1String(row.federalFirstLast));
  }
  EXPECT_EQ(federal->calls, calls);
}

TEST_P(EveryBuildOriginals, PagesWithoutAnOriginal) {
  const CatalogueRow& row = GetParam();
  for (const char* code : row.withoutOriginal) EXPECT_TRUE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
  for (const char* code : row.withOriginal) EXPECT_FALSE(core::cantonLayer().NoOriginalForm(QLatin1String(code))) << code;
}

// Printing without the address leaves out the page's address fields; the job's lists of the
// previous page never stay behind.
TEST_P(EveryBuildAddressFields, TheAddressFieldsOfThePrintedPage) {
  const CatalogueRow& row = GetParam();
  core::Drucker& job = testing_support::installDruckerStub();
  for (const canton_testing::AddressCase& c : row.address) {
    job.OhneAdrVAs = job.OhneAdrVNs = QStringLiteral("left over ");
    canton_testing::openSheet(c.key);
    core::cantonLayer().DrawFormExtras();
    EXPECT_EQ(job.OhneAdrVAs, QLatin1String(c.texts)) << c.key;
    EXPECT_EQ(job.OhneAdrVNs, QLatin1String(c.numbers)) << c.key;
  }
}

// Every page record as the build registers it for a company: its own captions unless the row
// names the takeover's, its pages, paper and style, neither colored nor printed alone, the next
// sheet of its series, and the counts of the page table.
TEST_P(EveryBuildPageRecords, ThePageRecords) {
  const CatalogueRow& row = GetParam();
  if (row.federalCatalogue) {
    federal = nullptr;
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  buildCatalogue(canton_testing::CaseFlags{.Kapital = true});
  for (const auto& [key, caption] : row.recordsAfter)
    core::cantonLayer().MakeTaxForms(QLatin1String(key), QString::fromUtf8(caption), 0);
  for (const canton_testing::PageRecord& r : row.records) {
    SCOPED_TRACE(r.key);
    const core::TaxForm& form = page(r.key);
    const QString key = QLatin1String(r.key);
    EXPECT_EQ(form.DBField, key.left(3));
    EXPECT_EQ(form.Name, key.mid(4, 2));
    EXPECT_EQ(form.page, key.mid(6, 1));
    if (r.caption != nullptr) {
      EXPECT_EQ(form.Caption, QString::fromUtf8(r.caption));
      EXPECT_EQ(form.CaptionDU, QString::fromUtf8(r.takeoverCaption != nullptr ? r.takeoverCaption : r.caption));
    }
    if (r.caption2 != nullptr) {
      EXPECT_EQ(form.Caption2, QString::fromUtf8(r.caption2));
    }
    if (r.pattern != nullptr) {
      EXPECT_EQ(form.Pages, QLatin1String(r.pattern));
    }
    EXPECT_EQ(form.Width, r.width);
    EXPECT_EQ(form.Height, r.width == 297 ? 210 : 297);
    EXPECT_EQ(form.FormStyle, r.style);
    EXPECT_EQ(form.MenuIndex, r.menuIndex);
    EXPECT_EQ(form.DatenUebernahme, r.takeover);
    EXPECT_EQ(form.AnzVD, r.highestHidden);
    EXPECT_EQ(form.AnzFPF, 59);
    EXPECT_EQ(form.Colored, r.colored);
    EXPECT_EQ(form.OnlyDruck, r.onlyPrinted);
    EXPECT_EQ(form.OnlyOriginalDruck, r.onlyOriginalPrinted);
    EXPECT_FALSE(form.HiddenDruck);
    EXPECT_EQ(form.DialogForm, QLatin1String(r.next));
    if (r.counts) {
      EXPECT_EQ((canton_testing::Counts{form.AnzVA, form.AnzVN, form.AnzVR}), *r.counts);
    }
  }
  for (const auto& [key, counts] : row.pageCounts) {
    const core::TaxForm& form = page(key);
    EXPECT_EQ((canton_testing::Counts{form.AnzVA, form.AnzVN, form.AnzVR}), counts) << key;
  }
}

// The field the cursor is in chooses the table region of a list page, without hidden values and
// kinds, whatever the grid held before; an empty code asks for the open page.
TEST_P(EveryBuildGridRegions, TheFieldTheCursorIsInChoosesTheRegionOfAListPage) {
  const CatalogueRow& row = GetParam();
  forms::Eingaben field;
  for (const canton_testing::FieldRegionCase& c : row.fieldRegions) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VAsFirst = grids.VNsLast = 55;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    QString code = QLatin1String(c.page);
    if (code.size() == 7) {
      openSheet(c.page);
      code.clear();
    }
    core::cantonLayer().MakeGrids(code);
    EXPECT_EQ(canton_testing::currentRegion(), c.region);
    EXPECT_EQ((std::array<int, 4>{grids.VDsFirst, grids.VDsLast, grids.ArtsFirst, grids.ArtsLast}), (std::array<int, 4>{-1, -1, -1, -1}));
  }
  forms::setCurrentField(nullptr);
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

// A page without regions of the build's gets the federal ones, asked for the page the build
// names.
TEST_P(EveryBuildFederalGrids, PagesWithoutRegionsGetTheFederalOnes) {
  for (const canton_testing::FederalGrid& g : GetParam().federalGrids) {
    federal->calls.clear();
    openSheet(g.sheet);
    core::cantonLayer().MakeGrids(QLatin1String(g.code));
    EXPECT_EQ(federal->calls, QStringList{QStringLiteral("SetFederalGridRegions(%1)").arg(QLatin1String(g.asked))})
        << g.sheet << ' ' << g.code;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildMenu, testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.kinds.empty(); })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildKeys,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) {
                           return !r.laterPages.empty() || !r.registering.empty() || !r.federal.empty();
                         })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildValueCounts,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.counts.empty(); })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildFirstLast,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.firstLast.empty() || r.federalFirstLast != nullptr; })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildOriginals,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.withoutOriginal.empty() || !r.withOriginal.empty(); })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildAddressFields,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.address.empty(); })), canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildPageRecords,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.records.empty() || !r.pageCounts.empty(); })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildGridRegions,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.fieldRegions.empty(); })),
                         canton_testing::rowName<CatalogueRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildFederalGrids,
                         testing::ValuesIn(rowsWith([](const CatalogueRow& r) { return !r.federalGrids.empty(); })),
                         canton_testing::rowName<CatalogueRow>);

}  // namespace
