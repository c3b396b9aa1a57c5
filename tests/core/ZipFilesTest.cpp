/*
 * Checks that ZipFiles packs a counted list of files into an archive and reports success as 0. The
 * tests write input files below the fixture's folder, run ZipFiles, and read the result back with
 * libzip through zip_test::readArchive or with UnzipFiles. Listing the whole folder afterwards
 * shows that nothing else was created or lost, in success as well as in failure.
 */
#include "core/Zip.h"
#include "tests/core/ZipTestArchive.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

class ZipFilesTest : public testing_support::CoreFixture {
 protected:
  // Every file and folder below the test folder, relative to it.
  QStringList tree() const {
    // Hidden entries are listed too, so a leftover work file with a leading dot would show up in
    // the comparison.
    QStringList entries;
    QDirIterator it(dir(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(dir()).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted before it is compared.
    entries.sort();
    return entries;
  }
  // A file that cannot be opened reads as empty, the same as an empty file.
  static QByteArray content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(ZipFilesTest, PacksOneFileDeflatedUnderItsBaseNameAndUnzipReadsItBack) {
  // One line is 25 bytes, so 400 of them make 10000 bytes. The size check below therefore wants an
  // archive under 1000 bytes, which stored, uncompressed data could not reach.
  const QByteArray data = QByteArray("Kunde;Steuerjahr;Betrag\r\n").repeated(400);
  writeFile(QStringLiteral("Daten/Export.temp"), data);
  const QString archive = dir() + QStringLiteral("Export.Z15");

  ASSERT_EQ(core::ZipFiles(1, archive, {dir() + QStringLiteral("Daten/Export.temp")}), 0);

  const auto members = zip_test::readArchive(archive);
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 1u);
  EXPECT_EQ(members->front().name, QStringLiteral("Export.temp"));
  EXPECT_EQ(members->front().method, ZIP_CM_DEFLATE);
  EXPECT_EQ(members->front().data, data);
  EXPECT_LT(QFileInfo(archive).size(), data.size() / 10);
  EXPECT_EQ(tree(), (QStringList{"Daten", "Daten/Export.temp", "Export.Z15"}));

  core::UnzipFiles(archive, dir() + QStringLiteral("Import"), false, true, false, false, 0, {});
  EXPECT_EQ(content(dir() + QStringLiteral("Import/Export.temp")), data);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ZipFilesTest, PacksTheFirstCountFilesInOrderFoundWithEitherSeparatorAndAnyCase) {
  writeFile(QStringLiteral("Report/Fehler.log"), "log");
  writeFile(QStringLiteral("Report/fiskaroJur.MDB"), "db");
  writeFile(QStringLiteral("Report/nicht.txt"), "nicht");
  const QString archive = dir() + QStringLiteral("ErrReport.zip");
  // An older archive is replaced as a whole.
  zip_test::writeArchive(archive, {{QStringLiteral("alt.txt"), "alt"}});

  // The first path differs from the file on disk in separator and case, yet the member must carry
  // the spelling on disk, "fiskaroJur.MDB". The third file exists but lies beyond the count of 2,
  // so it must stay out.
  const core::FileNameRecord files{dir() + QStringLiteral("report\\FISKAROJUR.mdb"),
                                   dir() + QStringLiteral("Report/Fehler.log"),
                                   dir() + QStringLiteral("Report/nicht.txt")};
  ASSERT_EQ(core::ZipFiles(2, archive, files), 0);

  const auto members = zip_test::readArchive(archive);
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 2u);
  EXPECT_EQ((*members)[0].name, QStringLiteral("fiskaroJur.MDB"));
  EXPECT_EQ((*members)[0].data, QByteArray("db"));
  EXPECT_EQ((*members)[1].name, QStringLiteral("Fehler.log"));
}

TEST_F(ZipFilesTest, FailureGivesNonZeroAndLeavesTheTargetAsItWas) {
  const struct {
    const char* what;
    int count;
    QStringList files;
    QString target;
  } cases[] = {
      {"missing input", 1, {"fehlt.txt"}, "alt.zip"},
      {"missing input, no archive yet", 1, {"fehlt.txt"}, "neu.zip"},
      {"second input missing", 2, {"a.txt", "fehlt.txt"}, "alt.zip"},
      {"input is a folder", 1, {"ordner"}, "alt.zip"},
      {"count beyond the record", 2, {"a.txt"}, "alt.zip"},
      {"nothing to pack", 0, {"a.txt"}, "alt.zip"},
      {"same base name twice", 2, {"a.txt", "sub/a.txt"}, "alt.zip"},
      {"target folder missing", 1, {"a.txt"}, "fehlt/neu.zip"},
      {"target is a folder", 1, {"a.txt"}, "ordner"},
  };
  writeFile(QStringLiteral("a.txt"), "a");
  writeFile(QStringLiteral("sub/a.txt"), "a2");
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("ordner")));
  const QString older = dir() + QStringLiteral("alt.zip");
  zip_test::writeArchive(older, {{QStringLiteral("alt.txt"), "alt"}});
  const QByteArray olderBytes = content(older);
  // Taken after all inputs are in place, this one snapshot serves every case: neither "neu.zip"
  // nor the folder "fehlt" may appear.
  const QStringList before = tree();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    core::FileNameRecord files;
    for (const QString& file : c.files) files << dir() + file;
    EXPECT_NE(core::ZipFiles(c.count, dir() + c.target, files), 0);
    EXPECT_EQ(tree(), before);
    // The tree holds names only, so the bytes of the older archive are compared separately.
    EXPECT_EQ(content(older), olderBytes);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
