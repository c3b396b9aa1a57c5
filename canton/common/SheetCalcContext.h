#pragma once

#include "canton/common/Sheet.h"
#include "federal/CalcContext.h"

// The federal steps' view of a canton's open form (its SheetInputs), so that a form routine on
// the shared sheet frame can call the shared federal steps (the taxpayer header, the place of
// signature) with what its layer or its test handed in.
namespace canton {

class SheetCalcContext final : public federal::CalcContext {
 public:
  SheetCalcContext(const SheetInputs& in, const QString& cantonCode);

  QString master(const QString& column) const override;
  QString addressLine(int line) const override;
  QString municipality() const override;
  QString socialSecurityNumber() const override;
  bool hasSpouse() const override;
  QString handOver(const QString& group, int page, int item) const override;
  QStringList handOverItems(const QString& group, int page) const override;
  QString handOverRecord(const QString& group, int page) const override;
  QString text(const QString& key) const override;

 private:
  const SheetInputs& in_;
};

}  // namespace canton
