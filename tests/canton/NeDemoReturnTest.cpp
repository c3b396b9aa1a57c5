// The Neuchâtel demo on the demo folder: the company opens in French on its main return with the
// master data, the option icons and the hidden equity's record; the keyboard's Home and End keys
// go to the page's first and last field; the representative's fields open the master data; the
// association opens on its return with its record and its tax window at the Neuchâtel rate; the
// profit dialog of the canton column shows the demo's separate statement; a printed schedule is
// headed by the taxpayer number and the address in one line. Bad stored input: a page value string
// with too few fields and a text outside Windows-1252 lose nothing else. The carry-over of last
// year's return at the first start moves the loss table on by a year, also when last year has no
// supplementary information. The shared checks of the table of builds open every page and try
// the damaged files.
#include "tests/canton/CarryOverFixture.h"

#include "canton/common/frmBerechnungVerein.h"
#include "canton/ne/NeHelperDialogs.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LetterAddress.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Eingaben.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/SchedulePrint.h"
#include "schedules/SchedulePrinting.h"
#include "schedules/frmAufstellung.h"
#include "shell/MenuModel.h"
#include "shell/frmStammdatenJur.h"
#include "tests/support/TestFiles.h"
#include "transfer/frmDatenUebernahme.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr QChar kSep(0xFF);

QStringList items(const QString& record) {
  QStringList all = record.split(kSep);
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

class NeDemoReturn : public canton_tests::DemoBuildFixture {
 protected:
  NeDemoReturn() : DemoBuildFixture("NE") {}
  void start() { ASSERT_NO_FATAL_FAILURE(openDemoReturn()); }
  static QString current() {
    const forms::Eingaben* f = forms::currentField();
    return f ? forms::fieldCode(*f) : QString();
  }
  static void key(forms::Formular& page, Qt::Key k) {
    QTest::keyClick(page.editControl(), k);
    QApplication::processEvents();
  }
  static int iconOf(forms::Formular& page, const char* kind, int index) {
    const auto& options = page.content().colOptions;
    for (std::size_t i = 0; i < options.size(); ++i)
      if (options[i].FeldType == QLatin1String(kind) && options[i].FeldIndex == index) return static_cast<int>(i) + 1;
    return 0;
  }
  // The stored value string of a page of the open return.
  static QString storedPage(const char* letter, const char* group) {
    const auto rows = must(core::gProjDB()->select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                                   {QLatin1String(letter) + QString::number(demodata::kPouillerelReturn),
                                                    QLatin1String(group)}));
    return rows.rows.empty() ? QString() : core::fnEnDeCr(rows.rows.front().at(0));
  }
  // Opens the schedule of the key from its page and hands its window to `act` once it shows;
  // whether it showed.
  static bool withSchedule(const char* key, const std::function<void(schedules::frmAufstellung&)>& act) {
    bool shown = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &act, &shown] {
      auto* window = dynamic_cast<schedules::frmAufstellung*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      shown = true;
      QApplication::processEvents();
      act(*window);
      window->close();
    });
    poll->start(5);
    bool ohneNavigation = false;
    bool seiteBehalten = false;
    bool beiblatt = false;
    forms::pageSchedules().OpenSchedule(QLatin1String(key), ohneNavigation, seiteBehalten, beiblatt);
    return shown;
  }
  static void storePage(const char* letter, const char* group, const QString& value) {
    must(core::gProjDB()->execute(QStringLiteral("UPDATE FORMULARE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
                                  {core::fnEnDeCr(value), QLatin1String(letter) + QString::number(demodata::kPouillerelReturn),
                                   QLatin1String(group)}));
  }
};

TEST_F(NeDemoReturn, TheCompanyOpensInFrenchOnItsMainReturnWithItsMasterDataAndOptions) {
  ASSERT_NO_FATAL_FAILURE(start());
  const core::Projekt& p = core::gProjekt();
  EXPECT_EQ(p.Kanton(), "NE");
  EXPECT_EQ(p.Language, 1);
  EXPECT_TRUE(p.Kapital);
  EXPECT_FALSE(p.PDF417);
  EXPECT_TRUE(p.NoAssistent);
  EXPECT_TRUE(p.Zwischen_Jahr);
  EXPECT_FALSE(p.HasZwischTax);
  EXPECT_EQ(core::runState().gMainFormKey, "GHS GHA");
  forms::Formular& a = openPage("GHS GHA");
  EXPECT_EQ(field("A002").Text, "Horlogerie Pouillerel SA");
  EXPECT_EQ(field("A006").Text, "Fiduciaire du Littoral SA");
  EXPECT_EQ(field("A019").Text, "01.01.2014");
  for (const int index : {0, 6, 19}) EXPECT_GT(iconOf(a, "VA", index), 0) << index;
  EXPECT_EQ(iconOf(a, "VA", 1), 0);
  const core::ValueArrays& main = core::valueStore().mainForm;
  for (const auto& [page, index] : {std::pair{kA, 0}, std::pair{kA, 1}, std::pair{kB, 7}, std::pair{kB, 38}, std::pair{3, 8}})
    EXPECT_EQ(main.VD(page, index), "1") << page << " " << index;
  EXPECT_EQ(main.VD(kB, 6), "360");
  testing_support::saveScreenshot(*window_, QStringLiteral("ne-gha.png"));
  // The hidden equity's two amounts as its calculation gives them (excess debt 1,400,000 +
  // 240,000 − 1,462,500 allowed; 18,000 less the interest of 3.75 % on −177,500); the main
  // return's record with its empty first field; the supplementary information stores none.
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("CPA"))), (QStringList{"177500", "24656"}));
  EXPECT_EQ(core::Ueb_Read(kA, QStringLiteral("GHS")).split(QChar(0xFF)),
            (QStringList{"", "", "", "815000", "826656", "826656", "4477500", ""}));
  EXPECT_EQ(core::Ueb_Read(kA, QStringLiteral("ARS")), QString());
  // The canton column takes the separate statement, the federal one the profit of chiffre 6.
  EXPECT_EQ(main.VD(kB, 150), "0");
  EXPECT_EQ(main.VR(kB, 4), "815000");
  EXPECT_EQ(main.VR(kB, 8), "826656");
  // The securities statement's first sheet carries the totals of its continuation sheet beside
  // its own.
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("WJ1"))).join(QLatin1Char('|')).toStdString(), "50000|50000|1250|50000|50000|1250");
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("WJ0"))).join(QLatin1Char('|')).toStdString(), "315000|315000|4570|265000|265000|3320");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(NeDemoReturn, TheProfitDialogShowsTheSeparateStatementOfTheCantonColumn) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("GHS GHB");
  core::TaxForm& form = core::gTaxForm();
  form.page = QStringLiteral("B");
  form.SelVD = 2;
  canton::ne::DLGGJVR004_1 d;
  EXPECT_EQ(d.SSDBCombo2().currentText(), QStringLiteral("Relevé"));
  EXPECT_EQ(d.SE(0).text(), QStringLiteral("815000"));
  EXPECT_EQ(d.SETotal(0).text(), QStringLiteral("815000"));
  EXPECT_EQ(d.SSDBCombo3().currentText(), QStringLiteral("Bénéfice"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(NeDemoReturn, HomeAndEndGoToThePagesFirstAndLastField) {
  ASSERT_NO_FATAL_FAILURE(start());
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"GHS GHA", "A010", "A006", "A035"}, {"GHS GHD", "N003", "N000", "A010"}, {"CPA CPA", "N004", "N000", "N039"}};
  for (const auto& [sheet, from, first, last] : cases) {
    SCOPED_TRACE(sheet);
    forms::Formular& page = openPage(sheet);
    page.FeldClicken(QLatin1String(from));
    QApplication::processEvents();
    key(page, Qt::Key_Home);
    EXPECT_EQ(current(), QLatin1String(first));
    key(page, Qt::Key_End);
    EXPECT_EQ(current(), QLatin1String(last));
  }
}

// The representative's icon opens the master data; typing over the representative's name keeps
// what is typed and switches its link off, the master-data link stays on.
TEST_F(NeDemoReturn, TheRepresentativesFieldsOpenTheMasterData) {
  ASSERT_NO_FATAL_FAILURE(start());
  forms::Formular& a = openPage("GHS GHA");
  QString representative;
  const shell_tests::WhenShown<shell::frmStammdatenJur> closer([&](shell::frmStammdatenJur& window) {
    representative = window.field(QStringLiteral("VerName"))->text();
    window.close();
  });
  ASSERT_GT(iconOf(a, "VA", 6), 0);
  a.imgOptions_Click(iconOf(a, "VA", 6));
  QApplication::processEvents();
  EXPECT_EQ(closer.shown(), 1);
  EXPECT_EQ(representative, "Fiduciaire du Littoral SA");
  ASSERT_EQ(core::GHVD()(kA, 1), "1");
  typeOver(a, "A006", QStringLiteral("Fiduciaire Perrenoud SA"));
  EXPECT_EQ(core::GHVA()(kA, 6), "Fiduciaire Perrenoud SA");
  EXPECT_EQ(core::GHVD()(kA, 1), "0");
  EXPECT_EQ(core::GHVD()(kA, 0), "1");
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

TEST_F(NeDemoReturn, TheAssociationOpensOnItsReturnWithItsRecord) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kNeAssociationReturn, true));
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
  core::cantonLayer().MakeMenuFormulare();
  EXPECT_TRUE(core::gProjekt().Verein);
  EXPECT_FALSE(core::gProjekt().Kapital);
  EXPECT_EQ(core::runState().gMainFormKey, "VJS VJA");
  EXPECT_EQ(items(core::Ueb_Read(kA, QStringLiteral("VJS"))), (QStringList{"8500", "8500", "64000", "64000", "8500"}));
  openPage("VJS VJB");
  EXPECT_EQ(field("N000").Text, "38'000.00");
  openPage("VJS VJD");
  EXPECT_EQ(field("A016").Text, "Val-de-Pouillerel");
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Invisible);
  // The association window taxes the record's association profit at the Neuchâtel rate (6 % up
  // to 10,000) and the capital at 2.5 per mille.
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.VN[5]->text(), "8'500");
  EXPECT_EQ((QStringList{w.VR[0]->text(), w.VR[2]->text(), w.VR[10]->text()}), (QStringList{"510.00", "160.00", "1'701.25"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// A stored page cut short opens with the values it still holds and the others empty; saved again
// it is whole. A text outside Windows-1252 is stored and read back as typed.
TEST_F(NeDemoReturn, BadStoredInputLosesNothingElse) {
  ASSERT_EQ(startBuild(), std::nullopt);
  const QString whole = storedPage("B", "GHS");
  ASSERT_FALSE(whole.isEmpty());
  // The counts, the texts and the first eight numbers of page B.
  const QStringList fields = whole.split(kSep);
  ASSERT_GT(fields.size(), 40);
  storePage("B", "GHS", QStringList(fields.mid(0, 20)).join(kSep));
  ASSERT_TRUE(clients::KundeInit(demodata::kPouillerelReturn, true));
  forms::Formular& b = openPage("GHS GHB");
  EXPECT_EQ(field("N000").Text, "860'000.00");
  EXPECT_EQ(field("N013").Text.trimmed(), QString());
  EXPECT_EQ(core::GHVN()(kB, 13), QString());
  // The linked canton column follows the federal one that the page still holds.
  EXPECT_EQ(core::GHVN()(kB, 25), core::GHVN()(kB, 2));
  typeOver(b, "N023", QStringLiteral("1234"));
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), true, true, true, true);
  EXPECT_EQ(storedPage("B", "GHS").split(kSep).size(), fields.size());

  const QString outside = QString::fromUtf8("Łódź Zegarki 😀 ſ");
  openPage("GHS GHA");
  core::GHVA()(kA, 10) = outside;
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), true, true, true, true);
  openPage("GHS GHA");
  EXPECT_EQ(field("A010").Text, outside);
  EXPECT_EQ(field("A002").Text, "Horlogerie Pouillerel SA");
}

// The debts list printed to PDF: "N° contribuable: " with the register number, and the address in
// one line below it.
TEST_F(NeDemoReturn, ThePrintedScheduleCarriesTheTaxpayerNumberAndTheAddress) {
  ASSERT_NO_FATAL_FAILURE(start());
  openPage("DA2 D2A");
  auto previousPrinting = schedules::setSchedulePrinting(std::make_unique<printing::ReportSchedulePrinting>());
  printing::EnumeratePrinters();
  forms::printRun().gPdfRun = true;
  core::gProjekt().FD = true;
  QString printed;
  const bool shown = withSchedule("DA2D2AVN065", [&printed](schedules::frmAufstellung& window) {
    window.toolButton(1)->click();
    EXPECT_TRUE(printing::MergePdfParts());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printing::PdfJoinedFile(), QStringLiteral("-")});
    text.waitForFinished(-1);
    printed = QString::fromUtf8(text.readAllStandardOutput());
  });
  schedules::setSchedulePrinting(std::move(previousPrinting));
  printing::UnloadBerichtForm();
  forms::printRun().gPdfRun = false;
  core::gProjekt().FD = false;
  ASSERT_TRUE(shown);
  const QRegularExpression heading(QString::fromUtf8("N° contribuable: CH-645\\.3\\.069\\.069-9\n") +
                                   QRegularExpression::escape(core::AdrOneLine().left(40)));
  EXPECT_TRUE(heading.match(printed).hasMatch()) << printed.left(800).toStdString();
}

class NeCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  NeCarryOverFlow() : CarryOverFixture("NE") {}

  std::optional<core::ValueArrays> page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    if (found.rows.empty()) return std::nullopt;
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
};

TEST_F(NeCarryOverFlow, TheWindowOffersTheNeuchatelFormsAndTheLossTableMovesOnByAYear) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart([](transfer::frmDatenUebernahme& window) {
    window.resize(900, 600);
    testing_support::saveScreenshot(window, QStringLiteral("ne-takeover.png"));
  });
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, 299);
  for (const char* group : {"GHS", "ARS"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  const qint64 id = carried.id;
  const auto d = page(id, "GHS", "D");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->VN(0, 0), "-30000");
  EXPECT_EQ(d->VN(0, 5), "-5000");
  EXPECT_EQ(d->VN(0, 6), "140000");
  EXPECT_EQ(d->VN(0, 13), "-5000");
  EXPECT_EQ(d->VN(0, 14), "138000");
  EXPECT_EQ(d->VD(0, 6), "0");
  EXPECT_EQ(d->VA(0, 9), QString()) << "last year's place and date stay behind";
  EXPECT_EQ(d->VA(0, 10), "Boudry-les-Vignes");
  EXPECT_EQ(page(id, "GHS", "A")->VA(0, 7), "Rue du Port 8");
  EXPECT_EQ(page(id, "GHS", "A")->VN(0, 0), "250000");
  EXPECT_EQ(page(id, "GHS", "C")->VN(0, 0), "780000");
  EXPECT_EQ(page(id, "ARS", "A")->VA(0, 1), "Vins blancs et rouges du Littoral");
  EXPECT_EQ(page(id, "ARS", "D")->VA(0, 0), "Encavage propre");
  EXPECT_EQ(page(id, "ARS", "D")->VA(0, 43), QString());
}

// Last year's return without its supplementary information: the form is carried empty and the
// main return as ever.
TEST_F(NeCarryOverFlow, LastYearWithoutSupplementaryInformationCarriesItEmpty) {
  {
    auto last = must(platform::Database::open(dataFolder() + QStringLiteral("NE/NE14J.MDB")));
    must(last.execute(QStringLiteral("DELETE FROM FORMULARE WHERE DBField = 'ARS'")));
  }
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const auto a = page(carried.id, "ARS", "A");
  if (a) {
    EXPECT_EQ(a->VA(0, 1), QString());
  }
  EXPECT_EQ(page(carried.id, "GHS", "D")->VN(0, 6), "140000");
}

}  // namespace
