#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QRandomGenerator;

// The internal test tools: fill the open page with test values, or the open return's master
// data with a fixed test person.
namespace shell {

// The input fields of a page as the test values see them.
struct TestDatenPage {
  QString formCode;  // "GH", "EB"
  QChar pageLetter = QLatin1Char('A');
  bool mainForm = false;
  std::int16_t anzVD = 0;
  struct TextField {
    std::int16_t index = 0;
    QString defaults;  // the field's directives
  };
  std::vector<TextField> texts;
  std::vector<std::int16_t> numerics;
};

// Writes the test values of the page into its value arrays (the main form's for "GH"): hidden
// values 0 to AnzVD "0", text fields by their list, directive or "T007 S. 1", numeric fields
// their index + 1, or with a generator a whole number from 0 to 99 plus the index.
void FillTestDaten(const TestDatenPage& page, QRandomGenerator* random);

// The master data of the fixed test person.
struct TestStammValue {
  const char* column;
  const char* value;
};
const std::vector<TestStammValue>& TestStammdaten();

// What the tools run around the open page; tests replace them.
struct TestDatenActions {
  std::function<void()> makeGrids;
  std::function<void()> calculate;  // the canton calculation of the open page
  std::function<void()> lesenHauptformular;
  std::function<void()> stammdatenSpeichern;
};
TestDatenActions& testDatenActions();
void resetTestDatenActions();

// The commands "TESTDATEN" (random or not) and "TESTDATEN_STAMM"; nothing without an open
// page. "KENNZAHLVERGLEICH", "GESAMTVERGLEICH" and "KENNZAHLSPEICHERN" do nothing.
void TestTool(const QString& tool, bool random);

}  // namespace shell
