#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>

namespace canton_tests {

// The form blocks of a barcode document by their form id, each with its value records.
inline std::map<QString, QString> barcodeFormBlocks(const QString& document) {
  std::map<QString, QString> byId;
  static const QRegularExpression form(QStringLiteral("<fh id=\"([^\"]*)\"[^>]*>.*?</fh>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  for (auto it = form.globalMatch(document); it.hasNext();) {
    const auto m = it.next();
    byId[m.captured(1)] = m.captured(0);
  }
  return byId;
}

// The forms whose values the save computes again from the collected schedules of the real-estate
// and participation sheets: an imported return's document differs from the imported one there.
inline const QStringList& scheduleDependentForms() {
  static const QStringList forms = {"100", "120", "140", "160", "170", "180", "190", "200", "210", "230"};
  return forms;
}

}  // namespace canton_tests
