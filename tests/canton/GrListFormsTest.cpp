#include "GrSubFormFixture.h"

#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrListForms.h"
#include "core/NumericValue.h"

namespace {

using canton_testing::FieldValues;

// The list forms beside schedules held in memory: the content of each key, and the totals
// from the reserved row on as the stored schedules give them (entries 49 and 11 on).
class GrListForms : public canton_testing::GrSubFormFixture {
 protected:
  canton::gr::GrScheduleAccess access() {
    canton::gr::GrScheduleAccess a;
    a.reservedTotal = [this](const QString& key, const QString& match, int matchColumn, int sumColumn) {
      const int first = key == canton::gr::kSecuritiesSchedule ? 49 : 11;
      const QStringList lines = contents.value(key).section(QStringLiteral("¦¦"), 1).split(QStringLiteral("¦"));
      core::Currency total;
      for (int k = first; k <= lines.size() - 1; ++k) {
        const QStringList cells = lines.at(k - 1).split(QLatin1Char('\t'));
        const QString value = matchColumn <= cells.size() ? cells.at(matchColumn - 1).trimmed().toUpper() : QString();
        if (value == match && sumColumn <= cells.size()) total += core::amountOf(cells.at(sumColumn - 1));
      }
      return total == core::Currency() ? QString() : total.toString();
    };
    a.content = [this](const QString& key) { return contents.value(key); };
    a.layout = [](const QString& key) {
      return key == canton::gr::kSecuritiesSchedule ? QStringLiteral("49¦7¦¦A000¦") : QStringLiteral("11¦15¦¦");
    };
    return a;
  }

  // A securities schedule of n entries: entry r is "Titel r", valor r, nominal r, "CHF", tax
  // value 100 r, the code and the income 10 r.
  static QString securities(int n, const char* code = "01") {
    QString text = QString::number(n) + QStringLiteral("¦¦");
    for (int r = 1; r <= n; ++r)
      text += QStringLiteral("Titel %1\t%1\t%1\tCHF\t%2\t%3\t%4¦").arg(r).arg(100 * r).arg(QLatin1String(code)).arg(10 * r);
    return text;
  }

  void runWJ(bool partnership) { canton::gr::KalkWJOn(form, inputs(), access(), partnership); }
  void runWM(std::int16_t sheet) { canton::gr::KalkWMOn(form, inputs(), access(), sheet); }

  QHash<QString, QString> contents;
};

TEST_F(GrListForms, TheSheetCountFollowsTheEntriesBeyondThePages) {
  const std::pair<int, const char*> cases[] = {{0, ""}, {3, ""}, {48, ""}, {49, "1"}, {84, "1"}, {85, "2"}, {400, "10"}};
  for (const auto& [entries, sheets] : cases) {
    SCOPED_TRACE(entries);
    contents[canton::gr::kSecuritiesSchedule] = securities(entries);
    runWJ(false);
    expect({{"AVA060", sheets}});
  }
}

TEST_F(GrListForms, TheWithholdingTaxOfAPartnershipCountsEachRowCodedZeroOnce) {
  // Three rows on page A (one of them typed on the page only), one on page B and an entry
  // beyond the pages, 12345 in all; the three-entry part of the schedule is what page A shows.
  set({{"AVA004", "00"}, {"AVN002", "10000"}, {"AVA009", " 00 "}, {"AVN005", "2000"}, {"AVA014", "01"},
       {"AVN008", "999"}, {"BVA004", "00"}, {"BVN002", "300"}, {"BVN000", "5"}, {"BVN003", "7"},
       {"BVN001", "1"}});
  QString content = QStringLiteral("49¦¦");
  for (int r = 1; r <= 48; ++r) content += QStringLiteral("x\t\t\t\t\t01\t1¦");
  contents[canton::gr::kSecuritiesSchedule] = content + QStringLiteral("y\t\t\t\t\t00\t45¦");
  records[QStringLiteral("D2L A")] = record({"11", "22", "", "44", "", "66"});
  records[QStringLiteral("D3L A")] = record({"", "55"});
  runWJ(true);
  expect({{"AVN046", "12345"}, {"AVN047", "4321"}, {"AVN048", "66"}, {"AVN049", "4387"}, {"BVR000", "12"},
          {"BVR001", "1"}, {"BVR002", "300"}, {"AVN036", "12"}, {"AVN037", "1"}, {"AVN038", "300"},
          {"AVN042", "22"}, {"AVN043", "11"}, {"AVN044", "44"}, {"AVN045", "55"}, {"AVR000", "34"},
          {"AVR001", "12"}, {"AVR002", "13398"}, {"BVA180", "Chur"}, {"BVA183", "Loestrasse 3, 7000 Chur"},
          {"AVA061", "Chur"}, {"AVA064", "Loestrasse 3, 7000 Chur"}});
  // A company: the three fields are emptied while their switches are on, kept when off.
  set({{"AVD008", "0"}, {"AVN048", "7"}});
  runWJ(false);
  expect({{"AVN046", ""}, {"AVN047", ""}, {"AVN048", "7"}, {"AVN049", "7"}});
}

TEST_F(GrListForms, ASupplementarySheetShowsItsThirtySixEntries) {
  contents[canton::gr::kSecuritiesSchedule] = securities(120);
  set({{"AVN100", "5"}, {"BVA000", "old"}});
  struct Case {
    std::int16_t sheet;
    FieldValues expected;
  };
  const Case cases[] = {
      {0, {{"AVA184", "1"}, {"AVA000", "Titel 49"}, {"AVA002", "49"}, {"AVN000", "49"}, {"AVA003", "CHF"},
           {"AVN001", "4900"}, {"AVA004", "01"}, {"AVN002", "490"}, {"AVA175", "Titel 84"}, {"AVN105", "84"},
           {"AVN100", "8200"}, {"BVA000", ""}, {"AVR000", "2394"}, {"AVR001", "239400"}, {"AVR002", "23940"}}},
      {2, {{"AVA184", "2"}, {"AVA000", "Titel 85"}, {"AVA175", "Titel 120"}, {"AVN107", "1200"}}},
      {3, {{"AVA184", "3"}, {"AVA000", ""}, {"AVN000", ""}, {"AVR000", ""}, {"AVA180", "Chur"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    runWM(c.sheet);
    expect(c.expected);
  }
  // 52 entries: four rows on sheet 1, an empty sheet 2; a short entry leaves its cells empty.
  contents[canton::gr::kSecuritiesSchedule] = securities(52).replace(QStringLiteral("Titel 50\t50\t50\tCHF\t5000\t01\t500"),
                                                                    QStringLiteral("Titel 50\t50\t\t\t\t\t"));
  runWM(1);
  expect({{"AVA015", "Titel 52"}, {"AVA005", "Titel 50"}, {"AVN004", ""}, {"AVA020", ""}, {"AVR000", "152"}});
  runWM(2);
  expect({{"AVA000", ""}, {"AVR000", ""}, {"AVR002", ""}});
}

TEST_F(GrListForms, TheTaxCreditRowsAreCheckedAndTotalledByCode) {
  contents[canton::gr::kDa2Schedule] =
      QStringLiteral("12¦¦") + QString(QStringLiteral("a\t\t\t\t\t\t\t\t\t\t\t\t\t1\t01¦")).repeated(10) +
      QStringLiteral("k\t\t\t\t\t\t\t\t\t\t\t\t\t100\t05¦l\t\t\t\t\t\t\t\t\t\t\t\t\t1000\t02¦");
  set({{"AVA002", "31.13.2014"}, {"AVA003", "1.3.14"}, {"AVA004", "abc"}, {"AVA014", "12"}, {"AVA009", "05"},
       {"AVN005", "10.4"}, {"AVA019", "01"}, {"AVN011", "20"}, {"AVN001", "0.25"}, {"AVN007", "0.5"},
       {"AVN060", "1"}, {"AVN003", "30"}, {"AVN065", "30"}});
  // The schedule counts from its reserved row 11 on: the entries on the page count through their
  // rows, and the entry coded "05" there counts with none of the codes.
  canton::gr::KalkD2On(form, inputs(), access());
  expect({{"AVA002", ""}, {"AVA003", "01.03.2014"}, {"AVA004", ""}, {"AVA014", "12"}, {"AVR000", "1.75"},
          {"AVR002", ""}, {"AVR004", "30.4"}, {"AVN066", "1010"}, {"AVN067", "30"}, {"AVA100", "Chur"},
          {"BVA003", "Loestrasse 3, 7000 Chur"}});
}

TEST_F(GrListForms, TheSecondTaxCreditFormAndTheDebtsList) {
  set({{"AVN000", "0.5"}, {"AVN084", "1"}, {"AVN087", "0.5"}, {"AVN002", "7"}, {"AVN086", "-7"}});
  canton::gr::KalkD3On(form, inputs());
  expect({{"AVR000", "1"}, {"AVR002", ""}, {"AVA112", "Chur"}, {"AVA115", "Loestrasse 3, 7000 Chur"}});

  form = core::ValueStore().pages;
  set({{"AVN000", "100"}, {"AVN002", "200"}, {"AVN018", "5"}, {"AVN001", "1"}, {"AVN019", "2"}, {"BVN000", "7"},
       {"BVN003", "9"}, {"AVN020", "999"}});
  canton::gr::KalkSJOn(form, inputs());
  expect({{"AVR000", "305"}, {"AVR001", "3"}, {"BVR000", "7"}, {"BVR001", "9"}, {"AVA060", "Chur"},
          {"BVA063", "Loestrasse 3, 7000 Chur"}});
}

}  // namespace

namespace {

// Field f (from 1) of a layout string.
QString layoutField(const QString& layout, int f) { return layout.split(QChar(0xA6)).value(f - 1); }

TEST(GrScheduleLayouts, TheListSchedulesFillTheirPagesRowsAndTheirTotalsLine) {
  canton::gr::GrCantonLayer layer;
  const QString wj = layer.AufstellungFeldZiel(QStringLiteral("WJVWJAVN039 more"));
  // Cell (r, c) is field c + 7 (r - 1) + 3.
  const std::pair<int, const char*> cells[] = {{4, "A000"}, {10, "N002"}, {4 + 7 * 11 + 2, "N033"},
                                               {4 + 7 * 12, "A000_1"}, {4 + 7 * 47 + 6, "N107_1"},
                                               {4 + 7 * 48, ""}, {4 + 7 * 48 + 2, "N039"}, {4 + 7 * 48 + 6, "N041"}};
  EXPECT_TRUE(wj.startsWith(QStringLiteral("49¦7¦¦A000¦A002¦N000¦A003¦N001¦A004¦N002¦A005¦")));
  for (const auto& [field, code] : cells) EXPECT_EQ(layoutField(wj, field), QLatin1String(code)) << field;
  EXPECT_EQ(wj.count(QChar(0xA6)), 3 + 49 * 7);

  const QString d2 = layer.AufstellungFeldZiel(QStringLiteral("D2LD2AVN060"));
  EXPECT_TRUE(d2.startsWith(QStringLiteral("11¦15¦¦A000¦A001¦A002¦A003¦A004¦A005¦A006¦A007¦N001¦N002¦N003¦N004¦A008¦N005¦A009¦A010¦")));
  EXPECT_TRUE(d2.endsWith(QStringLiteral("¦A099¦¦¦¦¦¦¦¦¦N060¦N061¦N062¦N063¦¦N064¦¦")));
  const QString d3 = layer.AufstellungFeldZiel(QStringLiteral("D3LD3AVN084"));
  EXPECT_TRUE(d3.startsWith(QStringLiteral("29¦7¦¦A000¦A001¦A002¦N000¦N001¦A003¦N002¦A004¦")));
  EXPECT_TRUE(d3.endsWith(QStringLiteral("N083¦¦¦¦N084¦N085¦¦N086¦")));
}

}  // namespace
