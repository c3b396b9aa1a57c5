/*
 * Checks the text listing that UnzipFiles builds instead of extracting, and the trimming done by
 * szTrim. Each member reaches the listing as one fixed-width line of 80 characters below a header
 * line. The listing is global state that grows line by line, so the tests read it through lines()
 * and the fixture resets it after each test.
 */
#include "core/ZipListing.h"

#include "core/Globals.h"
#include "core/SzTrim.h"
#include "core/Zip.h"
#include "tests/core/ZipTestArchive.h"
#include "tests/support/CoreFixture.h"

#include <QDir>

namespace {

class ZipListingTest : public testing_support::CoreFixture {
 protected:
  void TearDown() override {
    core::resetUnzipListing();
    CoreFixture::TearDown();
  }
  // Splitting at CR LF leaves an empty piece after the last line end. Taking it off also checks
  // that the end is there; an empty listing gives an empty list.
  static QStringList lines() {
    QStringList result = core::unzipListing().gUnzipListing.split(QStringLiteral("\r\n"));
    EXPECT_EQ(result.takeLast(), QString());  // every line ends with CR LF
    return result;
  }
};

//                                 1         2         3         4         5         6         7         8
//                        12345678901234567890123456789012345678901234567890123456789012345678901234567890
const QString kHeader = u"Filename:                                           Size     Date     Time      "_qs;

TEST_F(ZipListingTest, ListsHeaderAndOneLinePerMemberWithoutExtracting) {
  // Sixty characters are ten more than the name column holds, so only the first 50 may appear in
  // the line.
  const QString name60 = QStringLiteral("abcdefghij").repeated(6);
  const QString path = dir() + QStringLiteral("Export.Z15");
  zip_test::writeArchive(path,
                         {{QStringLiteral("a.txt"), QByteArray(1234, 'x'), QDateTime(QDate(2015, 3, 5), QTime(9, 7))},
                          {name60, "kurz", QDateTime(QDate(2014, 12, 15), QTime(14, 30))}});

  core::UnzipFiles(path, dir() + QStringLiteral("tmp"), false, true, true, false, 0, {});

  const QStringList listed = lines();
  ASSERT_EQ(listed.size(), 3);
  EXPECT_EQ(core::unzipListing().lines, 3);
  EXPECT_EQ(listed[0].toStdString(), kHeader.toStdString());
  // The size ends in column 57. Day and hour are padded with a blank and month and minute with a
  // zero, so 5 March 2015, 09:07 becomes " 5/03/15" and " 9:07".
  EXPECT_EQ(listed[1].toStdString(),
            (u"a.txt                                                1234   5/03/15   9:07      "_qs).toStdString());
  EXPECT_EQ(listed[2].toStdString(), (name60.left(50) + u"      4  15/12/14  14:30      "_qs).toStdString());
  for (const QString& line : listed) EXPECT_EQ(line.size(), 80);
  EXPECT_FALSE(QDir(dir() + QStringLiteral("tmp")).exists());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ZipListingTest, EachListingRunStartsAfreshAndSkipsExcludedMembers) {
  const QString path = dir() + QStringLiteral("Export.Z15");
  zip_test::writeArchive(path, {{QStringLiteral("Export.temp"), "e", QDateTime(QDate(2015, 1, 2), QTime(3, 4))},
                                {QStringLiteral("b.txt"), "b", QDateTime(QDate(2015, 1, 2), QTime(3, 4))}});
  // The first run leaves a header and two members behind. The second excludes one of them, named
  // in other case, and must end with two lines in total, so nothing of the first run may remain.
  core::UnzipFiles(path, dir(), false, false, true, false, 0, {});
  core::UnzipFiles(path, dir(), false, false, true, false, 0, {QStringLiteral("EXPORT.TEMP")});

  const QStringList listed = lines();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].toStdString(), kHeader.toStdString());
  EXPECT_TRUE(listed[1].startsWith(QStringLiteral("b.txt ")));
}

TEST_F(ZipListingTest, ASizeWiderThanItsColumnsEndsInColumn57) {
  // The callback is called directly, without an UnzipFiles run, and still puts the header first.
  // Nine digits do not fit into columns 51 to 57, so the number starts in column 49 and takes two
  // columns from the name.
  core::ReceiveDllMessage({QStringLiteral("gross.mdb"), 123456789, QDateTime(QDate(2015, 10, 31), QTime(23, 59))});
  const QStringList listed = lines();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[1].toStdString(),
            (u"gross.mdb                                       123456789  31/10/15  23:59      "_qs).toStdString());
  EXPECT_EQ(core::runState().gCurrentProc, QStringLiteral("ReceiveDllMessage"));
}

// The cut comes before the trimming: a NUL in front leaves nothing, whatever text follows it, and
// "zz" after the three NULs is dropped.
TEST(SzTrimTest, CutsAtTheFirstNulAndTrimsBlanks) {
  const struct {
    QString text;
    QString trimmed;
  } cases[] = {
      {QChar(u'\0') + QStringLiteral(" 07/11/2005"), QString()},
      {QStringLiteral("  07/11/2005 ") + QString(3, QChar(u'\0')) + QStringLiteral("zz"), QStringLiteral("07/11/2005")},
      {QStringLiteral("  ohne Ende  "), QStringLiteral("ohne Ende")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(core::szTrim(c.text), c.trimmed) << c.text.toStdString();
}

}  // namespace
