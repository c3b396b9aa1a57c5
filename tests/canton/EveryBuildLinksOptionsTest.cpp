// The link tables and option directives of every build: the link rows of the fields that matter,
// each keeping its state in one bit of its hidden value and bound to no page; the fields without
// a row, keys that occur once, the table's order, a sheet's table built afresh after another
// sheet's; the fields sharing one hidden value; the sheets whose table is the federal one; the
// option check's directives with the schedule link left empty, and the kinds it leaves to the
// federal attributes. One row of values
// per build (LinksOptionsRows.cpp); each check runs over the rows that hold values for it.
#include "tests/canton/LinkRowChecks.h"
#include "tests/canton/LinksOptionsRows.h"
#include "tests/canton/RowBuild.h"

#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"

#include <QSet>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using canton_testing::LinksOptionsRow;

// The build of the row with the sheets opened as the page window opens them.
class EveryBuildLinksOptions : public canton_testing::RowBuild<LinksOptionsRow, canton_testing::RowStart::AsCatalogued> {
 protected:
  // Opens the sheet of the key and builds its table.
  static void open(const char* key) {
    openSheet(key);
    core::gTaxForm().curDBField = QString::fromLatin1(key).left(3);
    core::cantonLayer().MakeLinkedFields(QString::fromLatin1(key).mid(4, 3), false);
  }
  // The open table's row of the field; none when the table has no such row.
  static const core::LinkedField* link(const char* field) {
    core::LinkedFields& links = core::gLinkedFields();
    return links.Contains(QLatin1String(field)) ? &links.Item(QLatin1String(field)) : nullptr;
  }
  // The keys of the open table, in the order they were added.
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
  // The directive the option check gives the field; a sheet's key opens the sheet, a page code
  // asks for that page as it stands. The schedule link is left empty.
  static QString option(const canton_testing::OptionCase& c) {
    const QString sheet = QLatin1String(c.sheet);
    QString page = sheet;
    if (sheet.size() == 7 && sheet.at(3) == QLatin1Char(' ')) {
      openSheet(c.sheet);
      core::gTaxForm().curDBField = sheet.left(3);
      page = sheet.mid(4, 3);
    }
    forms::pageGlobals().gFieldAttribute = QStringLiteral("left over");
    forms::pageGlobals().gScheduleLink = QStringLiteral("left over");
    core::cantonLayer().OptionCheck(page, QLatin1String(c.kind), static_cast<std::int16_t>(c.index));
    EXPECT_TRUE(forms::pageGlobals().gScheduleLink.isEmpty());
    return forms::pageGlobals().gFieldAttribute;
  }
  // Each case's directive, from the build's table alone, or the federal attributes' answer for a
  // case without one.
  void expectDirectives(const std::vector<canton_testing::OptionCase>& cases) {
    for (const canton_testing::OptionCase& c : cases) {
      SCOPED_TRACE(std::string(c.sheet) + " " + c.kind + " " + std::to_string(c.index));
      federal->calls.clear();
      const QString attribute = option(c);
      if (c.directive == nullptr) {
        EXPECT_EQ(federal->calls, QStringList{QStringLiteral("FederalFieldAttribute(%1,%2,%3)")
                                                  .arg(code(c.sheet), QLatin1String(c.kind))
                                                  .arg(c.index)});
        EXPECT_TRUE(attribute.isEmpty());
      } else {
        EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
        EXPECT_EQ(attribute, QLatin1String(c.directive));
      }
    }
  }
  // The page code of a sheet's key or of a page code.
  static QString code(const char* sheet) {
    const QString s = QLatin1String(sheet);
    return s.size() == 7 ? s.mid(4, 3) : s;
  }
};

std::vector<LinksOptionsRow> rowsWith(bool (*has)(const LinksOptionsRow&)) {
  return canton_testing::rowsWith(canton_testing::linksOptionsRows(), has);
}

class EveryBuildLinkRows : public EveryBuildLinksOptions {};
class EveryBuildLinkTables : public EveryBuildLinksOptions {};
class EveryBuildSharedFlags : public EveryBuildLinksOptions {};
class EveryBuildFederalLinks : public EveryBuildLinksOptions {};
class EveryBuildOptions : public EveryBuildLinksOptions {};
class EveryBuildFederalOptions : public EveryBuildLinksOptions {};

// Each listed field's row on its sheet, its state in the first bit of its hidden value and bound
// to no page; the build's own tables ask nothing of the federal one.
TEST_P(EveryBuildLinkRows, TheRowsOfTheFieldsThatMatter) {
  for (const canton_testing::FieldLink& c : GetParam().links) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.field);
    open(c.sheet);
    canton_testing::expectLinkRow(link(c.field), c);
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

// Fields without a row; no key of a table occurs twice; the rows come in the table's order; a
// sheet's table has its rows however often it is opened, and a sheet opened after another only its
// own.
TEST_P(EveryBuildLinkTables, FieldsWithoutARowAndTablesBuiltAfresh) {
  const LinksOptionsRow& row = GetParam();
  for (const auto& [sheet, field] : row.withoutRow) {
    open(sheet);
    EXPECT_EQ(link(field), nullptr) << sheet << ' ' << field;
  }
  for (const char* sheet : row.uniqueKeys) {
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << sheet;
  }
  for (const canton_testing::KeyRun& run : row.keyRuns) {
    open(run.sheet);
    EXPECT_EQ(keys().mid(run.from, run.keys.size()), run.keys) << run.sheet << ' ' << run.from;
  }
  for (const auto& [sheet, count] : row.rowCounts) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), count) << sheet;
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), count) << sheet << " opened again";
  }
  for (const canton_testing::Rebuilt& r : row.rebuilt) {
    open(r.before);
    open(r.sheet);
    EXPECT_EQ(link(r.field) != nullptr, r.held) << r.before << " then " << r.sheet << ' ' << r.field;
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

// Fields that keep their state in one hidden value, so that typing over one unlinks them all.
TEST_P(EveryBuildSharedFlags, FieldsThatShareOneHiddenValue) {
  for (const canton_testing::SharedFlag& f : GetParam().sharedFlags) {
    open(f.sheet);
    QStringList fields;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i)
      if (links.Item(i).IndexOfVD == f.vd) fields << links.Item(i).key;
    EXPECT_EQ(f.whole ? fields : fields.mid(0, f.fields.size()), f.fields) << f.sheet << ' ' << f.vd;
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(' ').toStdString();
}

// A sheet of a page the build's table does not hold gets only the federal rows.
TEST_P(EveryBuildFederalLinks, PagesLeftToTheFederalTable) {
  const LinksOptionsRow& row = GetParam();
  QStringList expected;
  for (const char* sheet : row.federalSheets) {
    open(sheet);
    EXPECT_EQ(core::gLinkedFields().Count(), 0) << sheet;
    if (!row.federalCodes) expected << QStringLiteral("DefineFederalLinkedFields(%1,0)").arg(code(sheet));
  }
  for (const char* c : row.federalCodes.value_or(std::vector<const char*>{}))
    expected << QStringLiteral("DefineFederalLinkedFields(%1,0)").arg(QLatin1String(c));
  EXPECT_EQ(federal->calls, expected);
}

// The directive of each listed field, answered by the build's table without the federal one, or
// by the federal attributes for the fields marked so, answering nothing of the build's.
TEST_P(EveryBuildOptions, TheOptionDirectives) { expectDirectives(GetParam().options); }

// The kinds the table does not hold for a page go to the federal attributes.
TEST_P(EveryBuildFederalOptions, KindsTheTableDoesNotHoldGoToTheFederalAttributes) {
  std::vector<canton_testing::OptionCase> cases = GetParam().federalOptions;
  for (canton_testing::OptionCase& c : cases) c.directive = nullptr;
  expectDirectives(cases);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildLinkRows,
                         testing::ValuesIn(rowsWith([](const LinksOptionsRow& r) { return !r.links.empty(); })),
                         canton_testing::rowName<LinksOptionsRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildLinkTables, testing::ValuesIn(rowsWith([](const LinksOptionsRow& r) {
                           return !r.withoutRow.empty() || !r.uniqueKeys.empty() || !r.keyRuns.empty() || !r.rowCounts.empty() ||
                                  !r.rebuilt.empty();
                         })),
                         canton_testing::rowName<LinksOptionsRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildSharedFlags,
                         testing::ValuesIn(rowsWith([](const LinksOptionsRow& r) { return !r.sharedFlags.empty(); })),
                         canton_testing::rowName<LinksOptionsRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildFederalLinks,
                         testing::ValuesIn(rowsWith([](const LinksOptionsRow& r) { return !r.federalSheets.empty(); })),
                         canton_testing::rowName<LinksOptionsRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildOptions,
                         testing::ValuesIn(rowsWith([](const LinksOptionsRow& r) { return !r.options.empty(); })),
                         canton_testing::rowName<LinksOptionsRow>);
INSTANTIATE_TEST_SUITE_P(EveryBuild, EveryBuildFederalOptions,
                         testing::ValuesIn(rowsWith([](const LinksOptionsRow& r) { return !r.federalOptions.empty(); })),
                         canton_testing::rowName<LinksOptionsRow>);

}  // namespace
