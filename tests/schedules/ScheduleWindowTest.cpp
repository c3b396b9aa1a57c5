#include "clients/Kunde.h"
#include "core/Projekt.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmAufstellung.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using namespace schedules;

const QChar kBar(0x00A6);

Aufstellung income() {
  Aufstellung a;
  a.key = QStringLiteral("TRLTRAVX000");
  a.Titel = QStringLiteral("Répartition du résultat fiscal – Produits");
  a.Breite = QStringLiteral("24¦12¦12¦12¦12¦12¦12¦12¦12¦12¦");
  a.Caption = QStringLiteral("2¦Source¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦Montants¦"
                             "Source¦1¦2¦3¦4¦5¦6¦7¦8¦9¦");
  a.Kalk = QStringLiteral("A_A002¦T_N050¦T_N051¦T¦T¦T¦T¦T¦T¦T¦");
  a.Datentyp = QStringLiteral("8¦6¦6¦6¦6¦6¦6¦6¦6¦6¦");
  a.FixedAlign = QStringLiteral("1¦7¦7¦7¦7¦7¦7¦7¦7¦7¦");
  a.Text = QStringLiteral("Répartition d'après les sources¦0¦1¦M¦");
  a.PflichtFelder = QStringLiteral("1¦¦¦¦¦¦¦¦¦¦");
  a.MaxLength = QStringLiteral("¦n¦n¦n¦n¦n¦n¦n¦n¦n¦");
  a.TextFragen = QStringLiteral("Questions");
  a.Data = QStringLiteral("0¦10¦¦A002¦N050¦N051¦N053¦N054¦N055¦N056¦N057¦N058¦N059¦");
  a.Inhalt = QStringLiteral("5¦¦Ventes\t1000¦Loyers\t2000¦Intérêts\t3000¦Divers\t4000¦Autres\t12.48¦");
  return a;
}

}  // namespace

class ScheduleWindow : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    options.inhaltGeladen = true;
    core::Frage& q = scheduleState().gAufFragen.Add(QStringLiteral("TRLTRAVD022VD023"));
    q.MenuKey = QStringLiteral("TRLTRAVX000");
    q.Text = QStringLiteral("La répartition repose-t-elle sur une comptabilité analytique ?");
    q.Value = -1;
  }
  Aufstellung& defined() {
    Aufstellung& a = scheduleState().gAufstellungen.Add(QStringLiteral("TRLTRAVX000"));
    a = income();
    return a;
  }
  void shoot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  BuildOptions options;
};

TEST_F(ScheduleWindow, RealKeysReachTheGridAndTheFormButtonStoresTheLines) {
  Aufstellung& a = defined();
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTableView* data = w.dataView();
  EXPECT_EQ(w.controller().row, 1);
  EXPECT_EQ(w.controller().col, 1);
  // Enter moves on like Tab; typing into the fifth line's amount, letters dropped.
  w.enterCell(5, 2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("1x00"));
  EXPECT_EQ(editor->text(), QStringLiteral("100"));
  QTest::keyClick(data, Qt::Key_Return);
  EXPECT_EQ(a.Inhalt.isEmpty(), false);
  EXPECT_EQ(w.grids().data.TextMatrix(5, 2), QStringLiteral("100"));
  EXPECT_EQ(w.controller().col, 3);
  EXPECT_EQ(w.grids().totals.TextMatrix(0, 2), QStringLiteral("10100"));
  // Down on the last line starts a new entry.
  w.enterCell(5, 1);
  QTest::keyClick(data, Qt::Key_Escape);
  QTest::keyClick(data, Qt::Key_Down);
  EXPECT_EQ(w.grids().data.Rows(), 1 + 6 + 1);
  EXPECT_EQ(w.controller().row, 6);
  shoot(w, "schedule-window-TRLTRAVX000.png");
  clients::returnContext().gDialogAktion.clear();
  w.grids().data.setTextMatrix(6, 1, QString());
  // The form button stores the lines ("F"); the empty new entry at the end is dropped.
  QTest::mouseClick(w.closeButton(2), Qt::LeftButton);
  EXPECT_EQ(clients::returnContext().gDialogAktion, QStringLiteral("F"));
  EXPECT_EQ(a.Inhalt, QStringLiteral("5¦¦Ventes\t1000\t\t\t\t\t\t\t\t¦Loyers\t2000\t\t\t\t\t\t\t\t¦Intérêts\t3000\t\t\t\t\t\t\t\t¦"
                                     "Divers\t4000\t\t\t\t\t\t\t\t¦Autres\t100\t\t\t\t\t\t\t\t¦"));
  EXPECT_EQ(a.Status, QStringLiteral("1"));
}

TEST_F(ScheduleWindow, TheCloseBoxLeavesCAndTheMergedHeader) {
  Aufstellung& a = defined();
  frmAufstellung w(a, options);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.grids().header.Rows(), 2);
  EXPECT_EQ(w.grids().header.TextMatrix(0, 2), QStringLiteral("Montants"));
  clients::returnContext().gDialogAktion.clear();
  w.close();
  EXPECT_EQ(clients::returnContext().gDialogAktion, QStringLiteral("C"));
}
