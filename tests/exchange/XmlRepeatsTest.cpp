/*
 * Exercises the repeating elements of an export map and the value codes inside them. An element
 * with Forms repeats per form, one with AufKey per schedule record, and codes beginning with FD or
 * AD fetch a form value or a schedule cell. The tests define pages and schedules, give the fake
 * canton layer its form contents, run the map and compare the document. The fake layer also logs
 * its calls, which shows how often a form is loaded, calculated and saved. Two tests call the
 * value lookups directly, without a map.
 */
#include "tests/exchange/MapXmlFixture.h"

#include "exchange/XmlRepeats.h"

#include <gtest/gtest.h>

namespace {

using exchange_testing::MapXmlFixture;
using exchange_testing::mapOf;
using exchange_testing::schemaOf;

class XmlRepeats : public MapXmlFixture {
 protected:
  // Keeps the log entries containing KantonLesen in their order, so a comparison checks both the
  // number and the sequence of form loads.
  QStringList reads() const { return canton->calls.filter(QStringLiteral("KantonLesen")); }
};

// B02 has a page but nothing stored, so it yields no sheet and leaves no gap: B03 becomes ID 1.
// The blank at the end of the Forms list adds no sheet either. $$$ in a code stands for the group
// of the current sheet, B01 and then B03.
TEST_F(XmlRepeats, OneSheetPerFormWithContentNumberedFromZero) {
  for (const char* group : {"B01", "B02", "B03"}) addPage(QLatin1String(group), QStringLiteral("BL"), QLatin1Char('A'));
  stored(QStringLiteral("B01"));
  stored(QStringLiteral("B03"));
  canton->forms[QStringLiteral("B01 BL")] = {{'N', 0, 1, QStringLiteral("10")}};
  canton->forms[QStringLiteral("B03 BL")] = {{'N', 0, 1, QStringLiteral("30")}};
  const QString schema = schemaOf(QStringLiteral(
      "<xs:element name=\"Pflicht\" type=\"xs:string\"><xs:annotation><xs:documentation>Bezeichnung</xs:documentation>"
      "</xs:annotation></xs:element>"));
  // Pflicht points to A002, which neither form holds. It is therefore missing from the document
  // and reported under its schema documentation text.
  const QString messages = run(mapOf(QStringLiteral("<Blatt Forms=\"B01 B02 B03 \" ID=\"\"><Wert>FD¦$$$ BLA¦N001</Wert>"
                                                    "<Pflicht>FD¦$$$ BLA¦A002</Pflicht></Blatt>")),
                               schema);
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Blatt ID =\"0\">|<Wert>10</Wert>|</Blatt>|"
                                   "<Blatt ID =\"1\">|<Wert>30</Wert>|</Blatt>|</Deklaration>|"));
  // Messages count sheets from 1 although the ID attributes count from 0. startsWith leaves room
  // for further messages after these two.
  const QString sheet = QStringLiteral("Blatt %1: \r\nBezeichnung: Fehlende Eingabe\r\n\r\n\r\n");
  EXPECT_TRUE(messages.startsWith(sheet.arg(1) + sheet.arg(2))) << messages.toStdString();
  EXPECT_EQ(reads(), QStringList({QStringLiteral("KantonLesen B01 BL A---"), QStringLiteral("KantonLesen B01 BL A---"),
                                  QStringLiteral("KantonLesen B03 BL A---"), QStringLiteral("KantonLesen B03 BL A---")}))
      << "every child of a sheet starts with no form loaded";
}

// The second part of AufKey is the first record to write: 3 skips a and b and starts at c. ID
// counts from 0 and the code AD¦# from 1, both over the records written, so c gets 0 and 1. A
// start past the end (9 of 5 records) and an unknown schedule key write no element at all.
TEST_F(XmlRepeats, ScheduleRecordsFromTheFirstRecordNumberedFromOne) {
  define(QStringLiteral("TSTTSAVX000"), QStringLiteral("5¦2¦¦"));
  store(QStringLiteral("TSTTSAVX000"), schedules_testing::content({QStringLiteral("a\t1"), QStringLiteral("b\t2"), QStringLiteral("c\t3"),
                                                                   QStringLiteral("d\t4"), QStringLiteral("e\t5")}));
  run(mapOf(QStringLiteral("<Liste><Posten AufKey=\"TSTTSAVX000¦3¦0¦0\" ID=\"\"><Nr>AD¦#</Nr><Name>AD¦1</Name></Posten>"
                           "<Fehlt AufKey=\"KEINE¦1¦0¦0\"><Nr>AD¦#</Nr></Fehlt>"
                           "<Hinten AufKey=\"TSTTSAVX000¦9¦0¦0\"><Nr>AD¦#</Nr></Hinten></Liste>")));
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<Liste>|<Posten ID =\"0\">|<Nr>1</Nr>|<Name>c</Name>|</Posten>|"
                                   "<Posten ID =\"1\">|<Nr>2</Nr>|<Name>d</Name>|</Posten>|"
                                   "<Posten ID =\"2\">|<Nr>3</Nr>|<Name>e</Name>|</Posten>|</Liste>|</Deklaration>|"));
}

// With records r counted from 0, the group is r / 2 and the position r % 3. $$ becomes the group
// in two digits; $§ becomes the group plus one, followed by the position. Record r = 2 has group 1
// and position 2, hence SUB01 and SUB22; r = 3 has position 0 again, hence SUB01 and SUB20.
TEST_F(XmlRepeats, GroupsAndCyclesNumberTheRecordsForPlaceholders) {
  define(QStringLiteral("TSTTSAVX000"), QStringLiteral("5¦1¦2"));
  QStringList lines;
  for (int i = 1; i <= 10; ++i) lines << QString::number(i);
  store(QStringLiteral("TSTTSAVX000"), schedules_testing::content(lines));
  const QStringList expected = {QStringLiteral("SUB00"), QStringLiteral("SUB10"), QStringLiteral("SUB00"), QStringLiteral("SUB11"),
                                QStringLiteral("SUB01"), QStringLiteral("SUB22"), QStringLiteral("SUB01"), QStringLiteral("SUB20"),
                                QStringLiteral("SUB02"), QStringLiteral("SUB31")};
  for (const QString& key : expected) {
    // expected names SUB00 and SUB01 twice, but each schedule is to be defined once. Each one
    // stores its own key as its content, so the text in K tells which schedule was looked up.
    if (state().gAufstellungen.Contains(key)) continue;
    define(key, QStringLiteral("5¦1¦¦"));
    store(key, schedules_testing::content({key}));
  }
  // Five records of two lines; groups of two records, positions cycling over three.
  run(mapOf(QStringLiteral("<L><P AufKey=\"TSTTSAVX000¦1¦2¦3\"><A><S AufKey=\"SUB$$¦1¦0¦0\"><K>AD¦1</K></S></A>"
                           "<B><S AufKey=\"SUB$§¦1¦0¦0\"><K>AD¦1</K></S></B></P></L>")));
  QStringList keys;
  // mid(1) drops the text before the first K element; five characters are the length of a key such
  // as SUB00.
  for (const QString& part : body().split(QStringLiteral("<K>")).mid(1)) keys << part.left(5);
  EXPECT_EQ(keys, expected)
      << body().toStdString();
}

// Cells are rounded before they are added: 1200.50 and 99.5 become 1201 and 100, so the sum is
// 1301 and not 1300. "and" gives 1 when both cells are filled and 0 otherwise, as in row 2 where
// column 6 is empty. The optional last part picks the row, with 0 read as row 1. A column past the
// sixth and a sum of empty cells both give an empty text, not 0.
TEST_F(XmlRepeats, ScheduleCellsSumsAndTruthValues) {
  exchange::RowArray rows(2, 6);
  rows.setCell(1, 4, QStringLiteral("1200.50"));
  rows.setCell(1, 6, QStringLiteral("99.5"));
  rows.setCell(2, 4, QStringLiteral("7"));
  struct Case {
    QString code;
    QString value;
  } cases[] = {{QStringLiteral("AD¦4+6"), QStringLiteral("1301")}, {QStringLiteral("AD¦4and6"), QStringLiteral("1")},
               {QStringLiteral("AD¦4and6¦2"), QStringLiteral("0")}, {QStringLiteral("AD¦4"), QStringLiteral("1200.50")},
               {QStringLiteral("AD¦4¦2"), QStringLiteral("7")},     {QStringLiteral("AD¦4¦0"), QStringLiteral("1200.50")},
               {QStringLiteral("AD¦9"), QString()},                 {QStringLiteral("AD¦5+5"), QString()}};
  for (const Case& c : cases) EXPECT_EQ(exchange::MapScheduleValue(rows, c.code), c.value) << c.code.toStdString();
}

// The fourth row shows the stride: N001 at position 2 with stride 2 reads number 1 + 2 * 2 = 5,
// and LGB selects the second page, so the value is 55. Kind B reads the A cell as a truth value, ü
// becoming 1 and an empty cell staying empty. An unknown kind such as X gives an empty value
// without setting notFound; that flag is for a form or page that does not exist.
TEST_F(XmlRepeats, FormValuesByKindPlaceholderAndStride) {
  addPage(QStringLiteral("L01"), QStringLiteral("LG"), QLatin1Char('A'), QStringLiteral("AB--"));
  addPage(QStringLiteral("L01"), QStringLiteral("LG"), QLatin1Char('B'), QStringLiteral("AB--"));
  addPage(QStringLiteral("L12"), QStringLiteral("LG"), QLatin1Char('A'));
  stored(QStringLiteral("L01"));
  stored(QStringLiteral("L01"), QStringLiteral("B"));
  stored(QStringLiteral("L12"));
  canton->forms[QStringLiteral("L01 LG")] = {{'A', 0, 7, QStringLiteral("ü")}, {'N', 1, 5, QStringLiteral("55")},
                                             {'R', 0, 3, QStringLiteral("r")}};
  canton->forms[QStringLiteral("L12 LG")] = {{'D', 0, 2, QStringLiteral("d")}};
  struct Case {
    QString code;
    std::int16_t group;
    std::int16_t position;
    QString value;
    bool notFound;
  } cases[] = {{QStringLiteral("L01 LGA¦B007"), 0, 0, QStringLiteral("1"), false},
               {QStringLiteral("L01 LGA¦A007"), 0, 0, QStringLiteral("ü"), false},
               {QStringLiteral("L01 LGA¦B008"), 0, 0, QString(), false},
               {QStringLiteral("L$$ LGB¦N001¦§¦2"), 1, 2, QStringLiteral("55"), false},
               {QStringLiteral("L0$ LGA¦R003"), 1, 0, QStringLiteral("r"), false},
               {QStringLiteral("L$§ LGA¦D002"), 0, 2, QStringLiteral("d"), false},
               {QStringLiteral("$$$ LGA¦X001"), 0, 0, QString(), false},
               {QStringLiteral("L02 LGA¦A007"), 0, 0, QString(), true},
               {QStringLiteral("L01 LGC¦A007"), 0, 0, QString(), true}};
  // Carries the name of the loaded form from one call to the next. The first five rows all resolve
  // to L01 and share one load, L12 forces a second, and $$$ returns to L01 with a third. The last
  // two rows find no page and load nothing.
  QString loaded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString());
    bool notFound = false;
    EXPECT_EQ(exchange::MapFormValue(loaded, notFound, c.code, c.group, c.position, QStringLiteral("L01")), c.value);
    EXPECT_EQ(notFound, c.notFound);
  }
  EXPECT_EQ(reads(), QStringList({QStringLiteral("KantonLesen L01 LG AB--"), QStringLiteral("KantonLesen L12 LG A---"),
                                  QStringLiteral("KantonLesen L01 LG AB--")}))
      << "a form stays loaded while its values follow one another";
}

// A run of values lasts until a code names another form, and the nested element U does not end it:
// A, B and C share one load of L01. D switches to L02, so E has to load L01 again. Each of the
// three runs ends with its own calculation and transfer.
TEST_F(XmlRepeats, AFormIsReadCalculatedAndSavedOncePerRunOfItsValues) {
  addPage(QStringLiteral("L01"), QStringLiteral("LG"), QLatin1Char('A'));
  addPage(QStringLiteral("L02"), QStringLiteral("LG"), QLatin1Char('A'));
  stored(QStringLiteral("L01"));
  stored(QStringLiteral("L02"));
  canton->forms[QStringLiteral("L01 LG")] = {{'N', 0, 1, QStringLiteral("1")}, {'N', 0, 2, QStringLiteral("2")}};
  canton->forms[QStringLiteral("L02 LG")] = {{'N', 0, 1, QStringLiteral("3")}};
  run(mapOf(QStringLiteral("<S><A>FD¦L01 LGA¦N001</A><B>FD¦L01 LGA¦N002</B><U><C>FD¦L01 LGA¦N001</C></U>"
                           "<D>FD¦L02 LGA¦N001</D><E>FD¦L01 LGA¦N002</E></S>")));
  EXPECT_EQ(body(), QStringLiteral("<Deklaration>|<S>|<A>1</A>|<B>2</B>|<U>|<C>1</C>|</U>|<D>3</D>|<E>2</E>|</S>|</Deklaration>|"));
  EXPECT_EQ(canton->calls, QStringList({QStringLiteral("KantonLesen L01 LG A---"), QStringLiteral("KantonKalk LG"),
                                        QStringLiteral("Uebergabe LG"), QStringLiteral("KantonLesen L02 LG A---"),
                                        QStringLiteral("KantonKalk LG"), QStringLiteral("Uebergabe LG"),
                                        QStringLiteral("KantonLesen L01 LG A---"), QStringLiteral("KantonKalk LG"),
                                        QStringLiteral("Uebergabe LG")}));
}

}  // namespace
