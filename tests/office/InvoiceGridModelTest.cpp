// The positions grid's model: the kind column and a locked return take no input, a refused
// text changes nothing, and an edit recomputes the row and totals shown.
#include "office/InvoiceGridModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace office_tests {
namespace {

TEST(InvoiceGridModel, EditsGoThroughTheInvoicesRules) {
  office::Invoice inv;
  inv.vatRate = QStringLiteral("8.0");
  office::InvoiceGridModel model(inv);
  EXPECT_EQ(model.rowCount(), 49);
  EXPECT_EQ(model.columnCount(), 6);
  EXPECT_FALSE(model.flags(model.index(0, office::colArt)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(0, office::colTarif)) & Qt::ItemIsEditable);

  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  ASSERT_TRUE(model.setData(model.index(2, office::colAnzahl), QStringLiteral("1"), Qt::EditRole));
  ASSERT_TRUE(model.setData(model.index(2, office::colTarif), QStringLiteral("10.02"), Qt::EditRole));
  EXPECT_EQ(model.data(model.index(2, office::colBetrag), Qt::DisplayRole).toString(), "10.00");
  EXPECT_EQ(inv.cells[office::kTotalCell], "10.80");
  EXPECT_EQ(changed.count(), 2);

  EXPECT_FALSE(model.setData(model.index(2, office::colArt), QStringLiteral("5"), Qt::EditRole));
  EXPECT_FALSE(model.setData(model.index(2, office::colBezeichnung), QStringLiteral("\u00FF"), Qt::EditRole));
  model.setReadOnly(true);
  EXPECT_FALSE(model.flags(model.index(0, office::colTarif)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.setData(model.index(2, office::colTarif), QStringLiteral("20"), Qt::EditRole));
  EXPECT_EQ(inv.cell(2, office::colTarif), "10.02");
}

}  // namespace
}  // namespace office_tests
