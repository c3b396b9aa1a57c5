#include "setup/PlainText.h"

#include <QLabel>

namespace setup {

void setPlainText(QLabel& label, const QString& text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(QString(text).replace(QChar(13), QChar(10)));
}

}  // namespace setup
