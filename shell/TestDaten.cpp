/*
 * Fills the open page or the master data with test values, then recalculates and marks the form as
 * changed. TestTool chooses the target by its command and runs the surrounding steps through a
 * shared table of actions that can be replaced. For a page, it first turns the window into a plain
 * description, from which FillTestDaten writes the value arrays without needing the window.
 */
#include "shell/TestDaten.h"

#include "clients/StammLookups.h"
#include "clients/StammdatenSpeichern.h"
#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/ConfigLists.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Gruppen.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "platform/Clock.h"
#include "shell/PageLifecycle.h"

#include <QRandomGenerator>

namespace shell {
namespace {

constexpr std::int16_t kGerman = 1;
const QChar kTicked(252);

// A position the array does not contain is skipped, so a page may describe more fields than its
// array holds.
void put(core::ValueArray& array, int page, int index, const QString& value) {
  if (array.contains(page, index)) array(page, index) = value;
}

// The value of a text field, or nothing to leave it alone.
std::optional<QString> textValue(const TestDatenPage& page, const TestDatenPage::TextField& field, int p) {
  const QString list = core::GetListFirstEntry(page.formCode, QString(page.pageLetter), QStringLiteral("A"),
                                               field.index, kGerman);
  // A list takes precedence over the field's directives. On the main form its first entry is used
  // as it stands; on other pages three entries are list names and are replaced by a concrete
  // value.
  if (!list.isEmpty()) {
    if (page.mainForm) return list;
    if (list == QLatin1String("D1Liste")) return QStringLiteral("US");
    if (list == QLatin1String("GemeindeListe1")) return clients::GetGmdName();
    if (list == QLatin1String("WAEHRUNG")) return QStringLiteral("CHF");
    return list;
  }
  // "#A" may stand anywhere in the directives, "#C" below only at their start. With fewer than two
  // groups, or when the second one's value is not text, the field falls through to the next rules.
  if (!page.mainForm && field.defaults.contains(QLatin1String("#A")) && core::gGruppen().Count() >= 2) {
    const core::Variant& code = core::gGruppen().Item(2).Wert;
    if (const QString* text = code.as<QString>()) return *text;
  }
  if (field.defaults.startsWith(QLatin1String("#C"))) {
    // Looks at the fifth and sixth characters, so directives of the form "#C..C1" give a tick. Any
    // other "#C" field is left untouched.
    if (field.defaults.mid(4, 2) == QLatin1String("C1")) return QString(kTicked);
    return std::nullopt;
  }
  // The index is padded to three digits and the page counted from 1: index 12 on page B (p = 1)
  // gives "T012 S. 2".
  return QStringLiteral("T%1 S. %2").arg(field.index, 3, 10, QLatin1Char('0')).arg(p + 1);
}

// The fields of the open page window.
TestDatenPage openPage(forms::Formular& window) {
  const core::TaxForm& form = core::gTaxForm();
  TestDatenPage page;
  page.formCode = form.Name;
  // A form without a page letter counts as page A, the first row of the arrays.
  page.pageLetter = form.page.isEmpty() ? QLatin1Char('A') : form.page.at(0);
  page.mainForm = form.IsGH;
  page.anzVD = form.AnzVD;
  forms::PageContent& content = window.content();
  // These collections count from 1, so the loops include count() itself.
  for (int i = 1; i <= content.colVA.count(); ++i)
    page.texts.push_back({content.colVA.at(i).Index, content.colVA.at(i).Defaults});
  for (int i = 1; i <= content.colVN.count(); ++i) page.numerics.push_back(content.colVN.at(i).Index);
  return page;
}

void markChanged(bool mainForm) {
  if (mainForm)
    core::valueStore().gMainFormChanged = true;
  else
    core::valueStore().gPageChanged = true;
}

TestDatenActions defaultActions() {
  // Lambdas, so that the canton layer is looked up at each call and not when the table is built.
  return {[] { core::cantonLayer().MakeGrids(); },
          [] {
            core::KantonKalkShown(false, true, QStringLiteral("TestDaten"));
          },
          [] { core::cantonLayer().LesenHauptformular(); }, [] { clients::StammdatenSpeichern(QString()); }};
}

// An empty action is skipped, so a replacement table may leave out steps.
void run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

void FillTestDaten(const TestDatenPage& page, QRandomGenerator* random) {
  core::ValueArrays& arrays = core::valueArrays(page.mainForm);
  // The page letter becomes the first array index: "A" gives 0, "C" gives 2.
  const int p = page.pageLetter.unicode() - 'A';
  // The upper end is included: an anzVD of 0 still writes one hidden value.
  for (int i = 0; i <= page.anzVD; ++i) put(arrays.VD, p, i, QStringLiteral("0"));
  for (const TestDatenPage::TextField& field : page.texts)
    if (const std::optional<QString> value = textValue(page, field, p)) put(arrays.VA, p, field.index, *value);
  for (const std::int16_t index : page.numerics) {
    // Index 12 gives 13 without a generator. With one, bounded(100) yields 0 to 99, so the result
    // lies between 12 and 111.
    const int number = random ? static_cast<int>(random->bounded(100)) + index : index + 1;
    put(arrays.VN, p, index, QString::number(number));
  }
}

const std::vector<TestStammValue>& TestStammdaten() {
  static const std::vector<TestStammValue> values = {
      {"ZivilstandID", "9"},
      {"ZivilstandSeit", "12.09.2007"},
      {"NameSt", "NAME P1"},
      {"VornameSt", "VORNAME P1"},
      {"NameEG", "NAME P2"},
      {"VornameEG", "VORNAME P2"},
      {"Strasse", "Teststrasse 12"},
      {"PLZ", "1000"},
      {"Ort", "Testort"},
      {"GeburtsDSt", "01.01.1955"},
      {"GeburtsDEG", "01.02.1957"},
      {"KonfSTID", "2"},
      {"KonfEGID", "1"},
      {"BerufSt", "Beruf von P1"},
      {"BerufEG", "Beruf von P2"},
      {"ArbeitgeberSt", "Arbeitgeber von P1"},
      {"ArbeitgeberEG", "Arbeitgeber von P2"},
      {"ArbeitsortSt", "Arbeitsort von P1"},
      {"ArbeitsortEG", "Arbeitsort von P2"},
      {"ArbeitgebSeitSt", "01.01.2000"},
      {"ArbeitgebSeitEG", "01.02.2002"},
      // Test numbers of the two forms of social-security number and a Swiss IBAN with valid
      // check digits; none belongs to anybody.
      {"NeueAHVNrST", "756.9217.0769.85"},
      {"NeueAHVNrEG", "756.3047.5009.62"},
      {"AHVNrSt", "123.55.123.456"},
      {"AHVNrEG", "987.57.654.321"},
      {"PID", "123456"},
      {"IBANNr", "CH9300762011623852957"},
  };
  return values;
}

// Hands out the shared table itself: a replaced action stays in force until
// resetTestDatenActions() is called.
TestDatenActions& testDatenActions() {
  static TestDatenActions actions = defaultActions();
  return actions;
}

void resetTestDatenActions() { testDatenActions() = defaultActions(); }

void TestTool(const QString& tool, bool random) {
  core::enterProc(QStringLiteral("TestTool"));
  const core::Projekt& p = core::gProjekt();
  if (!p.FB) return;
  const TestDatenActions& actions = testDatenActions();
  // Read before the actions run, so that the flag set at the end belongs to the form that was
  // current at the start.
  const bool mainForm = core::gTaxForm().IsGH;
  if (tool == QLatin1String("TESTDATEN")) {
    forms::Formular* window = pageWindow();
    if (!window) return;
    // Runs before openPage() collects the fields, so the description shows the page as this step
    // leaves it.
    run(actions.makeGrids);
    // Seeded with the clock in milliseconds, cut to 32 bits, so that runs at different times
    // generally get different numbers.
    QRandomGenerator generator(static_cast<quint32>(platform::clock::now().toMSecsSinceEpoch()));
    FillTestDaten(openPage(*window), random ? &generator : nullptr);
  } else if (tool == QLatin1String("TESTDATEN_STAMM")) {
    core::Felder& felder = core::gFelder();
    for (const TestStammValue& value : TestStammdaten())
      felder.Item(QLatin1String(value.column)).Wert = QString::fromUtf8(value.value);
    felder.Changed = true;
    run(actions.lesenHauptformular);
    run(actions.stammdatenSpeichern);
  } else {
    // Any other command ends here, before the calculation and the change flag.
    return;
  }
  run(actions.calculate);
  // Marked after the calculation, so the flag is set at the end even if a step before has reset
  // it.
  markChanged(mainForm);
}

}  // namespace shell
