/*
 * Presents a form's SheetInputs through the interface that the federal calculation steps expect.
 * The constructor copies the plain values once, while master data, address and hand-over items are
 * fetched on each call. The inputs are kept by reference and must outlive this object.
 */
#include "canton/common/SheetCalcContext.h"

#include "core/Texts.h"

namespace canton {

SheetCalcContext::SheetCalcContext(const SheetInputs& in, const QString& cantonCode) : in_(in) {
  canton = cantonCode;
  year = in.year;
  capitalCompany = in.kapital;
  group = in.group;
  formCode = in.formCode;
}

QString SheetCalcContext::master(const QString& column) const { return in_.master(column); }
// An unset address function is allowed for here; master and item are called untested and must be
// set.
QString SheetCalcContext::addressLine(int line) const { return in_.address ? in_.address(line) : QString(); }
QString SheetCalcContext::municipality() const { return in_.municipality; }
QString SheetCalcContext::socialSecurityNumber() const { return QString(); }
bool SheetCalcContext::hasSpouse() const { return in_.married; }
QString SheetCalcContext::handOver(const QString& g, int page, int item) const { return in_.item(g, page, item); }
// The shared steps that these forms call read single items only.
QStringList SheetCalcContext::handOverItems(const QString&, int) const { return {}; }
QString SheetCalcContext::handOverRecord(const QString&, int) const { return QString(); }
QString SheetCalcContext::text(const QString& key) const { return core::GetSprachText(key); }

}  // namespace canton
