#pragma once

#include "tests/canton/CompanyWindowRows.h"
#include "tests/support/CoreFixture.h"

#include "canton/common/frmBerechnung.h"
#include "shell/ReturnServices.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace canton_testing::company_window {

// The row of the canton code; throws when there is none.
const CompanyWindowRow& rowOf(const char* kanton);

// Notes each master-data save with the row's saved columns: a flag as 0 or 1, else its text.
class NotedSaves final : public shell::ReturnServices {
 public:
  explicit NotedSaves(const CompanyWindowRow& row) : row_(row) {}
  QStringList saved;
  // A failing save notes nothing and puts these values back into the saved columns, in the
  // form a save is noted in.
  std::optional<QString> failsBackTo;
  void StammdatenSpeichern(const QString&) override;

 private:
  const CompanyWindowRow& row_;
};

// The build of the row with its canton layer, the row's master data, client database and record
// of the main return, the saves noted and the build's company computation installed; the window
// is worked through the names of CompanyWindowRows.h.
class CompanyWindowFixture : public testing_support::CoreFixture {
 protected:
  explicit CompanyWindowFixture(const CompanyWindowRow& row) : row_(row) {}
  void SetUp() override;
  void TearDown() override;

  static void handOver(const QString& text, const QString& group = QStringLiteral("GHS"));
  // The project's flags of the return as the row sets them.
  void setProjectFlags();
  static QString itemsOf(const std::vector<const char*>& items);

  // The control of the name; nullptr when the window has none.
  static QWidget* control(canton::frmBerechnung& w, const QString& name);
  // What the name reads in the window.
  QString read(canton::frmBerechnung& w, const QString& name);
  // The expected text with its "{name}" and "{$Key}" filled in.
  QString expected(canton::frmBerechnung& w, const char* text);
  void expectField(canton::frmBerechnung& w, const Field& field);
  // Sets the field as the window's user or the program would.
  void set(canton::frmBerechnung& w, const char* name, const char* value);
  // Sets a field that is set before a window opens or between computations: false when the name
  // is none of those.
  bool before(const QString& name, const QString& value);
  void take(canton::frmBerechnung& w, const Step& step);
  // Opens the window after the opening's fields are set and takes its steps.
  void open(const Opening& opening);
  QStringList outputs(canton::frmBerechnung& w, const std::vector<const char*>& names);
  QStringList expectedOutputs(canton::frmBerechnung& w, const std::vector<const char*>& texts);
  // The cases of the table typed, computed twice to the same figures, and read; the table starts
  // from the row's master data and record.
  void examples(const Examples& table);

  const CompanyWindowRow& row_;
  NotedSaves* saves_ = nullptr;

 private:
  std::unique_ptr<shell::ReturnServices> previous_;
};

}  // namespace canton_testing::company_window
