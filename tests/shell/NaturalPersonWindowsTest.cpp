// The window procedures of the natural-person master data on the main window and on a small
// dialog window holding the children they set up.
#include "core/Felder.h"
#include "shell/Menu_Mdi.h"
#include "shell/NaturalPersonWindows.h"
#include "tests/shell/ClientWindowsFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Calls the shell's window procedures directly and checks what they leave on the widgets. One test
// works on the labels of the shared main window, which it empties first and unloads at the end.
// The other fills the global fields, then builds a form whose children are found by object name
// and runs the setup before the hiding.
class NaturalPersonWindowsTest : public shell_tests::ClientWindowsFixture {};

TEST_F(NaturalPersonWindowsTest, TheDifferenceGoesToTheLabelOfItsSize) {
  shell::Menu_Mdi& main = shell::menuMdi();
  main.Label1().clear();
  main.Label2().clear();
  // Equal amounts write nothing, so both labels stay as cleared above.
  shell::DifferenzAnzeigen(5, 5, QStringLiteral("Steuer "));
  EXPECT_TRUE(main.Label1().text().isEmpty());
  EXPECT_TRUE(main.Label2().text().isEmpty());
  shell::DifferenzAnzeigen(12000, 10500, QStringLiteral("Steuer "));
  EXPECT_EQ(main.Label1().text(), "Steuer 12'000 - 10'500 = 1'500");
  // The difference of 1500 went to Label1, this one of 0.5 goes to Label2. The amounts appear as
  // whole numbers, 100.5 as 101, but the difference keeps its cents.
  shell::DifferenzAnzeigen(100.5, 100, QStringLiteral("Rundung "));
  EXPECT_EQ(main.Label2().text(), "Rundung 101 - 100 = .50");
  shell::unloadMenuMdi();
}

TEST_F(NaturalPersonWindowsTest, ADialogWindowIsSetUpAndItsOwnershipFieldsHidden) {
  core::resetFelder();
  core::gFelder().Add(QStringLiteral("STETypID"), core::Currency::fromInt(1));  // a type with persons
  QWidget form;
  form.setWindowTitle(QStringLiteral("Personalien"));
  auto* list = new QTreeWidget(&form);
  list->setObjectName(QStringLiteral("lstDialoge"));
  for (int i = 0; i < 4; ++i) (new QPushButton(&form))->setObjectName(QStringLiteral("cmdOKEnd_%1").arg(i));
  for (int i = 0; i < 5; ++i) (new QPushButton(&form))->setObjectName(QStringLiteral("Command1_%1").arg(i));
  auto* back = new QPushButton(&form);
  back->setObjectName(QStringLiteral("Command2"));
  for (const char* name : {"Combo_0", "Combo_1", "txtBesitz", "txtCode", "txtName"})
    (new QLineEdit(&form))->setObjectName(QLatin1String(name));
  // Must come before the checks: isVisible is false for children of a window not shown, so txtName
  // would fail below.
  form.show();

  shell::DialogLeisteEinrichten(form);
  EXPECT_EQ(list->headerItem()->text(0), "Personalien");
  EXPECT_GT(list->topLevelItemCount(), 3);
  EXPECT_EQ(back->text(), QString::fromUtf8("zur Steuererklärung"));

  shell::BesitzFelderAusblenden(form);
  for (const char* name : {"Combo_0", "Combo_1", "txtBesitz", "txtCode"})
    EXPECT_FALSE(form.findChild<QLineEdit*>(QLatin1String(name))->isVisible()) << name;
  EXPECT_TRUE(form.findChild<QLineEdit*>(QStringLiteral("txtName"))->isVisible());
}

}  // namespace
