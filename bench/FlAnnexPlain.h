#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// Plain counterparts of the Liechtenstein tax allocation and collective-investment routines:
// the same reads, sums and writes on plain vectors with QString::toDouble and QString::number.
namespace bench_fl {

// One page of a form as plain vectors of texts, numeric, computed and hidden values.
struct PlainPage {
  std::vector<QString> a = std::vector<QString>(140);
  std::vector<QString> n = std::vector<QString>(140);
  std::vector<QString> r = std::vector<QString>(140);
  std::vector<QString> d = std::vector<QString>(140);
};

struct PlainForm {
  PlainPage a;
  PlainPage b;
};

// The hand-over records by "<group> <page letter>", each split into its items.
using Records = QHash<QString, QStringList>;

// `mainB0` and `mainB11` are the main return's B.R000 and B.N011.
void plainHD(PlainForm& f, const Records& records, const QString& mainB0, const QString& mainB11,
             const QString& municipality);
void plainHH(PlainForm& f);
void plainHI(PlainForm& f);

}  // namespace bench_fl
