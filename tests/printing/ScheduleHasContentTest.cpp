// Which schedules the form print dialog lists for supplementary sheets in the Graubünden
// build: by their line count against the form's rows, by a type that lists any line, by text
// in a column without a field, and by the schedule a linked one points to.
#include "core/Projekt.h"
#include "printing/ScheduleHasContent.h"
#include "schedules/ScheduleState.h"
#include "tests/printing/DruckMitFormFixture.h"

#include <QFile>

namespace printing_tests {
namespace {

class ScheduleHasContentTest : public DruckMitFormFixture {
 protected:
  void SetUp() override {
    DruckMitFormFixture::SetUp();
    core::gProjekt().setKanton(QStringLiteral("GR"));
  }

  schedules::Aufstellung& add(const QString& key, const QString& typ, const QString& data, const QString& content,
                              const QString& linkedTo = QString()) {
    schedules::Aufstellung& s = schedules::scheduleState().gAufstellungen.Add(key);
    s.Typ = typ;
    s.Data = data;
    s.Inhalt = content;
    s.LinkedTo = linkedTo;
    return s;
  }

  QString log() const {
    QFile file(dir() + QStringLiteral("FiskaroLog/GR2015J.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }
};

// n lines of two cells each; the first line's cells as given.
QString lines(int n, const QString& first = QStringLiteral("a\tb")) {
  QString content = QString::number(n) + QStringLiteral("¦¦") + first;
  for (int i = 1; i < n; ++i) content += QStringLiteral("¦¦a\tb");
  return content;
}

TEST_F(ScheduleHasContentTest, ListsByLineCountTypeAndUnplacedColumns) {
  // Four rows on the form, two columns: the first without a field, the second with one.
  const QString data = QStringLiteral("4¦2¦X¦¦N002¦");
  struct Case {
    const char* what;
    QString typ;
    QString data;
    QString content;
    const char* natJur;
    bool listed;
  };
  const Case cases[] = {
      {"more lines than the form's rows", QString(), data, lines(5), "J", true},
      {"reserved row: more than d - 1", QStringLiteral("W¦¦1¦"), QStringLiteral("5¦2¦"), lines(5), "J", true},
      {"reserved row without overflow", QStringLiteral("W¦¦1¦"), QStringLiteral("5¦2¦"), lines(4), "J", false},
      {"type listing any line", QStringLiteral("W¦¦¦¦¦¦¦¦¦1¦"), QStringLiteral("9¦2¦"), lines(1), "J", true},
      {"type listing any line, none there", QStringLiteral("W¦¦¦¦¦¦¦¦¦1¦"), QStringLiteral("9¦2¦"), QStringLiteral("0¦"), "J", false},
      {"property schedule, legal entity", QStringLiteral("L¦"), data, lines(6), "J", true},
      {"property schedule, other kind", QStringLiteral("L¦"), data, lines(6), "N", false},
      {"fewer lines than rows", QString(), data, lines(3), "J", false},
      {"full table, text without a field", QString(), data, lines(4), "J", true},
      {"full table, blank without a field", QString(), data, lines(4, QStringLiteral("  \tb")), "J", false},
      {"full table, every column placed", QString(), QStringLiteral("4¦2¦X¦A001¦N002¦"), lines(4), "J", false},
      {"descriptors that are no numbers", QStringLiteral("x¦y¦z¦"), QStringLiteral("vier¦zwei¦"), QStringLiteral("drei¦a"), "J", false},
      {"empty descriptors", QString(), QString(), QString(), "J", false},
      {"counts at the edge of the range", QStringLiteral("W¦¦1¦"), QStringLiteral("-2147483648¦2¦"), QStringLiteral("2147483647¦"), "J",
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::gProjekt().NatJur = QLatin1String(c.natJur);
    const schedules::Aufstellung& s = add(QStringLiteral("WJVWJAVN%1").arg(++n, 3, 10, QLatin1Char('0')), c.typ, c.data, c.content);
    EXPECT_EQ(printing::AufstellungHatInhalt(s), c.listed);
  }
}

TEST_F(ScheduleHasContentTest, ALinkedScheduleIsJudgedByItsLink) {
  const QString data = QStringLiteral("4¦2¦X¦¦N002¦");
  add(QStringLiteral("WJVWJAVN060"), QString(), data, lines(6));
  add(QStringLiteral("WJVWJAVN061"), QString(), data, lines(4));
  // Its own lines fit, the link's do not.
  EXPECT_TRUE(printing::AufstellungHatInhalt(add(QStringLiteral("WJVWJAVN070"), QString(), data, lines(1), QStringLiteral("WJVWJAVN060"))));
  // Its own lines overflow, the link's do not; a full linked table is not listed by its columns.
  EXPECT_FALSE(printing::AufstellungHatInhalt(add(QStringLiteral("WJVWJAVN071"), QString(), data, lines(9), QStringLiteral("WJVWJAVN061"))));
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(ScheduleHasContentTest, ALinkToAMissingScheduleIsJudgedByItselfAndLogged) {
  const QString data = QStringLiteral("4¦2¦X¦¦N002¦");
  EXPECT_TRUE(printing::AufstellungHatInhalt(add(QStringLiteral("WJVWJAVN080"), QString(), data, lines(6), QStringLiteral("XXXXXXVN999"))));
  EXPECT_TRUE(printing::AufstellungHatInhalt(add(QStringLiteral("WJVWJAVN081"), QString(), data, lines(4), QStringLiteral("XXXXXXVN998"))));
  EXPECT_FALSE(printing::AufstellungHatInhalt(add(QStringLiteral("WJVWJAVN082"), QString(), data, lines(2), QStringLiteral("XXXXXXVN997"))));
  const QStringList entries = log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(entries.size(), 3);
  EXPECT_TRUE(entries.front().contains(QStringLiteral("WJVWJAVN080"))) << entries.front().toStdString();
  EXPECT_TRUE(entries.front().contains(QStringLiteral("XXXXXXVN999")));
}

TEST_F(ScheduleHasContentTest, TheDialogListsTheGraubuendenSchedulesByThisRule) {
  const QString data = QStringLiteral("4¦2¦X¦¦N002¦");
  for (const char* key : {"SJVSJAVN090", "SJVSJAVN091", "SJVSJAVN092"}) {
    schedules::Aufstellung& s = add(QLatin1String(key), QString(), data, lines(2));
    s.Titel = QLatin1String(key);
    s.Zustand = QStringLiteral("E 02.03.2015");
  }
  schedules::scheduleState().gAufstellungen.Item(QStringLiteral("SJVSJAVN090"))->Inhalt = lines(6);
  // Linked to a schedule whose lines fit: not listed, though its own full table has text
  // in the column without a field.
  schedules::Aufstellung& linked = *schedules::scheduleState().gAufstellungen.Item(QStringLiteral("SJVSJAVN092"));
  linked.Inhalt = lines(4);
  linked.LinkedTo = QStringLiteral("SJVSJAVN091");
  printing::DruckMitFormModel model;
  model.AddScheduleRows();
  QStringList keys;
  for (const auto& row : model.schedules().rows()) keys << row.key;
  EXPECT_EQ(keys, QStringList{QStringLiteral("SJVSJAVN090")});
}

}  // namespace
}  // namespace printing_tests
