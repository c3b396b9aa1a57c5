#include "canton/common/ProfitCapitalWindowLayout.h"

#include "canton/common/frmBerechnung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace canton {

void ShowProfitCapitalLayout(frmBerechnung& w, const ProfitCapitalLayout& layout) {
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.SSCheck1, w.SSCheck2}) shown->show();
  w.SSCheck1->setText(layout.reducedRateCaption);
  w.SSCheck2->setText(layout.statusCaption);
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Label1[11], w.VR[7], w.Label1[19], w.VN[7], w.VN[5], w.Label1[17]})
    hidden->hide();
}

}  // namespace canton
