/*
 * Feeds short export texts to readExportFile and compares the exact sequence of calls it makes on
 * its sink. RecordingSink turns each call into one line of text, so order, client number, field
 * number and value are checked together, without a database. Each Case holds a file, the expected
 * calls and optionally the one field whose value is to fail; read() runs the file and the
 * parameterized test compares the joined lists.
 */
#include "import/ExportFile.h"

#include <QBuffer>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Records what the reader hands over as one text per call; a value may be scripted to fail.
class RecordingSink final : public clientimport::ExportSink {
 public:
  QStringList calls;
  QString failing;  // the tag whose value fails

  // 2002 arrives as code 2 and 2003 as code 3. The prefixes are tested once each in the order
  // 2002, 2003, 2002, 2003: a line with 2003, 2002, 2003, 2002 fails the first test and passes the
  // other three, so its last 2002 becomes field 1.
  void setYearCode(int code) override { calls << QStringLiteral("year %1").arg(code); }
  std::optional<QString> importField(const QString& value, const QString& table, int number, int client) override {
    const QString tag = table + QLatin1Char('-') + QString::number(number);
    calls << QStringLiteral("%1 %2=%3").arg(client).arg(tag, value);
    // The call is recorded before it fails, so a failing value still shows in the list. The
    // returned text ends up in the reader's log line; after it an index line goes on with its next
    // field, but a table's value line is given up.
    if (tag == failing) return QStringLiteral("kaputt");
    return std::nullopt;
  }
  // Comes after the fields of each index line, also of an empty one, which still uses up a client
  // number. An end line behind a year prefix is no client and brings no such call.
  void indexLineDone(int client) override { calls << QStringLiteral("commune %1").arg(client); }
  // Blocks are numbered by position; the number in the line is not used. "Beginn Mandant 12 Meier"
  // as the first block is client 1.
  void clientBlockStarted(int client) override { calls << QStringLiteral("block %1").arg(client); }
  void log(const QString& text) override { calls << QStringLiteral("log ") + text; }
};

QStringList read(const QByteArray& file, const QString& failing = {}) {
  // QBuffer needs a pointer to a modifiable array, hence the copy.
  QByteArray bytes = file;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  RecordingSink sink;
  sink.failing = failing;
  clientimport::readExportFile(buffer, sink);
  return sink.calls;
}

struct Case {
  // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  QByteArray file;
  QStringList expected;
  QString failing = {};
};

class ExportFileTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExportFileTest, HandsOverTheValuesInFileOrder) {
  // Joined to one text so that a failure shows both sequences line by line.
  EXPECT_EQ(read(GetParam().file, GetParam().failing).join(QLatin1Char('\n')).toStdString(),
            GetParam().expected.join(QLatin1Char('\n')).toStdString());
}

// After "A\t\tC" the 15 TABs put Q in field 3 + 15 = 18, past the sixteen that are read.
const QByteArray kTab16 = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";  // 15 TABs: 16 empty fields

// Table values carry a three-digit length. "000003abc002de" gives field 1 empty, field 2 abc and
// field 3 de: the empty one is counted but not handed over. In FOFORMDAT six zeros announce a
// ten-digit length, so 0000000004 takes abcd, whereas 000005abcde has only five zeros and reads as
// 000, then 005. Lengths count Windows-1252 bytes: Zürich is 006, with ü as one byte. A prefix
// that is no number, or a value longer than its line, ends that line with a log entry.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExportFileTest,
    ::testing::Values(
        Case{"FourYearPrefixesTheLastSetsTheCode",
             "Index Mandanten\n2002\t2003\t2002\t2003\tX\nEnde Index Mandanten\n",
             {"year 2", "year 3", "year 2", "year 3", "1 Index Mandanten-1=X", "commune 1"}},
        Case{"PrefixesAreTestedInTheirOrderOnly",
             "Index Mandanten\n2003\t2002\t2003\t2002\tX\nEnde Index Mandanten\n",
             {"year 3", "year 2", "year 3", "1 Index Mandanten-1=2002", "1 Index Mandanten-2=X", "commune 1"}},
        Case{"TwoPrefixesGiveTheLaterCode",
             "Index Mandanten\n2003\t2002\tMeier\nEnde Index Mandanten\n",
             {"year 3", "year 2", "1 Index Mandanten-1=Meier", "commune 1"}},
        Case{"EndLineAfterAPrefixEndsTheBlock",
             "Index Mandanten\n2003\tEnde Index Mandanten\nBeginn Mandant 1\n",
             {"year 3", "block 1"}},
        Case{"IndexFieldsPastSixteenAreIgnoredEmptyOnesSkipped",
             "Index Mandanten\nA\t\tC" + kTab16 + "Q\nEnde Index Mandanten\n",
             {"1 Index Mandanten-1=A", "1 Index Mandanten-3=C", "commune 1"}},
        Case{"AShortIndexLineStillGetsItsCommune",
             "Index Mandanten\n\nB\nEnde Index Mandanten\n",
             {"commune 1", "2 Index Mandanten-1=B", "commune 2"}},
        Case{"AFailedIndexFieldGivesUpOnlyItself",
             "Index Mandanten\nA\tB\tC\nEnde Index Mandanten\n",
             {"1 Index Mandanten-1=A", "1 Index Mandanten-2=B",
              "log Datenimport zu Mandant 1 / Index Mandanten-2: kaputt; das Feld wird übergangen.",
              "1 Index Mandanten-3=C", "commune 1"},
             "Index Mandanten-2"},
        Case{"BeginnMandantWithTextStartsABlock",
             "Beginn Mandant 12 Meier\nTabelle STADR\nx\n003abc\nBeginn Mandant\nTabelle STADR\nx\n002de\n",
             {"block 1", "1 STADR-1=abc", "block 2", "2 STADR-1=de"}},
        Case{"ZeroLengthCountsButIsNotStored",
             "Beginn Mandant\nTabelle STNUP\nskip\n000003abc002de\nEnde Tabelle STNUP\n",
             {"block 1", "1 STNUP-2=abc", "1 STNUP-3=de"}},
        Case{"OnlyTheSecondLineAfterTheHeaderIsRead",
             "Beginn Mandant\nTabelle STNUP\n003xyz\n003abc\n003def\nEnde Tabelle STNUP\n",
             {"block 1", "1 STNUP-1=abc"}},
        Case{"ATableEndInsideTheValueLineStopsIt",
             "Beginn Mandant\nTabelle STADR\nx\n001aEnde Tabelle STADR\n",
             {"block 1", "1 STADR-1=a"}},
        Case{"FormDataTakesATenDigitPrefixAfterSixZeros",
             "Beginn Mandant\nTabelle FOFORMDAT\nx\n0000000004abcd001x\n",
             {"block 1", "1 FOFORMDAT-1=abcd", "1 FOFORMDAT-2=x"}},
        Case{"FiveZerosAndADigitTakeThreeDigits",
             "Beginn Mandant\nTabelle FOFORMDAT\nx\n000005abcde\n",
             {"block 1", "1 FOFORMDAT-2=abcde"}},
        Case{"ATableBeforeTheFirstBlockBelongsToClientZero",
             "Tabelle STADR\nx\n004Muth\n",
             {"0 STADR-1=Muth"}},
        Case{"APrefixThatIsNoNumberGivesUpTheRest",
             "Beginn Mandant\nTabelle STADR\nx\n001a0x1b001c\n",
             {"block 1", "1 STADR-1=a",
              "log Datenimport zu Mandant 1 / STADR-2: die Längenangabe ist keine Zahl; der Rest der Zeile wird übergangen."}},
        Case{"AValueCutByTheLineEndIsNotStored",
             "Beginn Mandant\nTabelle STADR\nx\n001a009abc\n",
             {"block 1", "1 STADR-1=a",
              "log Datenimport zu Mandant 1 / STADR-2: die Zeile endet vor dem Ende des Werts; der Rest der Zeile wird "
              "übergangen."}},
        Case{"AFailedValueGivesUpTheRestOfItsLine",
             "Beginn Mandant\nTabelle STADR\nx\n001a001b001c\nTabelle STNUP\nx\n001d\n",
             {"block 1", "1 STADR-1=a", "1 STADR-2=b",
              "log Datenimport zu Mandant 1 / STADR-2: kaputt; der Rest der Zeile wird übergangen.", "1 STNUP-1=d"},
             "STADR-2"},
        Case{"TheFileEndingInsideATableEndsTheRun", "Beginn Mandant\nTabelle STADR\nx", {"block 1"}},
        Case{"TheFileEndingAfterTheHeaderEndsTheRun", "Beginn Mandant\nTabelle STADR", {"block 1"}},
        Case{"CrLfLineEndsAndWindows1252Text",
             "Beginn Mandant\r\nTabelle STADR\r\nx\r\n006Z\xfcrich\r\n",
             {"block 1", QString::fromUtf8("1 STADR-1=Zürich")}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
