/*
 * Checks what ReadRtf makes of RTF source: text, character formats, alignment, and the
 * QTextDocument that writeTo fills. Most tests feed in short sources and compare plainText(), or
 * the runs laid end to end where the format matters. Two tests start from plain text instead, pass
 * it through RtfEscape or RtfFromPlainText, and demand that the reader gives the same text back.
 * Broken input has exact results for chosen cases; the bulk garbling only has to be read and
 * written without a crash.
 */
#include "core/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace {

using core::ReadRtf;
using core::RtfAlignment;
using core::RtfText;

// plainText() gives "\n" both between paragraphs and where a \line stood, so a comparison through
// this helper cannot tell the two apart.
QString plain(const QByteArray& rtf) { return ReadRtf(rtf).plainText(); }

// The runs of all paragraphs, in order.
std::vector<core::RtfRun> runs(const RtfText& text) {
  // Paragraph borders are lost here: an index counts runs across the whole source, and an empty
  // paragraph adds nothing.
  std::vector<core::RtfRun> all;
  for (const auto& paragraph : text.paragraphs) all.insert(all.end(), paragraph.runs.begin(), paragraph.runs.end());
  return all;
}

TEST(RtfReaderTest, CharactersEscapesAndBreaks) {
  struct Case {
    const char* rtf;
    QString text;
  };
  const Case cases[] = {
      {R"({\rtf1\ansi Gr\'fc\'dfe \'80 \'e4})", QStringLiteral("Grüße € ä")},
      {R"({\rtf1 a\\b\{c\}d})", QStringLiteral("a\\b{c}d")},
      {R"({\rtf1 eins\par zwei\line drei\tab vier\par})", QStringLiteral("eins\nzwei\ndrei\tvier")},
      {R"({\rtf1 leer\par\par danach})", QStringLiteral("leer\n\ndanach")},
      {R"({\rtf1 \u8364?})", QStringLiteral("€")},
      {R"({\rtf1 \uc2\u8364 xyz})", QStringLiteral("€z")},
      {R"({\rtf1 \uc0\u8364 x})", QStringLiteral("€x")},
      {R"({\rtf1 \u-4? \u937\'3f.})", QString(QChar(0xFFFC)) + QStringLiteral(" Ω.")},
      {R"({\rtf1 {\uc3 a}\u228?b})", QStringLiteral("aäb")},
      {"{\\rtf1 zeilen\r\numbruch\n}", QStringLiteral("zeilenumbruch")},
      {R"({\rtf1 \foo12 bar \qj\sa200 text})", QStringLiteral("bar text")},
      {"Kein RTF", QStringLiteral("Kein RTF")},
  };
  for (const Case& c : cases) EXPECT_EQ(plain(c.rtf), c.text) << c.rtf;
}

TEST(RtfReaderTest, SkipsPicturesStyleSheetsInfoAndStarredGroups) {
  // Two blanks remain between the words, one from each side of the picture, whose nested group has
  // to go with it. The \* tells a reader to drop a group it does not know, bold text inside
  // included.
  const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}})"
                         R"({\stylesheet{\s0 Normal;}{\s1 Heading;}})"
                         R"({\info{\title Titel}{\author Jemand}})"
                         R"({\*\generator Schreiber 1.0;})"
                         R"(Vorher {\pict\wmetafile8\picw100 0a0b0c{\nested 99}} Nachher)"
                         R"({\*\unbekannt {\b versteckt}}.})";
  EXPECT_EQ(plain(rtf), QStringLiteral("Vorher  Nachher."));
}

TEST(RtfReaderTest, FormatsFollowGroupsAndResets) {
  // \deff1 makes Arial the font of text that names none. The colour table opens with an empty
  // entry, so \cf1 is red and \cf2 navy, while \cf9 lies past the end and gives no colour. \plain
  // has to undo font, size and colour too: after \f0\fs32\cf2 the text is Arial at 24 half-points
  // again.
  const QByteArray rtf = R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
                         R"({\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
                         R"(normal {\b fett {\i kursiv}} \ul unter\ul0  \ul a\ulnone  \f0\fs32\cf2 gross)"
                         R"(\b\i\ul\plain  schlicht \cf1 rot\cf9  ohne})";
  const auto all = runs(ReadRtf(rtf));

  struct Expected {
    QString text;
    QString font;
    int halfPoints;
    bool bold, italic, underline;
    // An invalid QColor stands for a run without a colour of its own.
    QColor color;
  };
  const Expected expected[] = {
      {QStringLiteral("normal "), QStringLiteral("Arial"), 24, false, false, false, {}},
      {QStringLiteral("fett "), QStringLiteral("Arial"), 24, true, false, false, {}},
      {QStringLiteral("kursiv"), QStringLiteral("Arial"), 24, true, true, false, {}},
      {QStringLiteral(" "), QStringLiteral("Arial"), 24, false, false, false, {}},
      {QStringLiteral("unter"), QStringLiteral("Arial"), 24, false, false, true, {}},
      {QStringLiteral(" "), QStringLiteral("Arial"), 24, false, false, false, {}},
      {QStringLiteral("a"), QStringLiteral("Arial"), 24, false, false, true, {}},
      {QStringLiteral(" "), QStringLiteral("Arial"), 24, false, false, false, {}},
      {QStringLiteral("gross"), QStringLiteral("Times New Roman"), 32, false, false, false, QColor(0, 0, 128)},
      {QStringLiteral(" schlicht "), QStringLiteral("Arial"), 24, false, false, false, {}},
      {QStringLiteral("rot"), QStringLiteral("Arial"), 24, false, false, false, QColor(255, 0, 0)},
      {QStringLiteral(" ohne"), QStringLiteral("Arial"), 24, false, false, false, {}},
  };
  // Must stop the test on a mismatch, since the loop uses positions in all as indexes into
  // expected.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& run = all[i];
    const auto& want = expected[i];
    SCOPED_TRACE(want.text.toStdString());
    EXPECT_EQ(run.text, want.text);
    EXPECT_EQ(run.format.fontName, want.font);
    EXPECT_EQ(run.format.halfPoints, want.halfPoints);
    EXPECT_EQ(run.format.bold, want.bold);
    EXPECT_EQ(run.format.italic, want.italic);
    EXPECT_EQ(run.format.underline, want.underline);
    EXPECT_EQ(run.format.color, want.color);
  }
}

TEST(RtfReaderTest, AlignmentBelongsToTheParagraphAndPardResetsIt) {
  const RtfText text = ReadRtf(R"({\rtf1 \qc Mitte\par \qr Rechts\par \pard Links\par \qc {\ql innen}\par Ende})");
  ASSERT_EQ(text.paragraphs.size(), 5U);
  // The \ql in braces ends with its group before \par is reached, so the fourth paragraph stays
  // centred. \par resets nothing, which is why "Ende" is centred as well.
  const RtfAlignment expected[] = {RtfAlignment::Center, RtfAlignment::Right, RtfAlignment::Left, RtfAlignment::Center,
                                   RtfAlignment::Center};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(text.paragraphs[i].alignment, expected[i]) << i;
}

TEST(RtfReaderTest, WritesTheFormattedDocument) {
  const RtfText text = ReadRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue128;})"
                               R"(\qc{\b\fs28 Titel}\par\pard\cf1 Zeile\line zwei\par})");
  QTextDocument document;
  // Old content shows that writeTo replaces the document's text and does not append to it.
  document.setPlainText(QStringLiteral("alter Inhalt"));
  text.writeTo(document);

  EXPECT_EQ(document.toPlainText(), QStringLiteral("Titel\nZeile\nzwei"));
  // Two blocks for three lines of text: \line breaks the line but stays inside its block.
  ASSERT_EQ(document.blockCount(), 2);
  const QTextBlock title = document.firstBlock();
  EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QTextCharFormat bold = title.begin().fragment().charFormat();
  EXPECT_EQ(bold.fontWeight(), QFont::Bold);
  // \fs counts half-points, so \fs28 is 14 pt.
  EXPECT_DOUBLE_EQ(bold.fontPointSize(), 14.0);
  EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});

  const QTextBlock line = title.next();
  EXPECT_EQ(line.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  const QTextCharFormat navy = line.begin().fragment().charFormat();
  EXPECT_EQ(navy.fontWeight(), QFont::Normal);
  EXPECT_EQ(navy.foreground().color(), QColor(0, 0, 128));
}

TEST(RtfReaderTest, EscapedValuesReadBackLiterally) {
  EXPECT_EQ(core::RtfEscape(QStringLiteral("a{b}\\c")), QByteArray(R"(a\{b\}\\c)"));
  // ü and € exist in Windows-1252 as bytes FC and 80, and are written as those bytes in hex.
  EXPECT_EQ(core::RtfEscape(QStringLiteral("Zürich €")), QByteArray(R"(Z\'fcrich \'80)"));

  const QString values[] = {QStringLiteral("a{b}\\c"),       QStringLiteral("}{\\par\\b x"),
                            QStringLiteral("Zürich € 2015"), QStringLiteral("Ωμέγα \\u937?"),
                            QStringLiteral("\\'e4"),         QStringLiteral("#")};
  for (const QString& value : values) {
    const QByteArray rtf = QByteArray(R"({\rtf1\uc0 {\b )") + core::RtfEscape(value) + "} nach}";
    const RtfText text = ReadRtf(rtf);
    EXPECT_EQ(text.plainText(), value + QStringLiteral(" nach")) << value.toStdString();
    // The value cannot end the bold group early.
    const auto all = runs(text);
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(all.front().format.bold);
    EXPECT_FALSE(all.back().format.bold);
  }
}

TEST(RtfReaderTest, PlainTextBecomesParagraphs) {
  // All three line endings occur. "\r\n" counts as one break, and the break at the very end opens
  // no fourth paragraph.
  const QByteArray rtf = core::RtfFromPlainText(QStringLiteral("Erste {Zeile}\r\nZweite\tZeile\rDritte\n"));
  EXPECT_TRUE(core::IsRtf(rtf));
  const RtfText text = ReadRtf(rtf);
  EXPECT_EQ(text.paragraphs.size(), 3U);
  EXPECT_EQ(text.plainText(), QStringLiteral("Erste {Zeile}\nZweite\tZeile\nDritte"));
}

TEST(RtfReaderTest, MalformedInputGivesBestEffortText) {
  struct Case {
    // A QByteArray, because the last case needs an explicit length: its zero byte sits at offset
    // 10 of 17, and a C string would end there.
    QByteArray rtf;
    QString text;
  };
  const Case cases[] = {
      {"", QString()},
      {"\\", QString()},
      {"{\\rtf1 offen {\\b fett", QStringLiteral("offen fett")},
      {"}}}{\\rtf1 a}}}b", QStringLiteral("a\nb")},
      {"{\\rtf1 \\'4g\\'", QStringLiteral("g")},
      {"{\\rtf1 \\u\\u-\\u- x}", QStringLiteral("-- x")},
      {"{\\rtf1 \\fs99999999999999999999 gross\\fs-4 \\fs0 x}", QStringLiteral("grossx")},
      {"{\\rtf1 \\uc99999999\\u65 alles weg}", QStringLiteral("A")},
      {"{\\rtf1 \\cf-3 \\cf99 \\f-1 \\f77 farbe}", QStringLiteral("farbe")},
      {"{\\rtf1 {\\fonttbl{\\f0 Ohne Semikolon}}{\\colortbl\\red999;} text}", QStringLiteral(" text")},
      {QByteArray("{\\rtf1 nul\0byte\x01}", 17), QStringLiteral("nulbyte")},
  };
  for (const Case& c : cases) EXPECT_EQ(plain(c.rtf), c.text) << c.rtf.toStdString();

  // The number does not fit 64 bits; it has to end at the upper limit of 3276 half-points and not
  // wrap round.
  EXPECT_EQ(runs(ReadRtf("{\\rtf1 \\fs99999999999999999999 x}")).front().format.halfPoints, 3276);
}

// Every truncation and many random garblings of a document using the whole subset read
// without a crash and can be put into a document.
TEST(RtfReaderTest, TruncatedAndGarbledInputNeverCrashes) {
  const QByteArray sample =
      R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1 Courier New;}})"
      R"({\colortbl;\red0\green0\blue128;}{\*\generator x;}{\stylesheet{\s0 N;}}{\info{\title T}})"
      R"(\pard\qc\b\fs28 Titel\b0\par\pard\ql\cf1 Text mit \i kursiv\i0 , \ul unter\ulnone , )"
      R"(\'e4\'f6\'fc \u8364? \uc2\u937 xx\tab Tab\line Zeile {\pict 0a0b} \\ \{ \} \plain\qr Ende\par})";
  QTextDocument document;
  // Runs from the empty source up to and including the whole sample. The one document is reused,
  // so writeTo also meets what the round before left in it.
  for (qsizetype length = 0; length <= sample.size(); ++length) {
    const RtfText text = ReadRtf(sample.left(length));
    text.writeTo(document);
    (void)text.plainText();
  }

  // A fixed seed repeats the same garblings on each run, so a crash can be reproduced.
  std::mt19937 random(20150314);
  // Mostly characters that steer the reader, such as braces, backslash, star, digits and letters
  // of control words, plus bytes beyond ASCII.
  const QByteArray alphabet = "{}\\'*0123456789-abfuqcl ;\x80\xff\n";
  std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
  for (int round = 0; round < 2000; ++round) {
    QByteArray garbled = sample;
    std::uniform_int_distribution<qsizetype> at(0, garbled.size() - 1);
    // Makes 1 to 12 replacements, depending on the round. The length never changes, so the range
    // of at stays valid.
    for (int changes = 0; changes < 1 + round % 12; ++changes) garbled[at(random)] = alphabet[pick(random)];
    const RtfText text = ReadRtf(garbled);
    text.writeTo(document);
    (void)text.plainText();
  }
}

}  // namespace
