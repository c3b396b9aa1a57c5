#pragma once

#include "core/Globals.h"
#include "core/ValueStore.h"
#include "federal/FederalWriter.h"
#include "federal/FormCalculations.h"
#include "tests/federal/TableContext.h"

#include <gtest/gtest.h>

namespace federal_testing {

// One federal form calculation on page arrays of their own, with a table context of the
// Geneva build in 2015; the run state and the value store are reset around each test.
class FormCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetRunState();
    core::resetValueStore();
    context.canton = QStringLiteral("GE");
    context.year = 2015;
    context.yearShort = 15;
  }
  void TearDown() override {
    core::resetRunState();
    core::resetValueStore();
  }

  void sheet(const char* formCode, const char* group) {
    context.formCode = QLatin1String(formCode);
    context.group = QLatin1String(group);
  }
  void run(federal::FormCalculation calculation, std::int16_t highestMASheet = 0) {
    federal::CalcRun r{form, mainForm, context, nullptr, highestMASheet};
    calculation(r);
  }

  QString& A(int page, int index) { return form.VA(page, index); }
  QString& N(int page, int index) { return form.VN(page, index); }
  QString& R(int page, int index) { return form.VR(page, index); }
  QString& D(int page, int index) { return form.VD(page, index); }

  // The records the form's own hand-over writer makes of the arrays, stored as the group's.
  void handOver(const char* formCode, const char* group, const core::ValueArrays& values) {
    std::array<QString, core::kPageRows> records;
    federal::writeFederalForm(QLatin1String(formCode), values, context.canton, records);
    for (int page = 0; page < core::kPageRows; ++page)
      if (!records.at(static_cast<std::size_t>(page)).isEmpty())
        context.records[QLatin1String(group) + QLatin1Char(' ') + QString::number(page)] =
            records.at(static_cast<std::size_t>(page));
  }

  core::ValueArrays form = pageArrays();
  core::ValueArrays mainForm = mainArrays();
  TableContext context;
};

}  // namespace federal_testing
