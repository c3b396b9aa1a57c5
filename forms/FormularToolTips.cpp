// The tool tips of the page window's surface: a caption that its room cut shows whole.
#include "forms/FieldCaptions.h"
#include "forms/Formular.h"

#include "core/TaxForms.h"

#include <QHelpEvent>
#include <QToolTip>

namespace forms {

bool Formular::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto& help = static_cast<const QHelpEvent&>(*event);
  const QString page = core::gTaxForm().Name + core::gTaxForm().page;
  if (!captions_ || captions_->first != page) captions_.emplace(page, CaptionsOfCurrentPage().page(page));
  const double zoom = state_.iZoom / 100.0;
  const QPointF windowMm = QPointF(help.pos()) / pixelsPerMm();
  const QPointF pageMm((windowMm.x() + state_.sngShiftX) / zoom, (windowMm.y() + state_.sngShiftY) / zoom);
  const QString tip = CaptionTip(*content_, captions_->second, pageMm);
  if (tip.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(help.globalPos(), tip, this);
  return true;
}

}  // namespace forms
