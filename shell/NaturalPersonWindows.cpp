/*
 * Sets up widgets that a dialog window already has, finding them by object name, so a window
 * without one of them just goes without that part. The rows of the dialog list come from
 * clients::FillDialogList through a small adapter. The two page openers ask the program switch
 * first and open nothing when it declines.
 */
#include "shell/NaturalPersonWindows.h"

#include "clients/StammWindowServices.h"
#include "clients/StammdatenSpeichern.h"
#include "core/NumberPattern.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "shell/SwitchProgram.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

#include <cmath>

namespace shell {
namespace {

QString amount(double value, const char16_t* pattern) {
  return core::formatPattern(core::Currency::fromDouble(value), QStringView(pattern));
}

// Lets clients::FillDialogList write into a tree widget: a row's tab characters split it into
// columns, and the tree owns the items added. It holds only a reference, so the tree must outlive
// it.
class TreeDialogList final : public clients::DialogList {
 public:
  explicit TreeDialogList(QTreeWidget& tree) : tree_(tree) {}
  void clear() override { tree_.clear(); }
  void addItem(const QString& row) override {
    tree_.addTopLevelItem(new QTreeWidgetItem(row.split(QLatin1Char('\t'))));
  }

 private:
  QTreeWidget& tree_;
};

template <typename T>
T* child(QWidget& form, const QString& name) {
  return form.findChild<T*>(name);
}

// The key goes in by non-const reference; AktuellesMenuFormularOeffnen hands in an empty one and
// opens whatever it holds after the call.
bool staysInThisBuild(QString& key) { return SwitchProgram(false, false, key, false); }

}  // namespace

void DifferenzAnzeigen(double a, double b, const QString& text) {
  // Equal amounts leave both labels as they were and do not load the main window, which menuMdi()
  // below would do.
  if (a == b) return;
  const double difference = a - b;
  const QString head = text + amount(a, u"#,###") + QStringLiteral(" - ") + amount(b, u"#,###") + QStringLiteral(" = ");
  Menu_Mdi& main = menuMdi();
  // For 100.5 and 100 the difference 0.5 goes to Label2 with decimals; for 1200 and 1000 the 200
  // goes to Label1. The sign plays no part in the choice.
  if (std::abs(difference) <= 1) main.Label2().setText(head + amount(difference, u"#,###.00"));
  else main.Label1().setText(head + amount(difference, u"#,###"));
}

void DialogLeisteEinrichten(QWidget& form) {
  if (auto* list = child<QTreeWidget>(form, QStringLiteral("lstDialoge"))) {
    TreeDialogList dialogs(*list);
    clients::FillDialogList(dialogs);
    list->setHeaderLabels({form.windowTitle()});
    // Integer division at 15 twips per pixel: 3500 / 15 gives 233 pixels.
    list->setColumnWidth(0, 3500 / 15);  // twips
  }
  const char* rowTips[] = {"Nächste Zeile", "Vorherige Zeile", "Zeilen löschen", "Zeile einfügen"};
  for (int i = 0; i < 4; ++i)
    if (auto* button = child<QAbstractButton>(form, QStringLiteral("cmdOKEnd_%1").arg(i)))
      button->setToolTip(core::GetSprachText(QString::fromUtf8(rowTips[i])));
  // Both arrays are indexed by the button number. There are five pictures but four tips, so the
  // check on i below keeps button 4 from reading past the end; it gets only its icon.
  const char* pictures[] = {"weiter.ico", "zurück.ico", "vorschau.ico", "drucken.ico", "hilfe.ico"};
  const char* dialogTips[] = {"Nächster Dialog", "Vorheriger Dialog", "Voransicht", "Aufstellung drucken"};
  for (int i = 0; i < 5; ++i) {
    auto* button = child<QAbstractButton>(form, QStringLiteral("Command1_%1").arg(i));
    if (!button) continue;
    button->setIcon(QIcon(core::gProjekt().BmpsPfad() + QString::fromUtf8(pictures[i])));
    if (i < 4) button->setToolTip(core::GetSprachText(QString::fromUtf8(dialogTips[i])));
  }
  if (auto* back = child<QAbstractButton>(form, QStringLiteral("Command2"))) {
    back->setText(QStringLiteral("zur Steuererklärung"));
    back->setStyleSheet(QStringLiteral("color: white; background-color: rgb(41, 64, 188);"));
  }
  if (auto* panel = child<QWidget>(form, QStringLiteral("SSPanel1"))) panel->move(60 / 15, panel->y());
  if (auto* panel = child<QWidget>(form, QStringLiteral("SSPanel2"))) panel->move(60 / 15, 60 / 15);
}

void BesitzFelderAusblenden(QWidget& form) {
  for (const char* name : {"Combo_1", "txtBesitz", "txtCode", "Combo_0"})
    if (auto* field = child<QWidget>(form, QLatin1String(name))) field->hide();
}

void AktuellesMenuFormularOeffnen() {
  QString key;
  if (!staysInThisBuild(key)) return;
  LoadToobarForms(key);
}

void HauptformularOeffnen() {
  QString key;
  if (!staysInThisBuild(key)) return;
  // Changed only once the switch has agreed, so a declined call leaves FD and the last field types
  // alone. The key served just for that question; the page opened is fixed.
  core::gProjekt().FD = false;
  clients::ResetLastFieldTypes();
  LoadToobarForms(QStringLiteral("GHS GHA"));
}

}  // namespace shell
