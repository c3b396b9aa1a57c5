// The page tool: the readable source and the binary page description turn into each other
// byte for byte, and every error exits non-zero without leaving an output.
#include "forms/FieldCaptions.h"
#include "forms/MmfFile.h"
#include "forms/MmfSource.h"
#include "tests/forms/FormsFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using forms::mmf::Record;
using forms_testing::kFixturePages;
using forms_testing::kGeneratedPages;
using forms_testing::kProgramDir;
using forms_testing::kSourceDir;

// An unreadable file gives the same empty array as an empty one, so the tests that a file is
// absent ask QFile::exists instead.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parses and writes in one step for sources expected to be valid. The check is an EXPECT because
// an ASSERT cannot return from a function with a result. The message dereferences the error only
// when the check fails, which is when there is one.
QByteArray compiled(const QByteArray& source) {
  const auto parsed = forms::mmf::parseSource(source);
  EXPECT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message.toStdString();
  return forms::mmf::writeRecords(parsed.records);
}

// The reverse of compiled(): truncatedAt stays unset as long as the binary ends exactly at the end
// of a record.
QByteArray dumped(const QByteArray& binary) {
  const auto read = forms::mmf::readRecords(binary);
  EXPECT_FALSE(read.truncatedAt);
  return forms::mmf::writeSource(read.records);
}

// Every page source below a folder of the sources.
QStringList pageSources(const QString& folder) {
  // QDirIterator promises no order, so callers may count or look up the paths but must not rely on
  // their sequence.
  QStringList files;
  QDirIterator it(kSourceDir + folder, {QStringLiteral("*.mmf.txt")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

// The exit code stays -1 when the tool did not start or crashed, which keeps that apart from the
// tool's own codes 0, 1 and 2.
struct ToolRun {
  int exitCode = -1;
  QString errors;
};

// Blocks without a time limit until the tool ends. Only standard error is kept, since both
// warnings and errors are looked for there.
ToolRun runTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(FISKARO_MMFTOOL), arguments);
  if (!tool.waitForFinished(-1)) return {};
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, QString::fromUtf8(tool.readAllStandardError())};
}

// The lead is the four bytes that stand before the length of a record; they are zero unless a test
// cares about them.
Record record(const QByteArray& text, std::array<unsigned char, 4> lead = {}) { return Record{lead, text}; }

// A binary with everything a source has to escape.
std::vector<Record> awkwardRecords() {
  // Each record aims at one rule of the dump: bytes without a Windows-1252 character, control
  // characters, a leading bracket, an embedded nul, high bytes, and an empty text with and without
  // a lead. The nul record gives its length of 10 because a plain literal would end at the nul.
  // The empty record in the middle also checks that reading goes on behind it.
  return {
      record("00|\x01\x1f\x7f\x81\x8d\x8f\x90\x9d|tab\there|\\|\r\n|end ", {0x01, 0x02, 0xFE, 0xFF}),
      record("[not a prefix]  "),
      record(QByteArray("nul\0inside", 10)),
      record("\x80\x9f\xe9\xff \xa0 caf\xe9"),
      record(""),
      record("after the end", {0, 0, 0, 7}),
      record("", {9, 8, 7, 6}),
  };
}

class MmfTool : public testing_support::CoreFixture {};

TEST_F(MmfTool, EveryPageSourceRoundTripsBothWaysAndIsWhatTheBuildCompiled) {
  const QStringList shipped = pageSources(QStringLiteral("data"));
  const QStringList tests = pageSources(QStringLiteral("tests"));
  // Without these minimums a wrong folder would give empty lists, and the loop below would pass
  // without checking a page.
  ASSERT_GE(shipped.size(), 2);
  ASSERT_GE(tests.size(), 4);
  for (const QString& path : shipped + tests) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray source = readAll(path);
    const QByteArray binary = compiled(source);
    EXPECT_EQ(dumped(binary), source);
    // Checks the other direction on its own: binary to source to binary must not change a byte
    // either.
    EXPECT_EQ(compiled(dumped(binary)), binary);

    const bool isShipped = shipped.contains(path);
    const QString root = kSourceDir + (isShipped ? QStringLiteral("data/") : QStringLiteral("tests/forms/fixtures/"));
    QString built = path.mid(root.size());
    // Turns the source path into that of its binary: the folder part stays, and the file name
    // loses the 8 characters of ".mmf.txt" and becomes upper case. GE/BMP15_jur/GE15GHA.mmf.txt
    // becomes GE/BMP15_jur/GE15GHA.MMF. Without a slash lastIndexOf gives -1, so the folder part
    // is empty and the whole path is the name.
    built = built.left(built.lastIndexOf(QLatin1Char('/')) + 1) +
            built.mid(built.lastIndexOf(QLatin1Char('/')) + 1).chopped(8).toUpper() + QStringLiteral(".MMF");
    // The shipped sources pass through the layout generator, which puts the captions of the
    // canton's table into their labels and copies a page without captions as it is.
    const QString relative = path.mid(root.size());
    const bool generated = isShipped;
    // The first folder names the canton, so GE leads to data/GE/BMP15_jur/GE15Captions.txt. The
    // captions parsed from it count only for shipped pages.
    const QString folder = relative.section(QLatin1Char('/'), 0, 0);
    const forms::FieldCaptions captions =
        forms::FieldCaptions::parse(readAll(kSourceDir + QStringLiteral("data/") + folder + QStringLiteral("/BMP15_jur/") + folder +
                                            QStringLiteral("15Captions.txt")))
            .captions;
    const QByteArray passedOn = generated ? readAll(kGeneratedPages + relative) : source;
    // Characters 4 to 6 of the file name are the key of the page in the caption table:
    // GE15GHA.mmf.txt gives GHA.
    if (generated && captions.page(relative.section(QLatin1Char('/'), -1).mid(4, 3)).empty()) {
      EXPECT_EQ(passedOn, source) << "a page without captions";
    }
    EXPECT_EQ(readAll((isShipped ? kProgramDir : kFixturePages) + built), generated ? compiled(passedOn) : binary)
        << built.toStdString();
  }
  // The program folder gets the compiled page but not its source text.
  EXPECT_FALSE(QFile::exists(kProgramDir + QStringLiteral("GE/BMP15_jur/GE15GHA.mmf.txt")));
}

TEST_F(MmfTool, AnAwkwardBinaryRoundTripsThroughTheTool) {
  const QByteArray binary = forms::mmf::writeRecords(awkwardRecords());
  writeFile(QStringLiteral("awkward.MMF"), binary);
  // ASSERT, because each later step reads the file that the step before it wrote.
  ASSERT_EQ(runTool({QStringLiteral("dump"), dir() + QStringLiteral("awkward.MMF"), dir() + QStringLiteral("awkward.mmf.txt")}).exitCode, 0);
  ASSERT_EQ(runTool({QStringLiteral("compile"), dir() + QStringLiteral("awkward.mmf.txt"), dir() + QStringLiteral("again.MMF")}).exitCode, 0);
  EXPECT_EQ(readAll(dir() + QStringLiteral("again.MMF")), binary);

  const QString source = QString::fromUtf8(readAll(dir() + QStringLiteral("awkward.mmf.txt")));
  const QStringList lines = source.split(QLatin1Char('\n'));
  // Seven records, each ended by a newline, split into eight parts, the last of them empty.
  ASSERT_EQ(lines.size(), 8);
  // A lead that is not all zero appears as eight hex digits in brackets. Of the spaces at the end
  // of a line only the last is escaped, as \x20.
  EXPECT_EQ(lines[0], QStringLiteral(R"([0102FEFF]00|\x01\x1F\x7F\x81\x8D\x8F\x90\x9D|tab\there|\\|\r\n|end\x20)"));
  // The opening bracket of the text is escaped, or the parser would take it for the start of a
  // lead.
  EXPECT_EQ(lines[1], QStringLiteral(R"(\x5Bnot a prefix] \x20)"));
  EXPECT_EQ(lines[2], QStringLiteral(R"(nul\x00inside)"));
  EXPECT_EQ(lines[3], QString::fromUtf8("€Ÿéÿ \u00a0 café"));
  // An empty text with a zero lead is an empty line; with another lead, as in lines[6], the prefix
  // alone remains.
  EXPECT_EQ(lines[4], QString());
  EXPECT_EQ(lines[5], QStringLiteral("[00000007]after the end"));
  EXPECT_EQ(lines[6], QStringLiteral("[09080706]"));
  EXPECT_EQ(lines[7], QString());
  EXPECT_EQ(forms::mmf::writeSource(forms::mmf::parseSource(source.toUtf8()).records), source.toUtf8());
}

TEST_F(MmfTool, RecordsAfterTheEmptyRecordAreKeptWithAWarning) {
  // The empty second line is a record of its own, so 00|b is the third record. Compiling warns by
  // line and dumping by record, and both still exit with 0 and keep all three.
  writeFile(QStringLiteral("tail.mmf.txt"), "00|a\n\n00|b\n");
  const ToolRun run = runTool({QStringLiteral("compile"), dir() + QStringLiteral("tail.mmf.txt"), dir() + QStringLiteral("tail.MMF")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains(QLatin1String("tail.mmf.txt:3: warning"))) << run.errors.toStdString();
  EXPECT_EQ(forms::mmf::readRecords(readAll(dir() + QStringLiteral("tail.MMF"))).records.size(), 3u);

  const ToolRun dump = runTool({QStringLiteral("dump"), dir() + QStringLiteral("tail.MMF"), dir() + QStringLiteral("back.mmf.txt")});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_TRUE(dump.errors.contains(QLatin1String("record 3: warning"))) << dump.errors.toStdString();
  EXPECT_EQ(readAll(dir() + QStringLiteral("back.mmf.txt")), "00|a\n\n00|b\n");
}

TEST_F(MmfTool, CompileErrorsNameTheLineExitNonZeroAndLeaveNoOutput) {
  // In order: a character outside Windows-1252, invalid UTF-8, an unknown escape, a hex escape
  // with one digit, a lone backslash at the end, a lead of two bytes instead of four, and a text
  // of 3 + 65533 = 65536 bytes, one more than a 16-bit length can hold.
  const std::pair<QByteArray, QString> cases[] = {
      {QByteArray("00|ok\n00|\xce\xa9mega\n"), QStringLiteral(":2: character U+03A9")},
      {QByteArray("00|ok\n00|\xff\xfe\n"), QStringLiteral(":2: bytes that are not UTF-8")},
      {QByteArray("00|bad \\q escape\n"), QStringLiteral(":1: bad escape")},
      {QByteArray("00|short \\x4\n"), QStringLiteral(":1: bad escape")},
      {QByteArray("00|\n00|ends in \\"), QStringLiteral(":2: bad escape")},
      {QByteArray("[0102]00|\n"), QStringLiteral(":1: a line starting with \"[\"")},
      {QByteArray("00|\n") + QByteArray("00|") + QByteArray(65533, 'x') + '\n', QStringLiteral(":2: record of 65536 bytes")},
  };
  for (const auto& [source, message] : cases) {
    writeFile(QStringLiteral("bad.mmf.txt"), source);
    const ToolRun run = runTool({QStringLiteral("compile"), dir() + QStringLiteral("bad.mmf.txt"), dir() + QStringLiteral("bad.MMF")});
    EXPECT_NE(run.exitCode, 0) << message.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("bad.mmf.txt") + message)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("bad.MMF"))) << message.toStdString();
  }
  // The other side of the limit: 3 + 65532 = 65535 bytes still fit the length field.
  const QByteArray longest = QByteArray("00|") + QByteArray(65532, 'x') + '\n';
  EXPECT_FALSE(forms::mmf::parseSource(longest).error);
}

TEST_F(MmfTool, ATruncatedBinaryNamesTheByteOffsetExitsNonZeroAndLeavesNoOutput) {
  const QByteArray whole = forms::mmf::writeRecords({record("00|first"), record("00|second")});
  // The first record takes 6 + 8 = 14 bytes, so the second starts at 14. The cuts fall in the
  // second text, in the second header after 3 of its 6 bytes, and in the first header. The offset
  // reported is the start of the broken record, not the place of the cut.
  const std::pair<qsizetype, qsizetype> cuts[] = {{whole.size() - 1, 14}, {14 + 3, 14}, {5, 0}};
  for (const auto& [length, offset] : cuts) {
    writeFile(QStringLiteral("cut.MMF"), whole.left(length));
    const ToolRun run = runTool({QStringLiteral("dump"), dir() + QStringLiteral("cut.MMF"), dir() + QStringLiteral("cut.mmf.txt")});
    EXPECT_NE(run.exitCode, 0) << length;
    EXPECT_TRUE(run.errors.contains(QStringLiteral("cut.MMF: byte offset %1:").arg(offset))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("cut.mmf.txt"))) << length;
  }
}

TEST_F(MmfTool, AMissingInputOrABadCommandExitsNonZeroAndWritesNothing) {
  // Exit code 1 stands for an input that cannot be read, 2 for an unknown command or a wrong
  // number of arguments.
  EXPECT_EQ(runTool({QStringLiteral("compile"), dir() + QStringLiteral("none.mmf.txt"), dir() + QStringLiteral("none.MMF")}).exitCode, 1);
  EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("none.MMF")));
  writeFile(QStringLiteral("a.mmf.txt"), "00|a\n");
  EXPECT_EQ(runTool({QStringLiteral("convert"), dir() + QStringLiteral("a.mmf.txt"), dir() + QStringLiteral("a.MMF")}).exitCode, 2);
  EXPECT_EQ(runTool({QStringLiteral("compile"), dir() + QStringLiteral("a.mmf.txt")}).exitCode, 2);
  EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("a.MMF")));
}

TEST(MmfFile, RecordsAreLengthPrefixedLittleEndianAndScrambledWithTheValueScrambler) {
  // 300 needs both length bytes: 300 is 1 * 256 + 44, so 44 comes first and 1 second. A text below
  // 256 bytes would leave the high byte zero.
  const QByteArray text(300, 'a');
  const QByteArray file = forms::mmf::writeRecords({record(text, {1, 2, 3, 4})});
  ASSERT_EQ(file.size(), 6 + 300);
  EXPECT_EQ(file.left(4), QByteArray("\x01\x02\x03\x04"));
  EXPECT_EQ(static_cast<unsigned char>(file[4]), 300 & 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(file[5]), 300 >> 8);
  EXPECT_EQ(file.mid(6), forms::mmf::scrambled(text));
  EXPECT_NE(file.mid(6), text);
  // Scrambling twice gives the text back, so one function serves both writing and reading.
  EXPECT_EQ(forms::mmf::scrambled(forms::mmf::scrambled(text)), text);
}

}  // namespace
