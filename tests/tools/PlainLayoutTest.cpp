// The plain layouts of the generated Geneva pages and the captions in their labels.
#include "tools/gelayouts/CaptionLabels.h"
#include "tools/gelayouts/PlainLayout.h"

#include <QFile>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds page outlines in memory, runs them through gelayouts::plainLayout and checks the text it
// returns; the last two tests do the same for fittedCaption and captionHandSource. The result is
// read as lines split at '|', so a position in the record stands for a property such as an edge, a
// size or a neighbour. Two outlines are compared byte for byte with stored fixtures. The other
// layout tests change one aspect of an outline and check edges and rows, in places against the
// layout of the unchanged outline, so a shift in the record format breaks the helpers first.
const QString kFixtures = QStringLiteral(FISKARO_SOURCE_DIR "/tests/tools/fixtures/gelayouts/");

// A file that cannot be opened is reported here without ending the test, since EXPECT_TRUE is not
// fatal; the empty bytes then returned make the caller's comparison fail as well.
QByteArray fixture(const QString& name) {
  QFile file(kFixtures + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// The three numbers after the size are the highest field numbers, not counts: 5, 70 and 3 give
// A000 to A005, N000 to N070 and R000 to R003, the 81 fields that a later test counts. The six
// empty braces stand for the optional lists, three of which are filled in below.
gelayouts::PageOutline portrait() {
  gelayouts::PageOutline page{QStringLiteral("TSA"), QStringLiteral("Titre de la page"), QStringLiteral("Sous-titre"), 210, 297, 5, 70, 3,
                              {}, {}, {}, {}, {}, {}};
  page.iconLeft = {QStringLiteral("A002")};
  page.checkBoxes = {QStringLiteral("A004")};
  page.pictures = {{QStringLiteral("CODE1281.WMF"), 50, 12}, {QStringLiteral("ESTV.wmf"), 25, 25}};
  return page;
}

// A page with no icons, pictures or subtitle. Its N fields end at N120, which the test of the
// unknown caption relies on.
gelayouts::PageOutline landscape() {
  return {QStringLiteral("TSB"), QStringLiteral("Liste"), QString(), 297, 210, 40, 120, 60, {}, {}, {}, {}, {}, {}};
}

// The text records of the source whose text is the given one.
QStringList recordsWithText(const QByteArray& source, const QString& text) {
  QStringList found;
  for (const QString& line : QString::fromUtf8(source).split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("00|")) && line.section(QLatin1Char('|'), 10, 10) == text) found << line;
  return found;
}

// The field record of the code ("N012").
QString fieldRecord(const QByteArray& source, const QString& code) {
  // "N012" becomes "|VN|012|". The comparison skips the first two characters of the line, because
  // the record kind in front of it differs between fields.
  const QString prefix = QStringLiteral("|V%1|%2|").arg(code.left(1), code.mid(1));
  for (const QString& line : QString::fromUtf8(source).split(QLatin1Char('\n')))
    if (line.mid(2).startsWith(prefix)) return line;
  return {};
}

double column(const QString& record, int n) { return record.section(QLatin1Char('|'), n, n).toDouble(); }

TEST(PlainLayout, APageWithoutCaptionsIsWrittenByteForByteAsBefore) {
  // The first element names std::pair so that the list has an element type; the bare braces of the
  // second are converted to it.
  for (const auto& [page, name] : {std::pair{portrait(), QStringLiteral("TSA")}, {landscape(), QStringLiteral("TSB")}}) {
    SCOPED_TRACE(name.toStdString());
    const gelayouts::LayoutResult layout = gelayouts::plainLayout(page);
    EXPECT_TRUE(layout.error.isEmpty());
    EXPECT_EQ(layout.source, fixture(name + QStringLiteral(".source.txt")));
    EXPECT_EQ(layout.positions, fixture(name + QStringLiteral(".positions.txt")));
  }
  // Highest numbers 400, 400 and 100 mean 401 + 401 + 101 = 903 fields, the count the error has to
  // name.
  const gelayouts::PageOutline crowded{QStringLiteral("TSC"), QStringLiteral("Trop"), QString(), 210, 297, 400, 400, 100, {}, {}, {}, {}, {}, {}};
  EXPECT_EQ(gelayouts::plainLayout(crowded).error, QStringLiteral("TSC: 903 fields do not fit a page of 210 x 297 mm"));
}

TEST(PlainLayout, ACaptionStandsInAWiderLabelWithItsCodeSmallBeside) {
  gelayouts::PageOutline page = portrait();
  const QString longCaption = QStringLiteral("Impôt sur le bénéfice après la réduction pour participations et les imputations");
  const QString tooLong = longCaption + QStringLiteral(", ") + longCaption + QStringLiteral(", ") + longCaption;
  // One caption for each outcome: it fits on one line, it needs two, and it is too long even for
  // two.
  page.captions = {{QStringLiteral("N010"), QStringLiteral("Bénéfice imposable")},
                   {QStringLiteral("N011"), longCaption},
                   {QStringLiteral("N012"), tooLong}};
  // The same page without captions is the yardstick for what the captions moved and what they left
  // alone.
  const gelayouts::LayoutResult plain = gelayouts::plainLayout(portrait());
  const gelayouts::LayoutResult layout = gelayouts::plainLayout(page);
  ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();

  const QStringList caption = recordsWithText(layout.source, QStringLiteral("Bénéfice imposable"));
  ASSERT_EQ(caption.size(), 1);
  const QStringList code = recordsWithText(layout.source, QStringLiteral("N010"));
  ASSERT_EQ(code.size(), 1);
  EXPECT_EQ(code.front().section(QLatin1Char('|'), 7, 7), QStringLiteral("5")) << "the code is small";
  EXPECT_EQ(code.front().section(QLatin1Char('|'), 9, 9), QStringLiteral("2")) << "at the right, beside the field";
  // The caption ends at or before the left edge of the code, so the two texts do not overlap.
  EXPECT_LE(column(caption.front(), 3), column(code.front(), 1));
  const QString field = fieldRecord(layout.source, QStringLiteral("N010"));
  // The field starts half a millimetre right of the code. As its right edge is unchanged, the
  // wider label is paid for by the field's width alone.
  EXPECT_NEAR(column(field, 3), column(code.front(), 3) + 0.5, 0.01) << field.toStdString();
  EXPECT_GT(column(field, 3), column(fieldRecord(plain.source, QStringLiteral("N010")), 3)) << "the label took room";
  EXPECT_EQ(column(field, 5), column(fieldRecord(plain.source, QStringLiteral("N010")), 5)) << "the right edge stays";

  // The long caption takes two smaller lines, one above the other in the field's row; only a
  // caption that two lines do not hold either is cut with "…", and keeps to its room.
  const QStringList lines = QString::fromUtf8(layout.source).split(QLatin1Char('\n'));
  const QString row = fieldRecord(layout.source, QStringLiteral("N011"));
  QStringList halves;
  // The halves are found by position, not by text: same left edge as the one-line caption, and top
  // and bottom within the row of N011. The 0.01 allows for rounding in the written numbers.
  for (const QString& line : lines)
    if (line.startsWith(QLatin1String("00|")) && std::abs(column(line, 1) - column(caption.front(), 1)) < 0.01 &&
        column(line, 2) >= column(row, 4) - 0.01 && column(line, 4) <= column(row, 6) + 0.01)
      halves << line;
  ASSERT_EQ(halves.size(), 2) << halves.join(QLatin1Char('\n')).toStdString();
  // Joined by one blank the halves must give the whole caption, so the break falls between words
  // and no letter is lost.
  EXPECT_EQ(halves[0].section(QLatin1Char('|'), 10, 10) + QLatin1Char(' ') + halves[1].section(QLatin1Char('|'), 10, 10), longCaption);
  EXPECT_NEAR(column(halves[0], 4), column(halves[1], 2), 0.01) << "the second line below the first";
  EXPECT_LT(halves[0].section(QLatin1Char('|'), 7, 7).toInt(), 7) << "at a smaller size";
  QString cut;
  for (const QString& line : lines)
    if (line.section(QLatin1Char('|'), 10, 10).endsWith(QChar(0x2026))) cut = line;
  ASSERT_FALSE(cut.isEmpty());
  // Without its final "…" the cut text has to be an unchanged beginning of the caption.
  EXPECT_TRUE(tooLong.startsWith(cut.section(QLatin1Char('|'), 10, 10).chopped(1)));

  // The fields of another column keep their place, and the other pages are not touched.
  EXPECT_EQ(fieldRecord(layout.source, QStringLiteral("R002")), fieldRecord(plain.source, QStringLiteral("R002")));
  EXPECT_EQ(recordsWithText(layout.source, QStringLiteral("R002")), recordsWithText(plain.source, QStringLiteral("R002")));
}

// A field whose caption says it is not offered keeps its place hidden, without label and out
// of the input chain; a field with a link leaves the link icon and the button past it room
// before the next column.
TEST(PlainLayout, AFieldNotOfferedIsHiddenAndALinkedFieldLeavesItsIconRoom) {
  gelayouts::PageOutline page = portrait();
  page.captions = {{QStringLiteral("N004"), QStringLiteral("-")}};
  page.linkRight = {QStringLiteral("N010")};
  const gelayouts::LayoutResult plain = gelayouts::plainLayout(portrait());
  const gelayouts::LayoutResult layout = gelayouts::plainLayout(page);
  ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();

  // Position 12 of a field record tells whether the field is shown: "0" for the hidden N004, "1"
  // for N003 below.
  const QString hidden = fieldRecord(layout.source, QStringLiteral("N004"));
  EXPECT_EQ(hidden.section(QLatin1Char('|'), 12, 12), QStringLiteral("0")) << hidden.toStdString();
  EXPECT_EQ(column(hidden, 4), column(fieldRecord(plain.source, QStringLiteral("N004")), 4)) << "it keeps its row";
  EXPECT_TRUE(recordsWithText(layout.source, QStringLiteral("N004")).isEmpty()) << "no label";
  // Positions 8 and 9 name the previous and the next field of the input chain. Both directions are
  // checked, as N003 and N005 must point at each other across the hidden N004.
  EXPECT_EQ(fieldRecord(layout.source, QStringLiteral("N003")).section(QLatin1Char('|'), 9, 9), QStringLiteral("N005"));
  EXPECT_EQ(fieldRecord(layout.source, QStringLiteral("N005")).section(QLatin1Char('|'), 8, 8), QStringLiteral("N003"));
  EXPECT_EQ(fieldRecord(layout.source, QStringLiteral("N003")).section(QLatin1Char('|'), 12, 12), QStringLiteral("1"));

  const QString linked = fieldRecord(layout.source, QStringLiteral("N010"));
  const QString before = fieldRecord(plain.source, QStringLiteral("N010"));
  // The icon's room follows from the height of the field: at a height of 4.5 the field would lose
  // 1.1 * 4.5 + 0.1 = 5.05 mm, all of it at the right edge.
  const double side = column(linked, 6) - column(linked, 4);
  EXPECT_NEAR(column(before, 5) - column(linked, 5), 1.1 * side + 0.1, 0.01) << "narrowed by the icon and a tenth";
  EXPECT_EQ(column(linked, 3), column(before, 3));
}

// N121 is the first number past the end of the landscape page, so this also guards the boundary.
// An error comes with an empty source, not with a half-finished page.
TEST(PlainLayout, ACaptionOfAFieldThePageLacksIsAnError) {
  gelayouts::PageOutline page = landscape();
  page.captions = {{QStringLiteral("N121"), QStringLiteral("Hors de la page")}};
  const gelayouts::LayoutResult layout = gelayouts::plainLayout(page);
  EXPECT_EQ(layout.error, QStringLiteral("TSB: a caption for N121, which the page does not have"));
  EXPECT_TRUE(layout.source.isEmpty());
}

TEST(PlainLayout, FieldRowsKeepOffTheReservedAreasAndACheckBoxIsASquare) {
  gelayouts::PageOutline page = portrait();
  // The area is given as left, top, right and bottom. It begins only at 40 mm from the left, yet
  // the fields must clear the whole band from 150 to 250 mm, including the strip beside it.
  page.reserved = {{40, 150, 210, 250}};
  const gelayouts::LayoutResult layout = gelayouts::plainLayout(page);
  ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
  int fields = 0;
  for (const QString& line : QString::fromUtf8(layout.source).split(QLatin1Char('\n'))) {
    // Kinds 80, 81 and 82 are the field records; labels and other records are passed over.
    if (!QStringList{"80", "81", "82"}.contains(line.section(QLatin1Char('|'), 0, 0))) continue;
    ++fields;
    SCOPED_TRACE(line.toStdString());
    EXPECT_TRUE(column(line, 6) <= 150 || column(line, 4) >= 250) << "off the area, even left of it";
  }
  // Without this count the loop would also pass if fields had been dropped to clear the area: 6 A,
  // 71 N and 4 R fields must all be there.
  EXPECT_EQ(fields, 6 + 71 + 4);

  const QString box = fieldRecord(layout.source, QStringLiteral("A004"));
  EXPECT_NEAR(column(box, 5) - column(box, 3), column(box, 6) - column(box, 4), 0.01) << box.toStdString();
  // A003 is an ordinary text field of the same page, which shows that only the check box was made
  // square.
  EXPECT_GT(column(fieldRecord(layout.source, QStringLiteral("A003")), 5) - column(fieldRecord(layout.source, QStringLiteral("A003")), 3), 20);

  // An area that leaves no room for the fields is reported.
  page.reserved = {{0, 0, 210, 297}};
  EXPECT_EQ(gelayouts::plainLayout(page).error, QStringLiteral("TSA: 81 fields do not fit a page of 210 x 297 mm"));
}

// A page whose fields do not fit the plain rows takes rows that touch, and only the column of
// its icon keeps the icon's room; one that fits keeps the plain rows. A line of text fits
// either way.
TEST(PlainLayout, AnOverfullPageTakesRowsThatTouch) {
  struct Case {
    std::int16_t texts, numbers;
    // The distance from one row to the next. Fields are 4.5 mm high in both cases, so 4.5 makes
    // the rows touch and 4.8 leaves 0.3 mm between them.
    double pitch;
    const char* secondColumn;  // the first field of the second column
    // True when only the column with the icon is widened by the icon's room; false when every
    // column has it and all are equally wide.
    bool iconColumnWider;
  };
  // The first case has 256 + 179 + 3 = 438 fields, the second 201 + 151 + 3 = 355. A038 as head of
  // the second column means 38 rows in the first, 38 * 4.5 = 171 mm; A036 means 36 rows, 36 * 4.8
  // = 172.8 mm.
  for (const Case& c : {Case{255, 178, 4.5, "A038", true}, Case{200, 150, 4.8, "A036", false}}) {
    SCOPED_TRACE(c.texts);
    gelayouts::PageOutline page{QStringLiteral("TSD"), QStringLiteral("Liste"), QString(), 297, 210, c.texts, c.numbers, 2,
                                {}, {}, {}, {}, {}, {}};
    page.iconLeft = {QStringLiteral("A000")};
    const gelayouts::LayoutResult layout = gelayouts::plainLayout(page);
    ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
    const QString first = fieldRecord(layout.source, QStringLiteral("A000"));
    const QString second = fieldRecord(layout.source, QStringLiteral("A001"));
    EXPECT_NEAR(column(first, 6) - column(first, 4), 4.5, 0.01) << first.toStdString();
    EXPECT_NEAR(column(second, 4) - column(first, 4), c.pitch, 0.01);
    // The last field stands in the last column, the widths of the other columns equal.
    const QString last = fieldRecord(layout.source, QStringLiteral("R002"));
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(column(last, 5), 297 - 5);
    const double iconField = column(first, 5) - column(first, 3);
    const double plainField = column(second, 5) - column(second, 3);
    EXPECT_NEAR(iconField, plainField - 1.1 * 4.5, 0.01) << "the icon narrows its field";
    const QString next = fieldRecord(layout.source, QLatin1String(c.secondColumn));
    EXPECT_NEAR(column(next, 4), column(first, 4), 0.01) << next.toStdString();
    // A001 shares the icon's column but has no icon, so it shows the full width there. In the
    // overfull case it is 1.1 * 4.5 = 4.95 mm wider than a field of the next column, otherwise
    // equally wide.
    EXPECT_NEAR(plainField - (column(next, 5) - column(next, 3)), c.iconColumnWider ? 1.1 * 4.5 : 0, 0.01);
  }
}

TEST(CaptionLabels, ACaptionIsCutWithAnEllipsisOnlyWhenItDoesNotFit) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(70);
  const QFontMetricsF metrics(font);
  // Measures at 70 points and divides by 10, which gives the width at the 7 points asked for below
  // with less rounding. Advance over dpi is inches, times 25.4 millimetres.
  const auto widthMm = [&](const QString& text) { return metrics.horizontalAdvance(text) / metrics.fontDpi() * 25.4 / 10; };
  struct Case {
    QString caption;
    double width;
  } cases[] = {{QStringLiteral("Siège"), 20}, {QStringLiteral("Début de l'exercice commercial"), 20},
               {QStringLiteral("Début de l'exercice commercial"), 60}, {QStringLiteral("Impôt"), 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString() + " in " + std::to_string(c.width));
    const QString fitted = gelayouts::fittedCaption(c.caption, c.width, 7);
    EXPECT_LE(widthMm(fitted), c.width);
    // A tenth of the width is kept in reserve: in 20 mm a caption of up to 18 mm has to come back
    // whole, and a longer one has to be cut.
    if (widthMm(c.caption) <= 0.9 * c.width) EXPECT_EQ(fitted, c.caption);
    else EXPECT_TRUE(fitted.endsWith(QChar(0x2026)) && c.caption.startsWith(fitted.chopped(1))) << fitted.toStdString();
  }
}

TEST(CaptionLabels, AHandDrawnLabelTakesItsCaptionAndTheRestStaysAsItWas) {
  const QByteArray source = QByteArrayLiteral(
      "10|10|10|200|287|1|1|0|16777215|1|0\n"
      "00|15|38|43|43|0|Arial|8|2|0|Champ A000|400|0|0|0|0||0|0|0\n"
      "80|VA|000|45|38|103|43|0|one |A001|0|0|-1|||0\n"
      "00|15|46.5|43|51.5|0|Arial|8|2|0|Champ A001|400|0|0|0|0||0|0|0\n"
      "80|VA|001|45|46.5|103|51.5|0|A000|one |0|0|-1|||0\n"
      "00|110|38|138|43|0|Arial|8|2|0|Montant N000|400|0|0|0|0||0|0|0\n"
      "00|15|283|195|286.5|0|Arial|7|2|2|Fiskaro 2015 – GE15GHA|400|0|0|0|0||0|0|0\n");
  const gelayouts::CaptionedSource captioned =
      gelayouts::captionHandSource(source, {{QStringLiteral("A001"), QStringLiteral("Raison sociale")}});
  EXPECT_EQ(captioned.captioned, std::set<QString>{QStringLiteral("A001")});
  const QStringList before = QString::fromUtf8(source).split(QLatin1Char('\n'));
  const QStringList after = QString::fromUtf8(captioned.source).split(QLatin1Char('\n'));
  // One label becomes two records, caption and code, so the source grows by one line and
  // everything after the label moves down by one.
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.mid(0, 3), before.mid(0, 3));
  EXPECT_EQ(after[3], QStringLiteral("00|15|46.5|37.5|51.5|0|Arial|7|2|0|Raison sociale|400|0|0|0|0||0|0|0"));
  EXPECT_EQ(after[4], QStringLiteral("00|37.5|46.5|43|51.5|0|Arial|5|2|2|A001|400|0|0|0|0||0|0|0"));
  EXPECT_EQ(after.mid(5), before.mid(4));
  // Without captions the source has to come back byte for byte.
  EXPECT_EQ(gelayouts::captionHandSource(source, {}).source, source);

  // An options icon left of the field takes the end of the label.
  const QStringList withIcon = QString::fromUtf8(gelayouts::captionHandSource(source, {{QStringLiteral("A001"), QStringLiteral("Raison sociale")}},
                                                                              {QStringLiteral("A001")})
                                                     .source)
                                   .split(QLatin1Char('\n'));
  // The code keeps its width of 5.5 mm but ends at 39.5 instead of 43. The 3.5 mm freed for the
  // icon come out of the caption, which now ends at 34 instead of 37.5.
  EXPECT_EQ(withIcon[3], QStringLiteral("00|15|46.5|34|51.5|0|Arial|7|2|0|Raison sociale|400|0|0|0|0||0|0|0"));
  EXPECT_EQ(withIcon[4], QStringLiteral("00|34|46.5|39.5|51.5|0|Arial|5|2|2|A001|400|0|0|0|0||0|0|0"));
}

}  // namespace
