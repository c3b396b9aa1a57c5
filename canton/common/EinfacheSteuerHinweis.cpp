/*
 * Chooses the hint text for a rule and puts a hint on a label.
 */
#include "canton/common/EinfacheSteuerHinweis.h"

#include <QLabel>

namespace canton {

QString EinfacheSteuerHinweis(EinfacheSteuerRegel regel) {
  return regel == EinfacheSteuerRegel::Groessere ? QStringLiteral("höhere von Gewinn- und Kapitalsteuer")
                                                 : QStringLiteral("Summe von Gewinn- und Kapitalsteuer");
}

void EinfacheSteuerHinweisZeigen(QLabel& label, const QString& hinweis) {
  label.setText(hinweis);
  // An empty hint is what hides the label; a later non-empty one shows it again.
  label.setVisible(!hinweis.isEmpty());
}

}  // namespace canton
