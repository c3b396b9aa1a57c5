#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/PageStates.h"
#include "printing/PrintList.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/printing/PrintRunFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

using testing_support::must;

class PrintListTest : public PrintRunFixture {
 protected:
  std::int32_t build(bool dataOnly) { return printing::BuildPrintList(dataOnly); }
  QStringList keys() const {
    QStringList result;
    const core::TaxForms& list = core::gPrintForms();
    for (int i = 1; i <= list.Count(); ++i) result << list.Item(i).key;
    return result;
  }
  const core::TaxForm& row(const QString& key) { return *core::gPrintForms().Item(key); }
  void form(const QString& group, const QString& code, const QString& pages) {
    for (qsizetype i = 0; i < pages.size(); ++i)
      if (pages[i] != QLatin1Char('-')) addPage(group + QLatin1Char(' ') + code + pages[i], pages);
  }
};

TEST_F(PrintListTest, AFormIsListedOnceWithTheFirstStateOfItsPages) {
  form(QStringLiteral("EBL"), QStringLiteral("EB"), QStringLiteral("AB--"));
  form(QStringLiteral("ACS"), QStringLiteral("AC"), QStringLiteral("A-C-"));
  form(QStringLiteral("NOS"), QStringLiteral("NO"), QStringLiteral("A---"));
  putState(QStringLiteral("B1234"), QStringLiteral("EBL"), QStringLiteral("E 02.03.2015"));
  // A state on page C of "A-C-" is not looked at: two pages are A and B.
  putState(QStringLiteral("C1234"), QStringLiteral("ACS"), QStringLiteral("E 02.03.2015"));
  EXPECT_EQ(build(false), 1);
  EXPECT_EQ(keys(), QStringList{QStringLiteral("EBL EBA")});
  EXPECT_EQ(row(QStringLiteral("EBL EBA")).Zustand, QStringLiteral("E 02.03.2015"));
  EXPECT_EQ(row(QStringLiteral("EBL EBA")).Pages, QStringLiteral("AB--"));
  EXPECT_EQ(row(QStringLiteral("EBL EBA")).Caption, QStringLiteral("Formular EB"));
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("EBL EBB"))->Zustand, QStringLiteral("E 02.03.2015"));
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("EBL EBA"))->Zustand.isEmpty());
  // The withholding-tax-only return counts one row more.
  core::gProjekt().NurVerrechnungssteuer = true;
  EXPECT_EQ(build(false), 2);
}

TEST_F(PrintListTest, GenevaListsTheBarcodePageLeavesOutTheMainReturnAndSkipsItsOwnGroups) {
  form(QStringLiteral("BCA"), QStringLiteral("BC"), QStringLiteral("A---"));
  for (const char* code : {"H1", "H2", "H3", "H4", "H5"}) form(QStringLiteral("HXS"), QLatin1String(code), QStringLiteral("A---"));
  form(QStringLiteral("UDM"), QStringLiteral("UD"), QStringLiteral("A---"));
  form(QStringLiteral("QCA"), QStringLiteral("QC"), QStringLiteral("A---"));
  for (const char* group : {"HXS", "UDM", "QCA"}) putState(QStringLiteral("A1234"), QLatin1String(group), QStringLiteral("E 02.03.2015"));
  EXPECT_EQ(build(false), 2);
  // The five H forms share one group: only the first is taken, and Geneva gives it no row.
  EXPECT_EQ(keys(), (QStringList{QStringLiteral("BCA BCA"), QStringLiteral("QCA QCA")}));
  EXPECT_TRUE(printing::gHasBarcodePage());
  EXPECT_TRUE(row(QStringLiteral("BCA BCA")).Zustand.isEmpty());
  // Not in the original-forms dialogs, nor for a collective return; Neuchâtel skips QCA.
  EXPECT_EQ(build(true), 1);
  EXPECT_EQ(keys(), QStringList{QStringLiteral("QCA QCA")});
  EXPECT_FALSE(printing::gHasBarcodePage());
  core::gProjekt().Kollektiv = true;
  core::gProjekt().setKanton(QStringLiteral("NE"));
  EXPECT_EQ(build(false), 1);
  EXPECT_EQ(keys(), QStringList{QStringLiteral("HXS H1A")});
}

TEST_F(PrintListTest, TheHandOverListRepeatsIasOncePerTitle) {
  form(QStringLiteral("IAS"), QStringLiteral("IA"), QStringLiteral("A---"));
  putState(QStringLiteral("A1234"), QStringLiteral("IAS"), QStringLiteral("E 02.03.2015"));
  const QChar sep(0xFF);
  const struct {
    const char* list;
    int rows;
  } cases[] = {{"3¦Titel 1¦Titel 2¦Titel 3", 3}, {"5¦Titel 1¦Titel 2", 2}, {"drei¦Titel 1¦Titel 2¦Titel 3", 3}, {"0¦Titel 1", 0}};
  for (const auto& c : cases) {
    core::gUebergabeForms() = core::TaxForms();
    core::gUebergabeForms().Add(core::uebergabeKey(QStringLiteral("IAS"), QStringLiteral("A"))).Uebergabe =
        QStringLiteral("x") + sep + QString::fromUtf8(c.list) + sep;
    EXPECT_EQ(build(false), c.rows) << c.list;
    ASSERT_EQ(keys().size(), c.rows) << c.list;
    for (int j = 1; j <= c.rows; ++j) {
      const core::TaxForm& ias = row(QStringLiteral("IA%1 IAA").arg(j));
      EXPECT_EQ(ias.Caption2, QStringLiteral("Titel %1").arg(j));
      EXPECT_EQ(ias.DBField, QStringLiteral("IAS"));
      EXPECT_EQ(ias.Zustand, QStringLiteral("E 02.03.2015"));
    }
  }
}

TEST_F(PrintListTest, DataOnlyRowsTakeTheOriginalFormsPages) {
  form(QStringLiteral("TRL"), QStringLiteral("TR"), QStringLiteral("ABCD"));
  form(QStringLiteral("D2S"), QStringLiteral("D2"), QStringLiteral("AB--"));
  form(QStringLiteral("WHV"), QStringLiteral("WH"), QStringLiteral("A---"));
  for (const char* group : {"TRL", "D2S", "WHV"}) putState(QStringLiteral("A1234"), QLatin1String(group), QStringLiteral("G 02.03.2015"));
  canton->withoutOriginal = {QStringLiteral("WHA")};
  EXPECT_EQ(build(true), 2);
  EXPECT_EQ(row(QStringLiteral("TRL TRA")).Pages, QStringLiteral("AB--"));
  EXPECT_EQ(row(QStringLiteral("D2S D2A")).Pages, QStringLiteral("AB--"));
  EXPECT_EQ(build(false), 3);
  EXPECT_EQ(row(QStringLiteral("TRL TRA")).Pages, QStringLiteral("ABCD"));
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  EXPECT_EQ(build(true), 2);
  EXPECT_EQ(row(QStringLiteral("D2S D2A")).Pages, QStringLiteral("ABCD"));
  EXPECT_EQ(row(QStringLiteral("TRL TRA")).Pages, QStringLiteral("ABCD"));
}

TEST_F(PrintListTest, AStateThatDoesNotUnscrambleCountsAsTheTextItGives) {
  form(QStringLiteral("EBL"), QStringLiteral("EB"), QStringLiteral("A---"));
  form(QStringLiteral("FBL"), QStringLiteral("FB"), QStringLiteral("A---"));
  must(db().execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, Wert) VALUES ('A1234', 'EBL', ?), ('A1234', 'FBL', ?)"),
                    {core::fnEnDeCr(QStringLiteral("Müll")), core::fnEnDeCr(QStringLiteral("   "))}));
  reopen();
  EXPECT_EQ(build(false), 1);
  EXPECT_EQ(row(QStringLiteral("EBL EBA")).Zustand, QStringLiteral("Müll"));
}

TEST_F(PrintListTest, GrisonsListsOneRowPerSecuritiesSupplement) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  form(QStringLiteral("WMA"), QStringLiteral("WM"), QStringLiteral("A---"));
  putState(QStringLiteral("A1234"), QStringLiteral("WMA"), QStringLiteral("E 02.03.2015"));
  putState(QStringLiteral("A1234"), QStringLiteral("W02"), QStringLiteral("G 03.03.2015"));
  const struct {
    const char* count;
    int sheets;
  } cases[] = {{"121", 3}, {"85", 2}, {"84", 1}, {"49", 1}, {"48", 0}, {"0", 0}, {"viele", 0}};
  for (const auto& c : cases) {
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    must(db().execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, Wert) VALUES (1234, 'WJVWJAVN039', ?)"),
                      {core::fnEnDeCr(QLatin1String(c.count) + QStringLiteral("\tAktie\t100"))}));
    reopen();
    EXPECT_EQ(build(false), c.sheets) << c.count;
    EXPECT_EQ(keys().size(), c.sheets);
  }
  build(false);
  build(false);
  must(db().execute(QStringLiteral("UPDATE AUFSTELLUNG SET Wert = ?"), {core::fnEnDeCr(QStringLiteral("121"))}));
  reopen();
  ASSERT_EQ(build(false), 3);
  EXPECT_EQ(keys(), (QStringList{QStringLiteral("W01 WMA"), QStringLiteral("W02 WMA"), QStringLiteral("W03 WMA")}));
  EXPECT_EQ(row(QStringLiteral("W01 WMA")).Caption, QStringLiteral("1. Beiblatt zum Wertschriftenverzeichnis"));
  EXPECT_EQ(row(QStringLiteral("W01 WMA")).Zustand, QStringLiteral("E 02.03.2015"));
  EXPECT_EQ(row(QStringLiteral("W02 WMA")).Zustand, QStringLiteral("G 03.03.2015"));
  EXPECT_EQ(row(QStringLiteral("W03 WMA")).Zustand, QStringLiteral("G 03.03.2015"));
  EXPECT_EQ(row(QStringLiteral("W03 WMA")).DBField, QStringLiteral("W03"));
  // Not onto original forms, and in no other canton.
  EXPECT_EQ(build(true), 0);
  core::gProjekt().setKanton(QStringLiteral("GE"));
  EXPECT_EQ(build(false), 1);
}

TEST(PrintFormKey, TheCantonsGroupsLoseTheirDetailsOnlyInARunWithoutDetails) {
  core::Projekt& p = core::gProjekt();
  const struct {
    const char* kanton;
    const char* key;
    const char* printed;
  } cases[] = {{"GE", "WHV WHA", "WH0 WHA"}, {"GE", "WQV WQA", "WQ0 WQA"}, {"GE", "D1L D1A", "D1L D1A"}, {"BS", "D10 D1A", "D1V D1A"},
               {"BS", "WHV WHA", "WH0 WHA"}, {"VS", "D1L D1A", "D1V D1A"}, {"VD", "PQL PQA", "PQ0 PQA"}, {"FL", "WHV WHA", "WHV WHA"}};
  for (const auto& c : cases) {
    p.setKanton(QLatin1String(c.kanton));
    for (const auto& [kv, fd] : {std::pair{1, true}, std::pair{0, true}, std::pair{1, false}}) {
      p.DruckKV = static_cast<std::int16_t>(kv);
      p.FD = fd;
      const char* expected = kv && fd ? c.printed : c.key;
      EXPECT_EQ(printing::PrintFormKey(QLatin1String(c.key)), QLatin1String(expected)) << c.kanton << ' ' << c.key << kv << fd;
    }
  }
  core::resetProjekt();
}

TEST(IsPageOutsideNumbering, GenevasListOfGroups) {
  core::Projekt& p = core::gProjekt();
  const QStringList outside = {QStringLiteral("EDA"), QStringLiteral("CAA"), QStringLiteral("TTL"), QStringLiteral("IBS"), QStringLiteral("IR1"),
                               QStringLiteral("IR2"), QStringLiteral("IR3"), QStringLiteral("IFS"), QStringLiteral("BBA"), QStringLiteral("DA2"),
                               QStringLiteral("D3L"), QStringLiteral("V01"), QStringLiteral("V09"), QStringLiteral("RVA"), QStringLiteral("ZIA"),
                               QStringLiteral("VSA"), QStringLiteral("PGA"), QStringLiteral("G2A"), QStringLiteral("EPA"), QStringLiteral("M8A"),
                               QStringLiteral("M01"), QStringLiteral("M09"), QStringLiteral("VTA"), QStringLiteral("Y01"), QStringLiteral("Y09"),
                               QStringLiteral("L00"), QStringLiteral("L13"), QStringLiteral("L25")};
  const QStringList inside = {QStringLiteral("GHS"), QStringLiteral("V00"), QStringLiteral("V10"), QStringLiteral("M10"), QStringLiteral("L26"),
                              QStringLiteral("Y00"), QStringLiteral("WHV"), QStringLiteral("")};
  for (const char* kanton : {"GE", "ZH"}) {
    p.setKanton(QLatin1String(kanton));
    const bool geneva = p.Kanton() == QLatin1String("GE");
    for (const QString& group : outside) EXPECT_EQ(printing::IsPageOutsideNumbering(group), geneva) << kanton << ' ' << group.toStdString();
    for (const QString& group : inside) EXPECT_FALSE(printing::IsPageOutsideNumbering(group)) << kanton << ' ' << group.toStdString();
  }
  core::resetProjekt();
}

class WriteFormStateTest : public PrintRunFixture {};

TEST_F(WriteFormStateTest, OneRowPerPageAddedThenEditedThroughTheCaches) {
  ASSERT_TRUE(printing::WriteFormState(QStringLiteral("GHS"), QStringLiteral("A"), QStringLiteral("G 31.03.2015")));
  const auto rows = must(db().select(QStringLiteral("SELECT Kunde_Nr, DBField, Wert FROM ZUSTAND")));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].at(0).toString(), QStringLiteral("A1234"));
  EXPECT_EQ(rows.rows[0].at(1).toString(), QStringLiteral("GHS"));
  EXPECT_NE(rows.rows[0].at(2).toString(), QStringLiteral("G 31.03.2015"));
  EXPECT_EQ(core::fnEnDeCr(rows.rows[0].at(2)), QStringLiteral("G 31.03.2015"));
  ASSERT_TRUE(printing::WriteFormState(QStringLiteral("GHS"), QStringLiteral(" A "), QStringLiteral("G 01.04.2015")));
  EXPECT_EQ(must(db().select(QStringLiteral("SELECT COUNT(*) FROM ZUSTAND"))).rows[0].at(0).toInt(), 1);
  EXPECT_EQ(storedState(QStringLiteral("A1234"), QStringLiteral("GHS")), QStringLiteral("G 01.04.2015"));
  // The open return's cache agrees with the file.
  EXPECT_EQ(printing::ReadFormState(QStringLiteral("GHS"), QStringLiteral("A")), QStringLiteral("G 01.04.2015"));
  EXPECT_EQ(printing::otherStateDatabase(), nullptr);
}

TEST_F(WriteFormStateTest, AFailureIsLoggedShownOnceARunAndWritesNothing) {
  must(db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ZUSTAND BEGIN SELECT RAISE(ABORT, 'read-only'); END")));
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(printing::WriteFormState(QStringLiteral("GHS"), QStringLiteral("A"), QStringLiteral("G 31.03.2015")));
  EXPECT_FALSE(printing::WriteFormState(QStringLiteral("GHS"), QStringLiteral("B"), QStringLiteral("G 31.03.2015")));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Lumen SA"))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("GHS")));
  EXPECT_EQ(must(db().select(QStringLiteral("SELECT COUNT(*) FROM ZUSTAND"))).rows[0].at(0).toInt(), 0);
  EXPECT_TRUE(printing::ReadFormState(QStringLiteral("GHS"), QStringLiteral("A")).isEmpty());
  QFile log(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(log.readAll()).count(QStringLiteral("WriteFormState")), 2);
  // The next run reports again.
  forms::resetPrintRun();
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(printing::WriteFormState(QStringLiteral("GHS"), QStringLiteral("A"), QStringLiteral("G 31.03.2015")));
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
}

}  // namespace
}  // namespace printing_tests
