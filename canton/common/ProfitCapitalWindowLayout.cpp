/*
 * Chooses which controls of the computation window are visible and fits its width to the captions.
 * The fit goes by the window's size hint, so it has to run after the caption texts are set.
 */
#include "canton/common/ProfitCapitalWindowLayout.h"

#include "canton/common/frmBerechnung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <initializer_list>

namespace canton {

void ShowProfitCapitalLayout(frmBerechnung& w, const ProfitCapitalLayout& layout) {
  for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1[0], w.Cmbo, w.SSCheck1, w.SSCheck2}) shown->show();
  w.SSCheck1->setText(layout.reducedRateCaption);
  w.SSCheck2->setText(layout.statusCaption);
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Label1[11], w.VR[7], w.Label1[19], w.VN[7], w.VN[5], w.Label1[17]})
    hidden->hide();
}

void FitProfitCapitalCaptions(frmBerechnung& w) {
  // The tab's size hint held by the window's layout dates from before the new captions.
  w.SSActiveTabs1->updateGeometry();
  const int before = w.width();
  const int wanted = w.sizeHint().width();
  if (wanted <= before) return;
  // Half of the growth goes to the left: from 600 to 640 pixels wide, x drops by 20, so the centre
  // stays in place.
  w.setGeometry(w.x() - (wanted - before) / 2, w.y(), wanted, w.height());
}

}  // namespace canton
