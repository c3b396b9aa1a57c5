// The federal pages in the page window and the Geneva forms menu that offers them.
#include "FederalFixture.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/Felder.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using federal_testing::kProgramDir;

// The Geneva layer without the database: a page opens empty and the federal reader completes it.
class WithoutDatabase final : public canton::ge::GeCantonLayer {
 public:
  // The reader gets the two letters after the blank: VT for Y02 VTA, RV for RVA RVA. The pages are
  // cleared first, because values left from the page opened before would count as already set and
  // keep the initial values out.
  void KantonLesen(const QString& formKey, const QString&) override {
    core::valueStore().pages.clear();
    core::federalForms().ReadFederalForm(formKey.mid(4, 2));
  }
};

class FederalPagesWindow : public federal_testing::FederalFixture {
 protected:
  void SetUp() override {
    FederalFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.Sprachwahl = 2;
    core::setCantonLayer(std::make_unique<WithoutDatabase>());
    p.setMMFPfad(kProgramDir + QStringLiteral("GE/BMP15_jur/"));
    const std::pair<const char*, const char*> felder[] = {
        {"NameSt", "Atelier Lumen SA"}, {"VornameSt", ""}, {"NameEG", ""},     {"VornameEG", ""}, {"ZivilstandID", ""},
        {"FrauAnrede", ""},             {"MitarbeitVoll", ""}, {"PLZ", "1227"}, {"Ort", "Carouge"}};
    for (const auto& [column, value] : felder) core::gFelder().Add(QString::fromLatin1(column), QString::fromUtf8(value));
    // The menu is made in main_, where formsMenu() looks for it, so the window must be known
    // before MenuInitialize(), and that call comes before MakeMenuFormulare().
    p.hwnd = &main_;
    p.MenuInitialize();
    build(QStringLiteral("GE"));
    p.Kapital = true;
    core::cantonLayer().MakeMenuFormulare();
  }
  void TearDown() override {
    // main_ is destroyed after TearDown while the project object is global, so the pointer has to
    // be dropped here.
    core::gProjekt().hwnd = nullptr;
    FederalFixture::TearDown();
  }
  // Opens the page in a window of the given size.
  static std::unique_ptr<forms::Formular> show(const char* key) {
    // The magnification is set before Load() uses the page. A page that does not open adds a
    // non-fatal failure and the window is still returned, since a fatal assertion cannot stand in
    // a function that returns a value.
    open(QLatin1String(key)).Magnification = core::Currency::fromInt(100);
    auto window = std::make_unique<forms::Formular>();
    window->resize(1000, 1300);
    window->show();
    QApplication::processEvents();
    if (!window->Load()) ADD_FAILURE() << key << " does not open";
    QApplication::processEvents();
    return window;
  }
  QMenu* formsMenu() {
    // The title is compared with its ampersand and in French, so it depends on Sprachwahl being 2
    // in SetUp. The result is null when no such menu exists, and callers check that before use.
    for (QAction* action : main_.menuBar()->actions())
      if (action->menu() && action->text() == QLatin1String("&Formulaires")) return action->menu();
    return nullptr;
  }

  QMainWindow main_;
};

TEST_F(FederalPagesWindow, TheFederalEntriesEndTheFormsMenu) {
  QMenu* menu = formsMenu();
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  // Separators and hidden entries are left out, so the last text is the last entry a user can see.
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->isVisible()) texts << action->text();
  const qsizetype first = texts.indexOf(T("Formular") + QStringLiteral(" R2&5"));
  ASSERT_GE(first, 0);
  EXPECT_GT(first, texts.indexOf(QStringLiteral("Ta&xe professionnnelle communale")));
  EXPECT_EQ(texts.last(), "&" + T("Beilagen"));
}

TEST_F(FederalPagesWindow, ASheetPageIsTitledByItsSheetAndStartsOnItsFirstField) {
  auto window = show("Y02 VTA");
  EXPECT_TRUE(window->windowTitle().contains(T("Blatt") + QStringLiteral(" 03"))) << window->windowTitle().toStdString();
  EXPECT_EQ(forms::pageWindowState().gFirstField, "A023");
  window->Unload();
  // Checked after Unload(), so a message box raised while closing counts as well.
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FederalPagesWindow, Form25DrawsItsNumberAtEveryOpening) {
  const QRegularExpression sixDigits(QStringLiteral("^[1-9]{6}$"));
  QStringList numbers;
  // Three openings must give at least two different numbers. Six digits from 1 to 9 allow 9^6 =
  // 531441 values, so three equal draws are very unlikely.
  for (int opening = 0; opening < 3; ++opening) {
    auto window = show("RVA RVA");
    numbers << core::VA()(0, 77);
    EXPECT_TRUE(sixDigits.match(numbers.last()).hasMatch()) << numbers.last().toStdString();
    EXPECT_EQ(core::VD()(0, 79), QStringLiteral("1"));
    window->Unload();
  }
  numbers.removeDuplicates();
  EXPECT_GT(numbers.size(), 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FederalPagesWindow, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Ordinary runs do not set the variable and therefore write no pictures.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  main_.resize(900, 600);
  main_.show();
  QMenu* menu = formsMenu();
  ASSERT_NE(menu, nullptr);
  // popup() returns at once, unlike exec(), so the test can go on. The events are processed before
  // the grab so that the menu has been painted.
  menu->popup(QPoint(20, 20));
  QApplication::processEvents();
  menu->grab().save(folder + QStringLiteral("/federal-forms-menu.png"));
  menu->hide();
  for (const auto& [key, name] : {std::pair{"VSA VSA", "federal-VSA"}, std::pair{"DA2 D2A", "federal-D2A"},
                                  std::pair{"Y02 VTA", "federal-Y02-VTA"}, std::pair{"RVA RVA", "federal-RVA"}}) {
    auto window = show(key);
    // The shell's refresh after the calculation, which this fixture does not wire.
    window->Ctrl_Refresh(true);
    window->Draw_Form();
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    // The window title goes into the test report under the picture's name.
    RecordProperty(name, window->windowTitle().toStdString());
    window->Unload();
  }
}

}  // namespace
