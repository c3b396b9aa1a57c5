// The association window shows its last tax line (the GR church tax, the SO equalisation
// share) in the canton column with the state and municipal taxes, not under the federal head.
#include "canton/common/frmBerechnungVerein.h"
#include "core/Projekt.h"
#include "tests/canton/GrisonsFixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class AssociationChurchColumn : public canton_testing::GrisonsFixture {
 protected:
  static int column(const QWidget* w) {
    auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
    if (!grid) return -1;
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(grid->indexOf(w), &row, &col, &rows, &cols);
    return col;
  }
};

}  // namespace

TEST_F(AssociationChurchColumn, TheLastTaxLineStandsInTheCantonColumn) {
  setFlags({.Verein = true});
  const struct {
    const char* kanton;
    int church;  // the column of VR(7)
  } cases[] = {{"GR", 1}, {"SO", 1}, {"BE", 1}, {"FR", 2}};  // FR: beside its multiplier input
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kanton);
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    canton::frmBerechnungVerein w;
    w.Form_Load();
    EXPECT_EQ(column(w.VR[5]), 1) << "the state tax";
    EXPECT_EQ(column(w.Label1[3]), 2) << "the federal head";
    EXPECT_EQ(column(w.VR[7]), c.church);
  }
}
