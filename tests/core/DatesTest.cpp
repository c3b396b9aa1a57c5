/*
 * Checks how typed dates and years are read, completed, normalised and refused, mostly through
 * tables of entry and expected text. The fixture fixes the clock and the project year to 2015,
 * because the results for entries without a year depend on them. Several functions change the
 * entry passed to them, so the tests hold it in a variable and compare it after the call. Refusals
 * are observed through the recorded message boxes, which need an answer queued beforehand and the
 * record cleared between cases that count them.
 */
#include "core/DateText.h"
#include "core/Dates.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "tests/support/CoreFixture.h"

namespace {

using core::gProjekt;

// Set as the project's caption in SetUp and expected as the title of refusals that come from the
// date check.
const QString kCaption = QStringLiteral("Fiskaro GE 2015");
const QString kCrLf = QStringLiteral("\r\n");

class DatesTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // With both the clock and the project year at 2015, a missing year shows up in the tables as
    // 2015 (the current year) or 2014 (the year before). Changing either value means reworking the
    // expected results.
    platform::clock::fix(QDateTime(QDate(2015, 3, 10), QTime(8, 0)));
    gProjekt().setYear(2015);
    gProjekt().Sprachwahl = 1;
    gProjekt().Caption = kCaption;
  }

  // Builds the expected German refusal, so it fits Sprachwahl 1 alone. The pattern must already be
  // in the user's letters, TT.MM.JJJJ and not DD.MM.YYYY. The text ends with a line break, which
  // is part of the comparison.
  static QString refusal(const QString& entry, const QString& pattern) {
    return QStringLiteral("Kein gültiges Datum ( ") + entry + QStringLiteral(" )") + kCrLf +
           QStringLiteral(" Korrektes Format = ") + pattern + kCrLf;
  }
};

// The one date form: blanks around, day and month of one or two digits, a year of none, one,
// two or four digits (none: the clock's year).
TEST_F(DatesTest, TheDateFormIsReadExactly) {
  // An empty date marks a text that must be refused. Two-digit years turn at 30: 29 is read as
  // 2029, 30 as 1930. Blanks are accepted around the date but not inside it, and a leading tab is
  // refused.
  const struct {
    const char* text;
    QDate date;
  } cases[] = {
      {"1.2.2014", QDate(2014, 2, 1)}, {" 01.02.14 ", QDate(2014, 2, 1)}, {"1.2.29", QDate(2029, 2, 1)},
      {"1.2.30", QDate(1930, 2, 1)},   {"1.2.5", QDate(2005, 2, 1)},      {"1.2.", QDate(2015, 2, 1)},
      {"1.2", QDate(2015, 2, 1)},      {"29.2.2016", QDate(2016, 2, 29)}, {"29.2.2015", {}},
      {"1.2.201", {}},                 {"1.2.20145", {}},                 {"123.2.2014", {}},
      {"1 .2.2014", {}},               {"1.2 .2014", {}},                 {"1.2.2014x", {}},
      {"", {}},                        {"1..2014", {}},                   {".2.2014", {}},
      {"1.13.2014", {}},               {"	1.2.2014", {}},                {"01022014", {}},
  };
  for (const auto& c : cases) {
    const std::optional<QDate> date = core::readDate(QString::fromLatin1(c.text));
    // value_or turns a refused text into an invalid QDate, which equals the empty date in the
    // table.
    EXPECT_EQ(date.value_or(QDate()), c.date) << c.text;
  }
}

TEST_F(DatesTest, EntriesAreCompletedAndNormalised) {
  struct Case {
    const char* entry;
    // With 1 the entry itself is rewritten: 5.3 becomes 05.03.2014, and 5.3.15 becomes 05.03.15
    // while the result has the full year. With 0 the entry stays as typed and only the result is
    // normalised.
    std::int16_t complete;
    const char* pattern;
    // What a refused entry returns: C gives C, a single blank gives an empty text, and an empty
    // fall-back gives the entry back. A blank entry is not refused, so its fall-back C goes
    // unused.
    const char* fallback;
    const char* expected;
    const char* entryAfter;  // the entry as handed back
  };
  const Case cases[] = {
      {"5.3", 1, "DD.MM.YYYY", "", "05.03.2014", "05.03.2014"},  // completed with the year before
      {"5.3.15", 1, "DD.MM.YYYY", "", "05.03.2015", "05.03.15"},
      {"5.3", 0, "DD.MM.YYYY", "", "05.03.2015", "5.3"},  // no year: the calendar year
      {"5.3.", 0, "DD.MM.YYYY", "", "05.03.2015", "5.3."},
      {"5.3.4", 0, "DD.MM.YYYY", "", "05.03.2004", "5.3.4"},
      {"5.3.2014", 0, "DD.MM.YYYY", "", "05.03.2014", "5.3.2014"},
      {"05.03.14", 0, "DD.MM.YYYY", "", "05.03.2014", "05.03.14"},
      {"1.1.30", 0, "DD.MM.YYYY", "", "01.01.1930", "1.1.30"},
      {"  5.3.2014 ", 0, "DD.MM.YYYY", "", "05.03.2014", "  5.3.2014 "},
      {"050314", 0, "DD.MM.YYYY", "", "05.03.2014", "050314"},      // day, month, two-digit year
      {"05032014", 0, "DD.MM.YYYY", "", "05.03.2014", "05032014"},  // four-digit year
      {"29.2.2016", 0, "DD.MM.YYYY", "", "29.02.2016", "29.2.2016"},
      {"5.3.2014", 0, "DD.MM", "", "05.03", "5.3.2014"},
      {"5.3.2014", 0, "", "", "05.03.2014", "5.3.2014"},  // blank pattern: the fixed date form
      {"5.3", 0, "DDMM", "", "0503", "5.3"},
      {"0503", 0, "DDMM", "", "0503", "0503"},
      {"31.2", 0, "DDMM", "", "31.2", "31.2"},  // no validity test with "DDMM"
      {"31.02.2014", 0, "DD.MM.YYYY", "C", "C", "31.02.2014"},
      {"31.02.2014", 0, "DD.MM.YYYY", " ", "", "31.02.2014"},
      {"31.02.2014", 0, "DD.MM.YYYY", "", "31.02.2014", "31.02.2014"},  // refused: the entry
      {"   ", 0, "DD.MM.YYYY", "C", "", "   "},                         // blank: empty, no message
  };
  for (const auto& c : cases) {
    // Replaces the queue instead of adding to it, since a case without a message leaves its answer
    // unused.
    dialogs().msgBoxAnswers.assign(1, 1);
    dialogs().msgBoxes.clear();
    QString entry = QString::fromUtf8(c.entry);
    const QString pattern = QString::fromUtf8(c.pattern);
    EXPECT_EQ(core::Is_Datum(entry, false, QString::fromUtf8(c.fallback), pattern, c.complete),
              QString::fromUtf8(c.expected))
        << c.entry << " / " << c.pattern;
    EXPECT_EQ(entry, QString::fromUtf8(c.entryAfter)) << c.entry;
    // The three cases with 31.02.2014 differ in their fall-back, yet each must show the message: a
    // fall-back does not silence it. QByteArray compares the characters; comparing c.entry
    // directly would compare pointers.
    const bool refused = QByteArray(c.entry) == "31.02.2014";
    EXPECT_EQ(dialogs().msgBoxes.size(), refused ? 1u : 0u) << c.entry;
  }
  // The last case shows no message, so its answer is still queued here.
  dialogs().msgBoxAnswers.clear();
}

TEST_F(DatesTest, NoDatesAreRefusedWithTheMessage) {
  struct Case {
    const char* entry;
    std::int16_t complete;
    const char* pattern;
    // A 29 February without a year gets 2014 added and fails, as 2014 is no leap year. It is shown
    // as 29.2.2014 when complete is 0 and as 29.02.2014 when it is 1. The other entries are shown
    // as typed.
    const char* shownEntry;  // the entry as the message and the result show it
  };
  const Case cases[] = {
      {"0503201", 0, "DD.MM.YYYY", "0503201"},  // seven digits
      {"29.2", 0, "DD.MM.YYYY", "29.2.2014"},   // judged in the year before
      {"29.02.", 0, "DD.MM.YYYY", "29.02.2014"},
      {"29.2", 1, "DD.MM.YYYY", "29.02.2014"},
      {"290215", 0, "DD.MM.YYYY", "290215"},
      {"5/3/2014", 0, "DD.MM.YYYY", "5/3/2014"},
      {"5.3.201", 0, "DD.MM.YYYY", "5.3.201"},
      {"5.3.14.", 0, "DD.MM.YYYY", "5.3.14."},
      {"31.2.", 0, "DD.MM.YYYY", "31.2."},
      {"32.1", 0, "DD.MM.YYYY", "32.1"},
      {"0503", 0, "DD.MM.YYYY", "0503"},  // four digits only with "DDMM"
      {"050", 0, "DDMM", "050"},
      {"05031", 0, "DDMM", "05031"},
      {"5.3.2014", 0, "YYYY", "5.3.2014"},  // the written form must read as a date again
      {"abc", 0, "DD.MM", "abc"},
  };
  for (const auto& c : cases) {
    dialogs().msgBoxAnswers.assign(1, 1);
    dialogs().msgBoxes.clear();
    QString entry = QString::fromUtf8(c.entry);
    const QString pattern = QString::fromUtf8(c.pattern);
    // The fall-back is empty here, so the result is the refused entry in the same form as in the
    // message.
    EXPECT_EQ(core::Is_Datum(entry, false, QString(), pattern, c.complete), QString::fromUtf8(c.shownEntry)) << c.entry;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << c.entry;
    // The message names the pattern in the letters of the user's language, hence the conversion
    // before comparing.
    EXPECT_EQ(dialogs().msgBoxes[0].text, refusal(QString::fromUtf8(c.shownEntry), core::DateFmtSprache(pattern)))
        << c.entry;
    EXPECT_EQ(dialogs().msgBoxes[0].style, 48);
    EXPECT_EQ(dialogs().msgBoxes[0].title, kCaption);
  }
}

TEST_F(DatesTest, RefusalIsWordedInTheUsersLanguage) {
  struct Case {
    std::int16_t language;
    // Languages 4 and 0 have no wording: the entry is still refused and the fall-back returned,
    // but no box appears.
    const char* text;  // empty: no message
  };
  const Case cases[] = {
      {1, "Kein gültiges Datum ( 0503201 )\r\n Korrektes Format = TT.MM.JJJJ\r\n"},
      {2, "Introduction non valable ( 0503201 )\r\n Format correct = JJ.MM.AAAA\r\n"},
      {3, "Data non valida ( 0503201 )\r\n Formato corretto = GG.MM.AAAA\r\n"},
      {4, ""},
      {0, ""},
  };
  for (const auto& c : cases) {
    gProjekt().Sprachwahl = c.language;
    // Cleared per language and not per pattern, so the boxes of the three patterns add up to the 3
    // expected below.
    dialogs().msgBoxes.clear();
    const bool shown = *c.text != '\0';
    for (const char* pattern : {"DD.MM.YYYY", "", " "}) {  // a blank pattern shows the default
      if (shown) dialogs().msgBoxAnswers.assign(1, 1);
      QString entry = QStringLiteral("0503201");
      EXPECT_EQ(core::Is_Datum(entry, false, QStringLiteral("C"), QString::fromUtf8(pattern)), QStringLiteral("C"));
    }
    ASSERT_EQ(dialogs().msgBoxes.size(), shown ? 3u : 0u) << "language " << c.language;
    // All three boxes must carry the same text, which shows that an empty or blank pattern is
    // displayed as DD.MM.YYYY in the user's letters.
    for (const auto& box : dialogs().msgBoxes) EXPECT_EQ(box.text, QString::fromUtf8(c.text));
  }
}

// The second argument suppresses the message but leaves the result as it would be: the fall-back
// C, or the entry itself when the fall-back is empty. No answer is queued, as no box may appear.
TEST_F(DatesTest, QuietRefusalShowsNothing) {
  QString entry = QStringLiteral("31.02.2014");
  EXPECT_EQ(core::Is_Datum(entry, true, QStringLiteral("C"), QStringLiteral("DD.MM.YYYY")), QStringLiteral("C"));
  QString year = QStringLiteral("12345");
  EXPECT_EQ(core::Is_JahrOderDatum(year, true, QString(), QStringLiteral("DD.MM.YYYY")), QStringLiteral("12345"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The number of digits decides the reading: two or four make a year, six or eight a date. So 15
// becomes 2015, while 150314 becomes 15.03.2014. Entries with other characters are tried as dates.
TEST_F(DatesTest, YearOrDate) {
  struct Case {
    const char* entry;
    const char* fallback;
    const char* expected;
    const char* entryAfter;
  };
  const Case cases[] = {
      {"15", "", "2015", "15"},
      {" 15 ", "", "2015", "15"},  // read as a year: handed back trimmed
      {"2014", "", "2014", "2014"},
      {"99", "", "1999", "99"},
      {"150314", "", "15.03.2014", "150314"},
      {"15032014", "", "15.03.2014", "15032014"},
      {"5.3.2014", "", "05.03.2014", "5.3.2014"},
      {"5.3", "", "05.03.2015", "5.3"},
      {"abc", "C", "C", "abc"},  // no date: the fall-back, without a message
      {"abc", "", "abc", "abc"},
      {"31.02.2014", "", "31.02.2014", "31.02.2014"},
  };
  for (const auto& c : cases) {
    QString entry = QString::fromUtf8(c.entry);
    EXPECT_EQ(core::Is_JahrOderDatum(entry, false, QString::fromUtf8(c.fallback), QStringLiteral("DD.MM.YYYY")),
              QString::fromUtf8(c.expected))
        << c.entry;
    EXPECT_EQ(entry, QString::fromUtf8(c.entryAfter)) << c.entry;
  }
  // The record is not cleared between the cases, so this covers the whole table, including
  // 31.02.2014, which Is_Datum would refuse with a message.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(DatesTest, YearOrDateRefusesOtherDigitCountsWithAnEmptyTitle) {
  // Pure digits in a count that fits neither a year nor a date: five, one, three and seven. Unlike
  // abc, these do show a message.
  for (const char* text : {"12345", "7", "123", "1234567"}) {
    dialogs().msgBoxAnswers.assign(1, 1);
    dialogs().msgBoxes.clear();
    QString entry = QString::fromUtf8(text);
    EXPECT_EQ(core::Is_JahrOderDatum(entry, false, QStringLiteral("C"), QStringLiteral("DD.MM.YYYY")),
              QStringLiteral("C"));
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << text;
    EXPECT_EQ(dialogs().msgBoxes[0].text, refusal(QString::fromUtf8(text), QStringLiteral("TT.MM.JJJJ")));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 48);
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
  }
  // Six digits that are no date are refused by the date check, with the program's caption.
  dialogs().msgBoxAnswers.assign(1, 1);
  dialogs().msgBoxes.clear();
  // The digits are split into 31, 13 and 14, and the message shows 31.13.2014. Is_Datum called
  // directly with 290215 shows the digits as typed.
  QString entry = QStringLiteral("311314");
  EXPECT_EQ(core::Is_JahrOderDatum(entry, false, QStringLiteral("C"), QStringLiteral("DD.MM.YYYY")),
            QStringLiteral("C"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, refusal(QStringLiteral("31.13.2014"), QStringLiteral("TT.MM.JJJJ")));
  EXPECT_EQ(dialogs().msgBoxes[0].title, kCaption);
}

TEST_F(DatesTest, TwoDigitYearsAreCompleted) {
  struct Case {
    const char* text;
    const char* expected;
    // The text is changed in place: blanks around it are removed, and a text that is not made of
    // digits alone is emptied. A wrong digit count, as in 123 or 12345, gives an empty result but
    // leaves the text.
    const char* textAfter;
  };
  const Case cases[] = {
      {"29", "2029", "29"}, {"30", "1930", "30"},   {"7", "2007", "7"},
      {"0", "2000", "0"},   {"99", "1999", "99"},   {" 2014 ", "2014", "2014"},
      {"123", "", "123"},   {"12345", "", "12345"}, {"", "", ""},
      {"2a", "", ""},       {"-5", "", ""},         {"1.5", "", ""},
  };
  for (const auto& c : cases) {
    QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(core::Jahr1900(text), QString::fromUtf8(c.expected)) << c.text;
    EXPECT_EQ(text, QString::fromUtf8(c.textAfter)) << c.text;
  }
}

TEST_F(DatesTest, YearOfANumericText) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Longer texts count by their last four characters: 12345 gives 2345 and 1.2014 gives 2014,
  // where Jahr1900 returns nothing for 12345. Three digits give an empty text, and 7 is completed
  // to 2007.
  const Case cases[] = {{"14", "2014"}, {" 7 ", "2007"},    {"2014", "2014"}, {"12345", "2345"},
                        {"123", ""},    {"1.2014", "2014"}, {"x14", ""},      {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(core::Is_Jahr(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(DatesTest, PatternLettersOfTheLanguage) {
  struct Case {
    std::int16_t language;
    const char* pattern;
    const char* expected;
  };
  // Language 4 keeps the pattern unchanged. The letters are replaced in upper case only, so
  // dd.mm.yyyy stays as it is.
  const Case cases[] = {
      {1, "DD.MM.YYYY", "TT.MM.JJJJ"}, {2, "DD.MM.YYYY", "JJ.MM.AAAA"}, {3, "DD.MM.YYYY", "GG.MM.AAAA"},
      {4, "DD.MM.YYYY", "DD.MM.YYYY"}, {1, "DD.MM", "TT.MM"},           {1, "dd.mm.yyyy", "dd.mm.yyyy"},
  };
  for (const auto& c : cases) {
    gProjekt().Sprachwahl = c.language;
    EXPECT_EQ(core::DateFmtSprache(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected)) << c.language;
  }
}

TEST_F(DatesTest, LooseDateTextsAreNormalised) {
  struct Case {
    const char* text;
    const char* dateFmt;
    const char* dateFmt2000;
  };
  // Days and months out of range are moved to the nearest valid value, not refused: 0.13.99
  // becomes 1 December, 31.2.15 becomes 28 February. The two functions differ in the century of a
  // two-digit year, 1915 against 2015. The day is judged in the resulting year, so 29.2.1900 falls
  // back to the 28th.
  const Case cases[] = {
      {"31.2.15", "28.02.1915", "28.02.2015"},   {"0.13.99", "01.12.1999", "01.12.2099"},
      {"29.2.2000", "29.02.2000", "29.02.2000"}, {"29.2.1900", "28.02.1900", "28.02.1900"},
      {"29.2.16", "29.02.1916", "29.02.2016"},   {"31.4.2015", "30.04.2015", "30.04.2015"},
      {"5.3.2014", "05.03.2014", "05.03.2014"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::DateFmt(QString::fromUtf8(c.text)), QString::fromUtf8(c.dateFmt)) << c.text;
    EXPECT_EQ(core::DateFmt2000(QString::fromUtf8(c.text)), QString::fromUtf8(c.dateFmt2000)) << c.text;
  }
  // Day, month and year must all be present; neither function fills in a missing year, they throw
  // instead.
  for (const char* text : {"5.3", "5", ""}) {
    EXPECT_THROW(core::DateFmt(QString::fromUtf8(text)), core::Error) << text;
    EXPECT_THROW(core::DateFmt2000(QString::fromUtf8(text)), core::Error) << text;
  }
}

}  // namespace
