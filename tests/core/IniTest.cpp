/*
 * Checks core::IniRead and core::IniWrite on real files in the fixture's folder. What is written
 * is compared byte by byte, so CRLF line ends, the Windows-1252 encoding and the place of each
 * line are part of the expected result. Names of sections, keys and files are matched without
 * regard to case.
 */
#include "core/Ini.h"

#include "tests/support/CoreFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

class IniTest : public testing_support::CoreFixture {
 protected:
  // Reads the raw bytes, past any decoding in IniRead. A file that cannot be opened looks the same
  // as an empty one.
  QByteArray content(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(IniTest, WriteCreatesTheFoldersAndTheFile) {
  // The path uses backslashes and three folders that do not exist yet; the check below reads the
  // same file with forward slashes.
  const QString file = dir() + QStringLiteral("GE\\BMP15_jur\\neu\\formset.ini");
  EXPECT_TRUE(core::IniWrite(QStringLiteral("version"), QStringLiteral("formset"), QStringLiteral("B"), file));
  EXPECT_EQ(content(dir() + QStringLiteral("GE/BMP15_jur/neu/formset.ini")), "[formset]\r\nversion=B\r\n");
}

TEST_F(IniTest, ReadGivesTheTrimmedDefaultWhenFileSectionOrKeyIsMissing) {
  const QString file = writeFile(QStringLiteral("a.ini"), "[Pfade]\r\nDaten=C:\\Daten\r\n");
  EXPECT_EQ(core::IniRead(QStringLiteral("Daten"), QStringLiteral("Pfade"), QStringLiteral("x"), dir() + "fehlt.ini"),
            QStringLiteral("x"));
  EXPECT_EQ(core::IniRead(QStringLiteral("Daten"), QStringLiteral("Andere"), QStringLiteral(" x "), file),
            QStringLiteral("x"));
  EXPECT_EQ(core::IniRead(QStringLiteral("Fehlt"), QStringLiteral("Pfade"), QString(), file), QString());
}

TEST_F(IniTest, ReadFindsSectionsKeysAndFileWithoutRegardToCase) {
  // The "version" in [Other] comes first and must not be taken. Blanks around key and value are
  // dropped.
  writeFile(QStringLiteral("GE/BMP15_jur/formset.ini"), "[Other]\r\nversion=X\r\n[FormSet]\r\n  Version =  B  \r\n");
  const QString spelled = dir() + QStringLiteral("ge\\bmp15_JUR\\FORMSET.INI");
  EXPECT_EQ(core::IniRead(QStringLiteral("VERSION"), QStringLiteral("formset"), QStringLiteral("A"), spelled),
            QStringLiteral("B"));
}

TEST_F(IniTest, ReadCutsAt127CharactersThenTrimsAndDropsQuotes) {
  // The value has 137 characters. Cutting at 127 leaves the 126 letters and the blank, which the
  // trimming then removes; trimming before the cut would leave that blank at the end.
  const QByteArray longValue = QByteArray(126, 'a') + " " + QByteArray(10, 'b');
  const QString file =
      writeFile(QStringLiteral("a.ini"), "[S]\r\nlang=" + longValue + "\r\nquoted=\"  Genf  \"\r\nhalf=\"x\r\n");
  EXPECT_EQ(core::IniRead(QStringLiteral("lang"), QStringLiteral("S"), {}, file), QString(126, QLatin1Char('a')));
  EXPECT_EQ(core::IniRead(QStringLiteral("quoted"), QStringLiteral("S"), {}, file), QStringLiteral("Genf"));
  // Quotes are dropped only as a pair, so a single one stays part of the value.
  EXPECT_EQ(core::IniRead(QStringLiteral("half"), QStringLiteral("S"), {}, file), QStringLiteral("\"x"));
}

TEST_F(IniTest, TextIsWindows1252BothWays) {
  const QString file = writeFile(QStringLiteral("a.ini"), "[Ort]\r\nName=Z\xFCrich \x80\r\n");
  EXPECT_EQ(core::IniRead(QStringLiteral("name"), QStringLiteral("ort"), {}, file), QStringLiteral("Zürich €"));
  EXPECT_TRUE(core::IniWrite(QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Genève"), file));
  EXPECT_EQ(content(file), "[Ort]\r\nName=Gen\xE8ve\r\n");

  // A character the code page cannot carry is refused and the file stays as it was.
  EXPECT_FALSE(core::IniWrite(QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("A → B"), file));
  EXPECT_EQ(content(file), "[Ort]\r\nName=Gen\xE8ve\r\n");
}

TEST_F(IniTest, WriteReplacesTheKeyInPlaceAndAddsNewKeysToTheirSection) {
  const QString file = writeFile(QStringLiteral("a.ini"), "; Kommentar\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  EXPECT_TRUE(core::IniWrite(QStringLiteral("X"), QStringLiteral("a"), QStringLiteral("9"), file));
  EXPECT_TRUE(core::IniWrite(QStringLiteral("z"), QStringLiteral("A"), QStringLiteral("3"), file));
  EXPECT_TRUE(core::IniWrite(QStringLiteral("w"), QStringLiteral("C"), QStringLiteral("4"), file));
  // The replaced key keeps the file's spelling "x", not the caller's "X". The new key z goes
  // behind the last entry of [A], before the blank line, and an unknown section is added at the
  // end.
  EXPECT_EQ(content(file), "; Kommentar\r\n[A]\r\nx=9\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n");
}

TEST_F(IniTest, WriteFailsWhenAFileStandsWhereTheFolderShouldBe) {
  writeFile(QStringLiteral("Daten"), "x");
  EXPECT_FALSE(core::IniWrite(QStringLiteral("k"), QStringLiteral("s"), QStringLiteral("v"), dir() + "Daten/a.ini"));
  EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("Daten")).isFile());
}

}  // namespace
