// Our letters in LibreOffice Writer and LibreOffice's RTF in our reader. These run only where
// "soffice" is installed (libreoffice-writer-nogui); each run has its own profile folder.
#include "core/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder that holds the letter, the converted files and the
// LibreOffice profile, and that is deleted with the fixture.
class RtfLibreOffice : public ::testing::Test {
 protected:
  void SetUp() override {
    soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Skipping inside SetUp also keeps the test body from running, so the tests can rely on
    // soffice_ being set.
    if (soffice_.isEmpty()) GTEST_SKIP() << "soffice not installed";
    ASSERT_TRUE(dir_.isValid());
  }

  QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

  // Converts the file into the folder `out` with LibreOffice's filter; the converted bytes.
  QByteArray convert(const QString& file, const QString& filter, const QString& out, const QString& suffix) {
    QProcess process;
    // Error output is merged into the normal output, so the failure message below shows whatever
    // soffice printed on either channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The profile setting takes a file URL, not a plain path. A profile of its own keeps the run
    // apart from a LibreOffice that the user may have open.
    const QString profile = QUrl::fromLocalFile(path(QStringLiteral("profile"))).toString();
    process.start(soffice_, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                             QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                             QStringLiteral("--outdir"), out, file});
    // The limit is three minutes, in milliseconds. A run that exceeds it is killed, recorded as a
    // failure and returned as empty bytes, so the caller's next check fails as well.
    if (!process.waitForFinished(180000)) {
      process.kill();
      ADD_FAILURE() << "soffice did not finish";
      return {};
    }
    // LibreOffice names the result after the source: Brief.rtf converted to text becomes Brief.txt
    // in the output folder. The exit code is not consulted; a result file that cannot be opened
    // counts as the failure.
    const QString converted = out + QLatin1Char('/') + QFileInfo(file).completeBaseName() + suffix;
    QFile result(converted);
    if (!result.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "no " << converted.toStdString() << ": " << process.readAll().toStdString();
      return {};
    }
    return result.readAll();
  }

  // The letter as the editor writes it: a right-aligned date, a bold centred subject, the
  // salutation with placeholders and umlauts, a line break and a tab.
  QString writeLetter() {
    // A new document already contains one empty block, so the date formats that block and the
    // other two paragraphs are inserted after it.
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Liberation Sans")});
    plain.setFontPointSize(11);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat right, centre, left;
    right.setAlignment(Qt::AlignRight);
    centre.setAlignment(Qt::AlignHCenter);
    left.setAlignment(Qt::AlignLeft);
    c.setBlockFormat(right);
    c.insertText(QStringLiteral("Zürich, [Versanddatum]"), plain);
    c.insertBlock(centre);
    c.insertText(QStringLiteral("Fristerstreckung für [NameSt]"), bold);
    c.insertBlock(left);
    // The line separator breaks the line without starting a paragraph, so the letter has three
    // paragraphs but four lines of text. The braces check that the writer escapes characters which
    // have a meaning in RTF.
    c.insertText(QStringLiteral("Sehr geehrte Damen und Herren, Müller {AG} ") + QChar(QChar::LineSeparator) +
                     QStringLiteral("Steuerjahr\t[Steuerjahr] – déjà vu €"),
                 plain);
    const QString file = path(QStringLiteral("Brief.rtf"));
    // An empty optional means the file was saved. EXPECT is used because a function that returns a
    // value cannot contain a fatal assertion.
    EXPECT_EQ(core::SaveRtfFile(file, core::WriteRtf(core::RtfTextFromDocument(document))), std::nullopt);
    return file;
  }

  QString soffice_;
  QTemporaryDir dir_;
};

TEST_F(RtfLibreOffice, WriterReadsTheLinesUmlautsAndPlaceholdersOfOurLetter) {
  const QString letter = writeLetter();
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("txt"))));
  const QString text =
      QString::fromUtf8(convert(letter, QStringLiteral("txt:Text (encoded):UTF8"), path(QStringLiteral("txt")), ".txt"));
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
  // The text export may begin with a byte order mark, which would make the comparison of the first
  // line fail.
  for (QString& line : lines) line.remove(QChar(0xFEFF));
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  // Protects the four index accesses below from a shorter result.
  ASSERT_GE(lines.size(), 4) << text.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Zürich, [Versanddatum]"));
  EXPECT_EQ(lines[1], QStringLiteral("Fristerstreckung für [NameSt]"));
  // The salutation ends in a space before the line break, so this line is compared without its
  // outer blanks.
  EXPECT_EQ(lines[2].trimmed(), QStringLiteral("Sehr geehrte Damen und Herren, Müller {AG}"));
  EXPECT_EQ(lines[3], QStringLiteral("Steuerjahr\t[Steuerjahr] – déjà vu €"));
}

// Sends the letter through both programs: our writer, LibreOffice's import and export, then our
// reader. The RTF source may change completely on the way, so the test compares text, alignment
// and bold, not bytes.
TEST_F(RtfLibreOffice, OurReaderReadsWhatWriterSavesAsRtf) {
  const QString letter = writeLetter();
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("rtf"))));
  const QByteArray rtf = convert(letter, QStringLiteral("rtf"), path(QStringLiteral("rtf")), ".rtf");
  ASSERT_TRUE(core::IsRtf(rtf));
  const core::RtfText text = core::ReadRtf(rtf);
  const QString plain = text.plainText();
  EXPECT_TRUE(plain.contains(QStringLiteral("Zürich, [Versanddatum]"))) << plain.toStdString();
  EXPECT_TRUE(plain.contains(QStringLiteral("Müller {AG}"))) << plain.toStdString();
  EXPECT_TRUE(plain.contains(QStringLiteral("Steuerjahr\t[Steuerjahr] – déjà vu €"))) << plain.toStdString();

  // The paragraphs keep their alignment, the subject its bold, and each placeholder is one run.
  bool sawRight = false, sawBoldCentre = false;
  for (const core::RtfParagraph& p : text.paragraphs) {
    QString line;
    for (const core::RtfRun& r : p.runs) line += r.text;
    if (line.contains(QStringLiteral("Zürich"))) sawRight = p.alignment == core::RtfAlignment::Right;
    if (line.contains(QStringLiteral("Fristerstreckung"))) {
      // Starts from the alignment and is then narrowed by each run, so a single run that is not
      // bold makes it false. Runs of blanks are passed over, since their weight cannot be seen.
      sawBoldCentre = p.alignment == core::RtfAlignment::Center;
      for (const core::RtfRun& r : p.runs)
        if (!r.text.trimmed().isEmpty()) sawBoldCentre = sawBoldCentre && r.format.bold;
    }
  }
  EXPECT_TRUE(sawRight);
  EXPECT_TRUE(sawBoldCentre);
  int placeholders = 0;
  // A placeholder split across two runs is found in neither, so a count below 3 reveals a split
  // and a higher one a duplicate.
  for (const core::RtfParagraph& p : text.paragraphs)
    for (const core::RtfRun& r : p.runs)
      for (const char* name : {"[Versanddatum]", "[NameSt]", "[Steuerjahr]"})
        if (r.text.contains(QLatin1String(name))) ++placeholders;
  EXPECT_EQ(placeholders, 3);
}

}  // namespace
