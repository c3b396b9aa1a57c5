// The page descriptions the program ships: each reads without error, holds exactly the fields
// of its page's counts and chains its fields from the page's first to its last field.
#include "core/Blanks.h"
#include "core/Strings.h"
#include "forms/PageContent.h"
#include "tests/forms/FormsFixture.h"

#include <QDirIterator>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using forms::Eingaben;
using forms_testing::kProgramDir;
using forms_testing::kSourceDir;

// The three numbers are the highest index of each kind, not the number of fields: 53 stands for
// 000 to 053, which is 54 fields, and -1 for none. First and last are codes of the main chain, the
// kind's last letter followed by the index.
struct ShippedPage {
  const char* name;
  std::int16_t va, vn, vr;
  const char* first;
  const char* last;
};

// Names are cut by position: in "GE15GHA" characters 4 and 5 give the form GH and the last one
// gives page A. A new row has to keep this shape.
const ShippedPage kPages[] = {
    {"GE15B1A", 1, -1, -1, "A000", "A001"},
    {"GE15GHA", 53, 1, -1, "A013", "N001"},
    {"GE15GHB", 3, 55, 11, "N000", "N055"},
    {"GE15V1A", 1, -1, -1, "A000", "A001"},
};

// Stands in From or ToField where a field has no neighbour. The blank at the end belongs to the
// value, since it is compared without trimming.
const QString kEnd = QStringLiteral("one ");

class ShippedPages : public forms_testing::FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    core::gProjekt().setMMFPfad(kProgramDir + QStringLiteral("GE/BMP15_jur/"));
  }
};

// The count and the loop together leave no room for a stray index: if 0 to count are all there and
// the total is count + 1, nothing else is. For -1 the total must be 0 and the loop does not run.
void expectIndices(const core::KeyedCollection<Eingaben>& fields, std::int16_t count, const char* kind) {
  EXPECT_EQ(fields.count(), count + 1) << kind;
  for (std::int16_t i = 0; i <= count; ++i)
    EXPECT_TRUE(fields.contains(core::FnKey(i))) << kind << " " << i;
}

TEST_F(ShippedPages, EveryShippedSourceIsAPageOfThisTable) {
  QDirIterator it(kSourceDir + QStringLiteral("data"), {QStringLiteral("*.mmf.txt")}, QDir::Files, QDirIterator::Subdirectories);
  QStringList names;
  while (it.hasNext()) names << it.next().section(QLatin1Char('/'), -1).chopped(8).toUpper();
  // Both lists are sorted because a directory walk has no fixed order. Comparing them whole
  // catches a source without a row as well as a row without a source.
  names.sort();
  QStringList known;
  for (const ShippedPage& page : kPages) known << QString::fromLatin1(page.name);
  // The Obwalden data sheet is checked with its build's pages by the table of builds.
  known << QStringLiteral("OW15BCA");
  known.sort();
  EXPECT_EQ(names, known);
}

TEST_F(ShippedPages, ReadWithoutErrorAndHoldExactlyTheIndicesOfTheirCounts) {
  for (const ShippedPage& shipped : kPages) {
    SCOPED_TRACE(shipped.name);
    // ReadMMF takes no argument; the page it reads is the one chosen here, so this call must come
    // first.
    setPage(QString::fromLatin1(shipped.name).mid(4, 2), QString::fromLatin1(shipped.name).right(1));
    forms::PageContent page;
    const auto result = page.ReadMMF();
    ASSERT_FALSE(result.error) << result.error->toStdString();
    EXPECT_TRUE(result.warnings.isEmpty());
    expectIndices(page.colVA, shipped.va, "VA");
    expectIndices(page.colVN, shipped.vn, "VN");
    expectIndices(page.colVR, shipped.vr, "VR");
    EXPECT_FALSE(page.colTexte.empty());
    EXPECT_FALSE(page.colLinien.empty());
    EXPECT_TRUE(std::any_of(page.colTexte.begin(), page.colTexte.end(), [](const forms::Texte& t) { return t.FontBold() == 700; }));
    EXPECT_TRUE(page.colOptions.empty());

    for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
      for (const Eingaben& field : *fields) {
        const std::string code = (field.Name + core::FnKey(field.Index)).toStdString();
        EXPECT_EQ(field.Visible, -1) << code;
        EXPECT_GE(field.Y2 - field.Y, 4.5f) << code;
        EXPECT_LE(field.X2, 200.0f) << code;
        EXPECT_LE(field.Y2, 287.0f) << code;
        EXPECT_EQ(field.HAlign, field.Name == QLatin1String("VA") ? 0 : 2) << code;
        // Blanks are trimmed first, so that a "#A" followed by blanks is found too.
        EXPECT_FALSE(core::trimBlanks(field.Ziffern).endsWith(QLatin1String("#A"), Qt::CaseInsensitive)) << code;
      }
  }
}

TEST_F(ShippedPages, ChainTheirFieldsFromTheFirstToTheLastFieldAndTheRestIntoChainsOfTheirOwn) {
  for (const ShippedPage& shipped : kPages) {
    SCOPED_TRACE(shipped.name);
    setPage(QString::fromLatin1(shipped.name).mid(4, 2), QString::fromLatin1(shipped.name).right(1));
    forms::PageContent page;
    ASSERT_FALSE(page.ReadMMF().error);
    // Resolves codes of the A and N kinds; any other letter gives null, so a link into the VR
    // fields is reported by walk as a missing field.
    auto find = [&](const QString& code) -> const Eingaben* {
      if (code.startsWith(QLatin1Char('A'))) return page.colVA.find(code.mid(1));
      if (code.startsWith(QLatin1Char('N'))) return page.colVN.find(code.mid(1));
      return nullptr;
    };
    // Walks the chain that starts at a field with "one " as its predecessor; the codes met.
    auto walk = [&](const QString& start) {
      QStringList codes;
      QString code = start;
      // The limit ends the walk if the links form a ring: it stops one code beyond the number of
      // fields instead of running forever.
      while (codes.size() <= page.colVA.count() + page.colVN.count()) {
        const Eingaben* field = find(code);
        if (!field) {
          ADD_FAILURE() << "no field " << code.toStdString();
          break;
        }
        codes << code;
        // Has to come before the lookup of the next field, because the end mark is no field code
        // and would be reported as missing.
        if (field->ToField == kEnd) break;
        if (const Eingaben* next = find(field->ToField)) {
          // Links are checked in both directions: the field that this one leads to must name this
          // one as its predecessor.
          EXPECT_EQ(next->From, code) << code.toStdString();
        }
        code = field->ToField;
      }
      return codes;
    };

    const QString first = QString::fromLatin1(shipped.first);
    ASSERT_NE(find(first), nullptr);
    EXPECT_EQ(find(first)->From, kEnd);
    const QStringList main = walk(first);
    EXPECT_EQ(main.last(), QString::fromLatin1(shipped.last));

    QSet<QString> chained(main.begin(), main.end());
    for (const auto* fields : {&page.colVA, &page.colVN})
      for (const Eingaben& field : *fields) {
        const QString code = field.Name.right(1) + core::FnKey(field.Index);
        // Fields with a predecessor are skipped; they have to turn up in the walk from their
        // chain's start.
        if (field.From != kEnd || code == first) continue;
        for (const QString& other : walk(code)) {
          EXPECT_FALSE(chained.contains(other)) << other.toStdString();
          chained.insert(other);
        }
      }
    // Finds what the walks cannot reach, such as a closed ring without a start. For GE15GHA the
    // chains must cover 54 + 2 = 56 fields.
    EXPECT_EQ(chained.size(), page.colVA.count() + page.colVN.count());
    for (const Eingaben& field : page.colVR) {
      EXPECT_EQ(field.From, kEnd);
      EXPECT_EQ(field.ToField, kEnd);
    }
  }
}

}  // namespace
