// The Ticino reader on the stored pages of a return: blank flags that only Q and Allegati 3, 4, 8
// and 9 take as empty, the register number the three returns always show, the print place and date
// of the signature fields.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The states each form starts with, a stored "0" and the forms left to the federal reader are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/ti/TiCantonLayer.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "tests/canton/RecordItems.h"
#include "tests/core/ValueStoreFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

using Cells = std::vector<std::pair<int, int>>;

class TiReader : public canton_testing::ReaderPagesFixture<canton::ti::TiCantonLayer> {
 protected:
  TiReader() : ReaderPagesFixture("TI") {}

  static core::ValueArrays& arraysOf(const QString& key) {
    return key.startsWith(QLatin1String("GHS")) ? core::valueStore().mainForm : core::valueStore().pages;
  }
  // Stores the form with the hidden value holding blanks, as a row written elsewhere may hold
  // them (the program's own save drops trailing blanks).
  static void storeBlankFlag(const QString& key, const QString& mask, int page, int index) {
    core::ValueArrays& arrays = arraysOf(key);
    arrays.clear();
    arrays.VD(page, index) = QStringLiteral("#blank#");
    save(key, mask);
    const QString letter(QChar(u'A' + page));
    const QString group = key.left(3);
    const QString plain = core::ReadRecForm(letter, group, QStringLiteral("FORMULARE")).value();
    ASSERT_TRUE(plain.contains(QStringLiteral("#blank#")));
    std::int32_t returnId = 0;
    ASSERT_FALSE(core::SaveRecForm(letter, QStringLiteral("FORMULARE"),
                                   core::fnEnDeCr(QString(plain).replace(QStringLiteral("#blank#"), QStringLiteral("  "))), group,
                                   returnId));
  }

};

// A stored flag of blanks counts as empty on Q and Allegati 3, 4, 8 and 9; the other forms
// keep it as it stands.
TEST_F(TiReader, AFlagOfBlanksSwitchesOnOnlyWhereTheFormTestsForBlanks) {
  struct Case {
    const char* key;
    const char* mask;
    int page, index;
    const char* after;
  };
  const Case cases[] = {
      {"COA CO", "ABCD", kD, 2, "1"}, {"A03 AM", "A---", kA, 1, "1"}, {"A00 AM", "AB--", kB, 0, "1"},
      {"SA3 SA", "AB--", kB, 7, "1"}, {"DSL DS", "A---", kA, 0, "1"}, {"GMS GM", "ABCD", kC, 4, "  "},
      {"VJS VJ", "ABCD", kB, 3, "  "}, {"WJV WJ", "AB--", kB, 0, "  "}, {"B04 B2", "AB--", kA, 2, "  "},
      {"BLA BL", "A---", kA, 7, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QLatin1String(c.key);
    storeBlankFlag(key, QLatin1String(c.mask), c.page, c.index);
    arraysOf(key).clear();
    read(key, QLatin1String(c.mask));
    EXPECT_EQ(arraysOf(key).VD(c.page, c.index), QLatin1String(c.after));
  }
  // The main return reads its arrays as they stand in memory.
  core::ValueArrays& main = core::valueStore().mainForm;
  main.clear();
  main.VD(kB, 5) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main.VD(kB, 5), " ");
  EXPECT_EQ(main.VD(kB, 6), "1");
}

// The three returns show the master data's register number, whatever their page holds; with no
// master data at hand the field keeps its value. The other forms leave the field alone.
TEST_F(TiReader, TheReturnsShowTheRegisterNumberOfTheMasterData) {
  for (const char* key : {"GHS GH", "GMS GM", "VJS VJ", "COA CO"}) {
    core::ValueArrays& arrays = arraysOf(QLatin1String(key));
    arrays.clear();
    arrays.VA(kA, 11) = QStringLiteral("111");
    save(QLatin1String(key), QStringLiteral("ABCD"));
  }
  core::gFelder().Add(QStringLiteral("PID"), QStringLiteral("937"));
  const std::pair<const char*, const char*> cases[] = {{"GHS GH", "937"}, {"GMS GM", "937"}, {"VJS VJ", "937"}, {"COA CO", "111"}};
  for (const auto& [key, shown] : cases) {
    read(QLatin1String(key), QStringLiteral("ABCD"));
    EXPECT_EQ(arraysOf(QLatin1String(key)).VA(kA, 11), QLatin1String(shown)) << key;
  }
}

}  // namespace
