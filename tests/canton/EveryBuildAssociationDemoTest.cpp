// The demo association of every build that has one, as a user meets it on a fresh demo folder:
// its return computes its pages and its save stored the record; leaving the computed pages and
// saving them stores the same again; the tax computation command opens the associations'
// window on that record. Pictures of its pages and window behind the screenshots switch. One row
// of values per build.
#include "canton/common/frmBerechnungVerein.h"
#include "core/HandOver.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoBernReturn.h"
#include "tools/demodata/DemoJuraReturn.h"
#include "tools/demodata/DemoZugAssociation.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A value the check reads and what it must be. Names: "VN:P:I", "VR:P:I", "VA:P:I" (the open
// form's arrays at page P, index I), "field:Code" (the open page's field as shown),
// "record:Group:I" (item I of the group's stored record) and "Verein" (the project's flag).
struct Check {
  const char* what;
  const char* value;
};

// A page opened (nullptr: none), what it then holds, and its picture's file name.
struct Visit {
  const char* page;
  std::vector<Check> checks;
  const char* picture = nullptr;
};

// A computed page left from its first field and saved as the form's group.
struct Save {
  const char* key;
  const char* code;
  const char* group;
  const char* pages;
};

// The associations' window: "title", "Cmbo", "txtN", "VNN", "VRN", "LN" (Label1) and "Hinweis"
// (the hint beside the simple tax, empty while hidden).
struct WindowValue {
  const char* name;
  const char* value;
};

struct AssociationRow {
  const char* kanton;
  std::int32_t demo;
  std::vector<Visit> visits;
  std::vector<Save> saves;
  const char* windowFrom;  // the page the window's command runs on
  std::vector<WindowValue> window;
  const char* windowPicture;
};

const AssociationRow kRows[] = {
    // The sheet's depreciation of 6'000 against 4'000 allowed adds 2'000 to the income of 36'000
    // and, as hidden reserve, to the capital of 60'000 and the net assets of 150'000 − 30'000.
    {"BE",
     demodata::kBeAssociationReturn,
     {{nullptr, {{"Verein", "1"}, {"record:E00:0", "2000"}, {"record:E00:1", "2000"}}},
      {"VJS VJB", {{"VN:1:0", "36000"}, {"VN:1:1", "2000"}, {"VN:1:15", "38000"}, {"VR:1:0", "38000"}, {"VR:1:1", "38000"}}},
      {"VJS VJC",
       {{"VN:2:2", "120000"},
        {"VN:2:3", "2000"},
        {"VN:2:11", "182000"},
        {"VR:2:0", "182000"},
        {"VR:2:1", "182000"},
        {"VR:2:5", "120000"},
        {"field:N011", "182'000.00"},
        // The profit's share, the rate-determining profit, the capital's share, the capital and
        // the profit again.
        {"record:VJS:0", "38000"},
        {"record:VJS:1", ""},
        {"record:VJS:2", "182000"},
        {"record:VJS:3", "182000"},
        {"record:VJS:4", "38000"}},
       "BE-VJC-Verein"}},
     {{"E00 E0A", "E0", "E00", "A"}, {"VJS VJB", "VJ", "VJS", "ABCD"}, {"VJS VJC", "VJ", "VJS", "ABCD"}},
     "VJS VJA",
     // The profit of 38'000 and the capital of 182'000 in Aarmatt. Bern takes the larger of the
     // profit and the capital tax as the simple tax, so the capital tax shown stays out of the
     // totals, and the hint beside the simple tax says so.
     {{"Cmbo", "Aarmatt"},
      {"VN0", "38'000"},
      {"VN1", "38'000"},
      {"VN2", "182'000"},
      {"VR0", "760.00"},
      {"VR2", "54.60"},  // the capital tax
      {"VR4", "760.00"},  // the simple tax is the profit tax, the larger
      {"Hinweis", "höhere von Gewinn- und Kapitalsteuer"}},
     "BE-Steuerberechnung-Verein"},
    // Income of 60'000 less expenses of 36'500 is 23'500 in both columns; last year's loss of
    // 4'000, of which 1'500 was offset, leaves 2'500 open, which both columns deduct, the first
    // also the allowance of 15'000. Assets of 205'000 less debts of 40'000 and the allowance of
    // 50'000 leave a capital of 115'000.
    {"JU",
     demodata::kJuAssociationReturn,
     {{nullptr, {{"Verein", "1"}, {"record:GAS:0", "6000"}, {"record:GAS:1", "21000"}, {"record:GAS:2", "115000"}}},
      {"GAS GAD", {{"VN:3:1", "-4000"}, {"VN:3:3", "1500"}, {"VN:3:14", "1500"}, {"VR:3:0", "-4000"}, {"VR:3:2", "-2500"}}},
      {"GAS GAB",
       {{"VN:1:1", "48000"},   {"VN:1:3", "12000"},  {"VN:1:15", "30000"}, {"VN:1:17", "6500"},  {"VR:1:0", "60000"},
        {"VR:1:1", "60000"},   {"VR:1:2", "36500"},  {"VR:1:3", "36500"},  {"VR:1:6", "23500"},  {"VR:1:7", "23500"},
        {"VR:1:8", "6000"},    {"VR:1:9", "21000"},  {"VN:1:46", "2500"},  {"VN:1:47", "2500"},  {"VN:1:48", "6000"},
        {"VN:1:49", "21000"},  {"field:N048", "6'000.00"}},
       "ju-association-GAB"},
      {"GAS GAC", {{"VR:2:0", "205000"}, {"VR:2:1", "40000"}, {"VR:2:2", "165000"}, {"VR:2:3", "115000"}}},
      // The representative's line from the master data, without the e-mail address.
      {"GAS GAA",
       {{"VA:0:17", "Fiduciaire Sorne SA Rue de la Gare 4 2802 Sorne-Dessous 032 555 40 40"},
        {"VA:0:19", "Fanfare de Sorne-Dessous"}}}},
     {{"GAS GAB", "GA", "GAS", "ABCD"}, {"GAS GAC", "GA", "GAS", "ABCD"}, {"GAS GAD", "GA", "GAS", "ABCD"}},
     "GAS GAA",
     // The two profits (the second cut down to the hundred) and the capital, in the
     // association's municipality.
     {{"Cmbo", "Sorne-Dessous"}, {"VN0", "6'000"}, {"VN1", "21'000"}, {"VN2", "115'000"}},
     "ju-association-window"},
    // Income of 55'250 in the canton's column; the federal column follows it but for its own
    // third row of 3'000. Both less the sub-block's surplus of 20'500 − 14'000 and the loss of
    // −12'000 + 4'000 carried forward, the canton's also less its deduction of 1'850; the capital
    // of 164'200 less 80'000 and 20'000.
    {"ZG",
     demodata::kZgAssociationReturn,
     {{"VJS VJB",
       {{"Verein", "1"},      {"VN:1:0", "38400"},  {"VN:1:2", "12650"},  {"VN:1:4", "3000"},   {"VR:1:0", "54050"},
        {"VR:1:1", "55250"},  {"VN:1:28", "20500"}, {"VN:1:29", "20500"}, {"VN:1:38", "6500"},  {"VN:1:39", "6500"},
        {"VN:1:40", "6500"},  {"VN:1:41", "6500"},  {"VR:1:4", "47550"},  {"VR:1:5", "48750"},  {"VN:1:42", "8000"},
        {"VN:1:43", "8000"},  {"VR:1:6", "39550"},  {"VR:1:7", "40750"},  {"VR:1:8", "39550"},  {"VR:1:9", "38900"},
        {"field:R009", "38'900.00"}, {"VR:2:1", "164200"}, {"VR:2:3", "64200"}, {"VR:2:4", "-8000"}, {"VR:2:5", "-8000"},
        // The case officer of the sample table gets his phone number on page A.
        {"VA:0:11", "041 555 71 09"},
        // Canton's profit, federal profit, canton's capital and the case officer.
        {"record:VJS:0", "38900"},
        {"record:VJS:1", "39550"},
        {"record:VJS:2", "64200"},
        {"record:VJS:3", "Hegglin Regula"}},
       "ZG-VJB-Verein"}},
     {},
     "VJS VJA",
     // Seehalden: canton 82 %, municipality 58 %, churches 2 % + 9.5 %. Profit 4 % of 38'900 =
     // 1'556.00, capital 0.5 per mille of 64'200 = 32.10 for the whole year: a simple tax of
     // 1'588.10, times 0.82 = 1'302.242, 0.58 = 921.098 and 0.115 = 182.6315, each to 0.05. The
     // federal 4.25 % of 39'500, the federal profit in whole hundreds.
     {{"title", "Steuerberechnung für Vereine und Stiftungen"},
      {"Cmbo", "Seehalden"},
      {"txt0", "360"},
      {"VN0", "38'900"},
      {"VN1", "39'500"},
      {"VN2", "64'200"},
      {"VR0", "1'556.00"},
      {"VR2", "32.10"},
      {"VR4", "1'588.10"},
      {"VR5", "1'302.25"},
      {"VR6", "921.10"},
      {"VR7", "182.65"},
      {"VR8", "2'406.00"},
      {"VR1", "1'678.75"},
      {"VR9", "1'678.75"},
      {"VR10", "4'084.75"},
      {"L9", "Staatssteuer (82.0%)"},
      {"L10", "Gemeindesteuer, Seehalden (58.0%)"},
      {"L11", "Kirchensteuer (11.5%)"}},
     "ZG-Steuerberechnung-Verein"},
};

void PrintTo(const AssociationRow& row, std::ostream* out) { *out << row.kanton; }
std::string rowName(const testing::TestParamInfo<AssociationRow>& info) { return info.param.kanton; }

class AssociationDemo : public canton_tests::DemoBuildFixture, public testing::WithParamInterface<AssociationRow> {
 protected:
  AssociationDemo() : DemoBuildFixture(GetParam().kanton) {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(reopen());
  }
  void reopen() {
    if (window_) {
      window_->Unload();
      window_.reset();
    }
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(GetParam().demo, true));
  }
  static void picture(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty() || name == nullptr) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }
  static QString record(const QString& group) { return core::Ueb_Read(0, group); }
  QString read(const QString& what) const {
    const QStringList at = what.split(QLatin1Char(':'));
    const core::ValueArrays& pages = core::valueStore().pages;
    if (at[0] == QLatin1String("Verein")) return QString::number(core::gProjekt().Verein);
    if (at[0] == QLatin1String("field")) return field(at.value(1).toLatin1().constData()).Text;
    if (at[0] == QLatin1String("record")) return record(at.value(1)).split(QChar(0xFF)).value(at.value(2).toInt());
    const int page = at.value(1).toInt();
    const int index = at.value(2).toInt();
    if (at[0] == QLatin1String("VN")) return pages.VN(page, index);
    if (at[0] == QLatin1String("VR")) return pages.VR(page, index);
    if (at[0] == QLatin1String("VA")) return pages.VA(page, index);
    return QStringLiteral("<no such value>");
  }
  static QString read(const canton::frmBerechnungVerein& w, const QString& name) {
    if (name == QLatin1String("title")) return w.windowTitle();
    if (name == QLatin1String("Cmbo")) return w.Cmbo->currentText();
    if (name == QLatin1String("Hinweis")) return w.HinweisEinfacheSteuer->isVisibleTo(&w) ? w.HinweisEinfacheSteuer->text() : QString();
    const auto n = static_cast<std::size_t>(name.mid(name.startsWith(QLatin1String("txt")) ? 3 : name.startsWith(QLatin1Char('L')) ? 1 : 2).toInt());
    if (name.startsWith(QLatin1String("txt"))) return w.txt.at(n)->text();
    if (name.startsWith(QLatin1String("VN"))) return w.VN.at(n)->text();
    if (name.startsWith(QLatin1String("VR"))) return w.VR.at(n)->text();
    if (name.startsWith(QLatin1Char('L'))) return w.Label1.at(n)->text();
    return QStringLiteral("<no such control>");
  }
};

TEST_P(AssociationDemo, TheReturnComputesItsPagesAndItsSaveStoredTheRecord) {
  for (const Visit& visit : GetParam().visits) {
    SCOPED_TRACE(visit.page ? visit.page : "as opened");
    if (visit.page) openPage(visit.page);
    for (const Check& check : visit.checks)
      EXPECT_EQ(read(QLatin1String(check.what)).toStdString(), std::string(check.value)) << check.what;
    if (visit.page) picture(*window_, visit.picture);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Leaving a field and saving stores again what the demo stored.
TEST_P(AssociationDemo, LeavingAndSavingTheComputedPagesKeepsTheirRecords) {
  if (GetParam().saves.empty()) GTEST_SKIP() << "no computed page of the build's demo association left and saved";
  for (const Save& save : GetParam().saves) {
    SCOPED_TRACE(save.key);
    const QString before = record(QLatin1String(save.group));
    forms::Formular& page = openPage(save.key);
    page.FeldClicken(QStringLiteral("N000"));
    QApplication::processEvents();
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
    core::Speichern(false, QLatin1String(save.code), QLatin1String(save.group), QLatin1String(save.pages), false, true, true, true);
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(record(QLatin1String(save.group)), before);
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// The associations' window starts from the record.
TEST_P(AssociationDemo, TheAssociationWindowShowsTheRecord) {
  canton::installToolTargets();
  shell::RunFormMenus(QLatin1String(GetParam().windowFrom));
  QApplication::processEvents();
  std::vector<std::string> shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d)) {
      QApplication::processEvents();
      for (const WindowValue& v : GetParam().window) shown.push_back(read(*w, QLatin1String(v.name)).toStdString());
      picture(*w, GetParam().windowPicture);
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  ASSERT_EQ(shown.size(), GetParam().window.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::string(GetParam().window[i].value)) << GetParam().window[i].name;
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, AssociationDemo, testing::ValuesIn(kRows), rowName);

}  // namespace
