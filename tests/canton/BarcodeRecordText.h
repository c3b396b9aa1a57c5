#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace canton_tests {

// The lines of a barcode record text, each of which must end with CR LF.
inline QStringList barcodeLines(const QString& text) {
  QStringList out = text.split(QStringLiteral("\r\n"));
  EXPECT_EQ(out.last(), QString()) << "every line ends with CR LF";
  out.removeLast();
  return out;
}

}  // namespace canton_tests
