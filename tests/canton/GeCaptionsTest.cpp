// The captions of the Geneva pages: every entry of the canton's table reaches its field on the
// compiled page, as a caption, cut with "…", or as the field's tool tip; the demo's pages show
// them in the page window. FISKARO_SCREENSHOTS names the folder for the pictures.
#include "CaptionChecks.h"
#include "DemoFolderFixture.h"
#include "GenevaFixture.h"

#include "forms/FieldCaptions.h"
#include "forms/PageContent.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using canton_testing::Kind;
using canton_testing::fieldOf;

forms::FieldCaptions shippedTable() { return canton_testing::shippedCaptions(QStringLiteral("GE")); }

// Strict form of the check: WholeAnywhere asks for the complete caption, so one cut with "…" does
// not count as shown.
bool shown(const forms::PageContent& page, const forms::Eingaben& field, const QString& caption) {
  return canton_testing::captionShown(page, field, caption, canton_testing::CaptionPlace::WholeAnywhere);
}

class GeCaptions : public canton_testing::GenevaFixture {};

// Walks the caption table page by page. Each page is read from its compiled file, and each field
// must carry its caption either whole in print or whole in the tool tip.
TEST_F(GeCaptions, EveryCaptionOfTheTableReachesItsFieldOnTheCompiledPage) {
  const forms::FieldCaptions table = shippedTable();
  ASSERT_FALSE(table.empty());
  // Holds copies, because the second buildCatalogue replaces the global catalogue. The key is the
  // three-letter page code, and emplace keeps the first entry when several sheets or both kinds
  // share a page.
  std::map<QString, core::TaxForm> pages;
  for (Kind kind : {Kind::Kapital, Kind::Verein}) {
    buildCatalogue(kind);
    const core::TaxForms& forms = core::gTaxForms();
    for (int i = 1; i <= forms.Count(); ++i) pages.emplace(forms.Item(i).Name + forms.Item(i).page, forms.Item(i));
  }
  core::gProjekt().setMMFPfad(canton_testing::kProgramDir + QStringLiteral("GE/BMP15_jur/"));
  std::set<QString> codes;
  // The first three characters of a table key are the page code.
  for (const auto& [key, caption] : table.entries()) codes.insert(key.left(3));
  // The loop further down visits only codes found in the table, so a page that lost all its
  // captions would go unnoticed without this list.
  for (const char* required : {"GHA", "GHB", "GHC", "GHD", "IBA", "IBB", "IBC", "IBD", "IVA", "IVB", "IVC", "IVD", "IFA", "HJA",
                               "HJB", "TRA", "TRB", "TRC", "EAA", "EAB", "EBA", "EBB"})
    EXPECT_TRUE(codes.count(QLatin1String(required))) << required << " has captions";
  int whole = 0;
  int cut = 0;
  for (const QString& code : codes) {
    SCOPED_TRACE(code.toStdString());
    ASSERT_TRUE(pages.count(code)) << "a page of the catalogue";
    // ReadMMF takes no argument: the current form and the path set above must be in place before
    // it runs.
    core::gTaxForm() = pages.at(code);
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error) << read.error->toStdString();
    const std::map<QString, QString> captions = table.page(code);
    for (const auto& [fieldCode, caption] : captions) {
      SCOPED_TRACE(fieldCode.toStdString());
      const forms::Eingaben* field = fieldOf(page, fieldCode);
      ASSERT_NE(field, nullptr) << "the field is on the page";
      // The middle of the field in page units; X 20 and X2 60 give 40.
      const QPointF inside((field->X + field->X2) / 2, (field->Y + field->Y2) / 2);
      const QString tip = forms::CaptionTip(page, captions, inside);
      if (shown(page, *field, caption) && tip.isEmpty()) ++whole;
      else ++cut;
      // Without a tip the caption must stand whole on the page; with one, the tip must be the full
      // caption, not the cut text.
      EXPECT_TRUE(tip.isEmpty() ? shown(page, *field, caption) : tip == caption) << caption.toStdString();
      bool codeBeside = false;
      // Compares only the vertical extents: a code from 10 to 14 overlaps a field from 12 to 18,
      // while one ending exactly at 12 does not. The horizontal position is not looked at.
      for (const forms::Texte& text : page.colTexte)
        codeBeside = codeBeside || (text.Text == fieldCode && text.Y < field->Y2 && field->Y < text.Y2);
      EXPECT_TRUE(codeBeside) << "the code stays beside the field";
    }
  }
  // Both outcomes must occur, or one branch of the check above would pass untested.
  EXPECT_GT(whole, 300);
  EXPECT_GT(cut, 0);
}

class GeDemoCaptions : public canton_tests::DemoFolderFixture {
 protected:
  // The page window's tool tip at the middle of the field.
  QString toolTipOver(forms::Formular& window, const QString& code) {
    const forms::Eingaben* field = fieldOf(window.content(), code);
    // The message comes back as if it were a tip, so the caller's comparison fails and names the
    // code.
    if (!field) return QStringLiteral("no field %1").arg(code);
    // Page coordinates are millimetres: at 96 dpi a middle of 50.8 mm lands on pixel 192. The
    // horizontal resolution serves both axes.
    const double perMm = window.logicalDpiX() / 25.4;
    const QPoint at(static_cast<int>((field->X + field->X2) / 2 * perMm), static_cast<int>((field->Y + field->Y2) / 2 * perMm));
    QHelpEvent event(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
  }
};

TEST_F(GeDemoCaptions, TheDemoPagesShowTheirCaptionsAndACutOneWholeAsToolTip) {
  const forms::FieldCaptions table = shippedTable();
  // Per page a field whose caption fits and, where the page has one, one whose caption is cut.
  struct Case {
    const char* key;
    const char* picture;
    QString wholeCode;
    // Empty where the page has no cut caption to try; the tip check is then skipped.
    QString cutCode;
  } cases[] = {
      {"GHS GHA", "captions-GHA.png", QStringLiteral("A016"), QStringLiteral("A025")},
      {"GHS GHB", "captions-GHB.png", QStringLiteral("N032"), QStringLiteral("N014")},
      {"IBS IBC", "captions-IBC.png", QStringLiteral("R006"), QString()},
      {"TRL TRC", "captions-TRC.png", QStringLiteral("N021"), QStringLiteral("N014")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    forms::Formular& window = openPage(c.key);
    window.resize(830, 1160);
    // Lets the resize take effect before the picture is taken and the tips are asked for.
    QApplication::processEvents();
    testing_support::saveScreenshot(window, QLatin1String(c.picture));
    const QString page = QLatin1String(c.key).right(3);
    const QString whole = table.caption(page, c.wholeCode);
    bool found = false;
    for (const forms::Texte& text : window.content().colTexte) found = found || text.Text == whole;
    EXPECT_TRUE(found) << whole.toStdString();
    EXPECT_EQ(toolTipOver(window, c.wholeCode), QString()) << "a caption shown whole has no tip";
    if (!c.cutCode.isEmpty()) {
      EXPECT_EQ(toolTipOver(window, c.cutCode), table.caption(page, c.cutCode));
    }
  }
}

}  // namespace
