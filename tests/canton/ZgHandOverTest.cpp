// The Zug hand-over writers and the refresh of form BL: the records of the associations'
// return, the receivables form, the participations (on a sheet and on page D of form BL) and
// the cover letter, the master data written back by the main return and the associations'
// return, and which saves bring form BL up to date.
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;
using canton_testing::rec;

// The layer with the reads, the calculation of BL, its schedule builders and the parent
// updates recorded.
class RecordingZug final : public canton::zg::ZgCantonLayer {
 public:
  QStringList calls;
  void KantonLesen(const QString& key, const QString& mask) override {
    calls << QStringLiteral("read %1 %2").arg(key, mask);
    ZgCantonLayer::KantonLesen(key, mask);
  }
  void KalkBL() override { calls << QStringLiteral("KalkBL"); }
  void VerzeichnisAufstellung() override { calls << QStringLiteral("VerzeichnisAufstellung"); }
  void BeteiligungenAufstellung() override { calls << QStringLiteral("BeteiligungenAufstellung"); }
  void ParentFormUpdate(const QString& code, const QString& group) override {
    calls << QStringLiteral("ParentFormUpdate %1 %2").arg(code, group);
    ZgCantonLayer::ParentFormUpdate(code, group);
  }
};

class ZgHandOver : public canton_testing::HandOverFixture {
 protected:
  ZgHandOver() : HandOverFixture("ZG") {}
  void installLayer() override { layer = &install<RecordingZug>(core::setCantonLayer); }
  void SetUp() override {
    HandOverFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("ZG"));
    for (const char* column : {"BeginnGJahr", "EndeGJahr", "UID"}) core::gFelder().Add(QLatin1String(column), QStringLiteral("old"));
  }
  static QString master(const char* column) { return core::feldText(QLatin1String(column)); }

  RecordingZug* layer = nullptr;
};

// Every field of the participations page holds its own name, so that each item shows where
// it comes from.
void nameFields(int page) {
  for (int i = 0; i <= 47; ++i) {
    core::VA()(page, i) = QStringLiteral("A%1").arg(i);
    core::VN()(page, i) = QStringLiteral("N%1").arg(i);
    core::VR()(page, i) = QStringLiteral("R%1").arg(i);
  }
}

// The fourteen items of participation line i.
QStringList participationLine(int i) {
  QStringList items;
  for (const auto& [kind, offset] : std::initializer_list<std::pair<char, int>>{
           {'A', 0}, {'A', 5}, {'N', 0}, {'N', 5}, {'N', 10}, {'N', 15}, {'N', 20}, {'A', 10}, {'N', 27}, {'N', 32}, {'N', 37},
           {'N', 42}, {'R', 3}, {'R', 8}})
    items << QStringLiteral("%1%2").arg(QLatin1Char(kind)).arg(i + offset);
  return items;
}

TEST_F(ZgHandOver, TheRecordsOfTheForms) {
  expectRecords({
      {"VJ", "VJS", {{'R', 1, 8, "800"}, {'R', 2, 3, "300"}, {'A', 0, 10, "Beat Iten"}}, rec({"", "800", "300", "Beat Iten"}), {}},
      {"WJ", "WJV", {{'R', 0, 0, "10"}, {'R', 0, 1, "11"}, {'R', 0, 2, "12"}, {'R', 0, 3, "13"}}, rec({"10", "11", "12"}), {}},
  });
  // An empty first item leaves the separator first.
  fresh();
  write("VJ", "VJS");
  EXPECT_TRUE(record(0).startsWith(canton_testing::kItemSep));
}

TEST_F(ZgHandOver, TheParticipationsRecordOfASheetAndOfPageDOfTheCoverLetter) {
  for (const auto& [code, sheet, page] : {std::tuple{"AB", "AB2", 0}, std::tuple{"BL", "BLA", 3}}) {
    SCOPED_TRACE(code);
    fresh();
    layer->calls.clear();
    nameFields(page);
    nameFields(2);
    write(code, sheet);
    const QStringList got = items(page);
    ASSERT_EQ(got.size(), 75);
    EXPECT_EQ(got.mid(0, 5), (QStringList{"R17", "N25", "N26", "R13", "R18"}));
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(got.mid(5 + 14 * i, 14), participationLine(i)) << "line " << i;
  }
  // Form BL also builds its list of enclosures, its page C record and, after page D, the
  // participations schedule.
  EXPECT_EQ(layer->calls, (QStringList{"VerzeichnisAufstellung", "BeteiligungenAufstellung"}));
  EXPECT_EQ(items(2), (QStringList{"N25", "N22"}));
}

TEST_F(ZgHandOver, TheMainReturnAndTheAssociationsReturnWriteTheBusinessYearBackAlsoWhenEmpty) {
  core::GHVA()(0, 17) = QStringLiteral("01.01.2014");
  core::GHVA()(0, 39) = QStringLiteral("CHE-000.000.929");
  write("GH", "GHS");
  EXPECT_EQ(master("BeginnGJahr"), "01.01.2014");
  EXPECT_EQ(master("EndeGJahr"), "");
  EXPECT_EQ(master("UID"), "CHE-000.000.929");
  va(0, 17) = QStringLiteral("01.07.2014");
  va(0, 18) = QStringLiteral("30.06.2015");
  va(0, 39) = QStringLiteral("not the UID");
  va(0, 40) = QStringLiteral("CHE-111.111.111");
  write("VJ", "VJS");
  EXPECT_EQ(master("BeginnGJahr"), "01.07.2014");
  EXPECT_EQ(master("EndeGJahr"), "30.06.2015");
  EXPECT_EQ(master("UID"), "CHE-111.111.111");
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Saving the main return, a salary certificate or a continuation sheet reads form BL,
// computes it and saves it once, without a further parent update; the first participations
// sheet, form BL itself and the other forms leave it alone.
TEST_F(ZgHandOver, WhichSavesBringFormBlUpToDate) {
  for (const char* key : {"BLA BLA", "AB2 ABA"})
    if (!core::gTaxForms().Item(QLatin1String(key))) layer->MakeTaxForms(QLatin1String(key), QStringLiteral("x"), 0);
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"AB", "AB2 ", true}, {"GH", "GHS ", true}, {"LA", "L03 ", true}, {"AB", "ABA ", false},
      {"BL", "BLA ", false}, {"D2", "DA2 ", false}, {"WJ", "WJV ", false},
  };
  for (const auto& [code, group, refreshes] : cases) {
    SCOPED_TRACE(std::string(code) + " " + group);
    layer->calls.clear();
    layer->ParentFormUpdate(QLatin1String(code), QLatin1String(group));
    const QStringList expected =
        refreshes ? QStringList{QStringLiteral("ParentFormUpdate %1 %2").arg(QLatin1String(code), QLatin1String(group)),
                                "read BLA BL ABCD", "KalkBL", "VerzeichnisAufstellung", "BeteiligungenAufstellung"}
                  : QStringList{QStringLiteral("ParentFormUpdate %1 %2").arg(QLatin1String(code), QLatin1String(group))};
    EXPECT_EQ(layer->calls, expected);
  }
}

}  // namespace
