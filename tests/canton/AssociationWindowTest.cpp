/*
 * Loads the associations' tax computation window for one canton, language or business year after
 * another and compares its widgets with the expected state. The window takes its input from global
 * project and master data, so a test sets those first, then creates a new window and calls
 * Form_Load. The results are read from the window's public widgets and from calls(), the ordered
 * record of the steps it ran. The fixture puts the shared project settings back after each test.
 */
#include "canton/common/frmBerechnungVerein.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>

// GoogleTest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace, beside the global QString. Failed comparisons then print readable text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class AssociationWindow : public testing_support::CoreFixture {
 protected:
  // The base runs first because the later lines work in dir(). The file name is appended without a
  // separator, so dir() has to end with one.
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
  }
  // gProjekt() outlives the test, and an ASSERT can leave a loop early. Resetting here rather than
  // at the end of a test body covers that case too.
  void TearDown() override {
    core::gProjekt().setKanton(QStringLiteral("GE"));
    core::gProjekt().Korporation = false;
    core::gProjekt().Sprachwahl = 0;
    CoreFixture::TearDown();
  }
  // Dates are given as text in the form dd.mm.yyyy.
  void businessYear(const char* begin, const char* end) {
    core::gFelder().Add(QStringLiteral("BeginnGJahr"), QString::fromUtf8(begin));
    core::gFelder().Add(QStringLiteral("EndeGJahr"), QString::fromUtf8(end));
  }
  void shoot(QWidget& w, const QString& name) { testing_support::saveScreenshot(w, name); }
};

}  // namespace

TEST_F(AssociationWindow, TheDaysOfTheTaxPeriodByTheCantonsBasis) {
  // The half year in BS separates the two ways of counting: six months of 30 days give 180, while
  // the calendar from 1 January to 30 June 2014 has 181. JU counts calendar days, so its full year
  // gives 365 and not 360.
  struct Case {
    const char* canton;
    const char* begin;  // nullptr: no business year in the master data
    const char* end;
    const char* days;
  } cases[] = {{"JU", nullptr, nullptr, "365"},
               {"ZH", nullptr, nullptr, "360"},
               {"BS", "01.01.2014", "30.06.2014", "180"},
               {"JU", "01.01.2014", "31.12.2014", "365"}};
  for (const Case& t : cases) {
    // Drops the dates of the previous case, so that a case without a business year gives the same
    // result wherever it stands in the table.
    core::resetFelder();
    if (t.begin) businessYear(t.begin, t.end);
    core::gProjekt().setKanton(QString::fromUtf8(t.canton));
    canton::frmBerechnungVerein w;
    w.Form_Load();
    EXPECT_EQ(w.txt[0]->text(), QString::fromUtf8(t.days)) << t.canton << ' ' << (t.begin ? t.begin : "-");
    EXPECT_EQ(w.VN[0]->maxLength(), 14);
  }
}

TEST_F(AssociationWindow, TheCaptionOfPublicBodiesStaysGermanInEveryLanguage) {
  for (const std::int16_t language : {0, 1, 2}) {
    core::gProjekt().Sprachwahl = language;
    // The button text marks its access key with '&', which the window title does not carry. The
    // text is fetched inside the loop because it depends on the language just set.
    const QString computation = core::GetSprachText(QStringLiteral("btnSteuerberechnung")).remove(QLatin1Char('&'));
    core::gProjekt().Korporation = true;
    canton::frmBerechnungVerein body;
    body.Form_Load();
    EXPECT_EQ(body.windowTitle(),
              computation + QStringLiteral(" für öffentlich-rechtliche und kirchliche Körperschaften und Anstalten"))
        << language;
    // Only the flag changes between the two windows, so both titles are compared in the same
    // language. Here the second part is translated as well.
    core::gProjekt().Korporation = false;
    canton::frmBerechnungVerein association;
    association.Form_Load();
    EXPECT_EQ(association.windowTitle(),
              computation + QLatin1Char(' ') + core::GetSprachText(QStringLiteral("für Vereine und Stiftungen")))
        << language;
  }
}

TEST_F(AssociationWindow, EachCantonsListLoaderAndControls) {
  // SO shares the loader and hidden columns of GL but keeps the church row. GE and FL show the
  // list although no loader runs, and GR runs a loader while its list stays hidden, so neither
  // column can be derived from the other.
  struct Case {
    const char* canton;
    const char* loader;  // "": none
    bool list;           // the municipality list shown
    bool churchShown;
    std::vector<int> hiddenColumns;
  } cases[] = {
      {"BE", "GemeindenLadenVereinBE", true, true, {}},
      {"SO", "GemeindenLadenVereinGL", true, true, {2, 3}},
      {"GL", "GemeindenLadenVereinGL", true, false, {2, 3}},
      {"TG", "GemeindenLadenVereinTG", true, false, {3, 4}},
      {"ZG", "GemeindenLadenVereinZG", true, true, {4}},
      {"NE", "", false, false, {1, 3}},
      {"GR", "Ertrag_LESEN", false, true, {}},
      {"GE", "", true, true, {}},
      {"FL", "", true, true, {}},
      {"AG", "", false, true, {}},
      {"UR", "", false, true, {}},
      {"SG", "", false, true, {}},
      {"VS", "", false, false, {}},
  };
  for (const Case& t : cases) {
    core::gProjekt().setKanton(QString::fromUtf8(t.canton));
    canton::frmBerechnungVerein w;
    w.Form_Load();
    const QStringList& calls = w.calls();
    const QString loader = QString::fromUtf8(t.loader);
    // Counting the loaders catches a second one that runs beside the expected one, which
    // contains() alone would let pass.
    int loaders = 0;
    for (const QString& call : calls)
      if (call.startsWith(QLatin1String("GemeindenLaden")) || call == QLatin1String("Ertrag_LESEN")) ++loaders;
    EXPECT_EQ(loaders, loader.isEmpty() ? 0 : 1) << t.canton;
    if (!loader.isEmpty()) {
      EXPECT_TRUE(calls.contains(loader)) << t.canton;
    }
    ASSERT_GE(calls.size(), 2);
    // Reading the record has to come before computing, and both have to follow whatever the canton
    // loaded, so they are the last two calls in this order.
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{QStringLiteral("Kalk_LESEN_Verein"), QStringLiteral("Kalk")})) << t.canton;
    // The window is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the widget itself was hidden.
    EXPECT_EQ(!w.Cmbo->isHidden(), t.list) << t.canton;
    EXPECT_EQ(!w.Label1[11]->isHidden(), t.churchShown) << t.canton;
    EXPECT_EQ(!w.VR[7]->isHidden(), t.churchShown) << t.canton;
    // Checks both directions: with {2, 3}, columns 2 and 3 must be hidden and 0, 1 and 4 must not
    // be.
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(w.CmboList->isColumnHidden(c), std::find(t.hiddenColumns.begin(), t.hiddenColumns.end(), c) != t.hiddenColumns.end())
          << t.canton << " column " << c;
  }
  // A list of one municipality column names it in column 0.
  core::gProjekt().setKanton(QStringLiteral("JU"));
  canton::frmBerechnungVerein ju;
  ju.Form_Load();
  EXPECT_EQ(ju.CmboModel->headerData(0, Qt::Horizontal).toString(), core::GetSprachText(QStringLiteral("Gemeinde")));
  // A column whose header was never set would report its number, here "2", so the empty text is a
  // real condition.
  EXPECT_TRUE(ju.CmboModel->headerData(1, Qt::Horizontal).toString().isEmpty());
  shoot(ju, QStringLiteral("association-window-JU.png"));
}

TEST_F(AssociationWindow, BaselTurnsTheChurchRowIntoTheLandTaxRow) {
  core::gProjekt().setKanton(QStringLiteral("BS"));
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.Label1[18]->text(), QStringLiteral("Grundstücksteuer"));
  EXPECT_FALSE(w.Label1[18]->isHidden());
  EXPECT_FALSE(w.VN[3]->isHidden());
  EXPECT_FALSE(w.VR[3]->isHidden());
  // The element type is spelled out because pointers to different widget classes have no common
  // type to deduce.
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Cmbo, w.Label1[0], w.Label1[9], w.Label1[10], w.Label1[19], w.SSDBCombo1,
                                                          w.VR[5], w.VR[6], w.VR[7]})
    EXPECT_TRUE(hidden->isHidden());
  EXPECT_EQ(w.Command1[3]->text(), core::GetSprachText(QStringLiteral("btnVoransicht")));
  EXPECT_EQ(w.calls().front(), QStringLiteral("BerechnungButtonsStil")) << "no skin picture";
  shoot(w, QStringLiteral("association-window-BS.png"));
}

// The window's four buttons take four different Alt keys in every language (in French and
// Italian "Annuler"/"Annulla" and the preview began alike).
TEST_F(AssociationWindow, TheButtonsHaveTheirOwnAccessKeysInEveryLanguage) {
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  for (const std::int16_t language : {1, 2, 3}) {
    core::gProjekt().Sprachwahl = language;
    canton::frmBerechnungVerein w;
    w.Form_Load();
    // A set keeps equal keys once, so four entries mean four different keys.
    QSet<QChar> keys;
    for (const QPushButton* button : w.Command1) {
      const QString text = button->text();
      const qsizetype mark = text.indexOf(QLatin1Char('&'));
      // Has to stop the test: with no mark, indexOf gives -1 and the next line would take the
      // first letter as the key.
      ASSERT_GE(mark, 0) << language << ' ' << text.toStdString();
      // Alt keys ignore case, so "&A" and "&a" have to count as a clash.
      keys.insert(text.at(mark + 1).toLower());
    }
    EXPECT_EQ(keys.size(), 4) << "language " << language;
  }
}
