#pragma once

#include "core/TakeoverServices.h"
#include "transfer/CarryOverContext.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// The carry-over window's services to the canton layer, on the return in progress: last
// year's rows read once, the new return's pages and schedules saved through the open-return
// recordsets (which the run points at the new return), and the columns the rules set on the
// new return row.
namespace transfer {

class CarryOverServices : public core::TakeoverServices {
 public:
  // The window's form list and options, as the run hands them over.
  std::vector<FormRow> forms;
  std::array<bool, 3> checkbox{false, true, false};
  // The old return of the run, or none.
  const OldReturnRows* old = nullptr;
  // Columns of the new return row set by the rules, written when the row is saved.
  std::map<QString, QString> masterValues;
  // The legal-entity kind of the return in progress.
  std::int16_t jurTyp = 0;

  std::vector<FormRow> formList() override { return forms; }
  bool blnSuccessful() override;
  std::int16_t gJurTyp() override { return jurTyp; }
  bool schuldbetragUebernehmen() override { return checkbox[2]; }
  bool Checkbox(int index) override;

  QString Form_Lesen_Alt(const QString& page, const QString& group, const QString& table, std::int32_t id) override;
  bool Form_Erfasst(const QString& group, const QString& pages, std::int32_t id) override;
  void LesenDBAlt(const QString& group, const QString& pages, std::int32_t oldReturnId) override;
  void Speichern_Neu(const QString& group, const QString& formCode, const QString& pages,
                     std::int32_t newReturnId) override;

  QString Auf_Lesen_Alt(const QString& key) override;
  QString UebernahmeAufstellung(const QString& key, const QString& mask, std::int32_t newReturnId,
                                const QString& columnMap, int oldColumns, const QString& oldKey) override;
  void SpeichernAufst(const QString& key, const QString& rows, std::int32_t newReturnId, int count) override;
  void NOTIZEN(std::int32_t oldReturnId, std::int32_t newReturnId, const QString& group) override;

  void EG_Formulare(const QString& group, std::int32_t oldReturnId, std::int32_t newReturnId, bool noGuidedInput,
                    bool total) override;
  void MA(std::int32_t oldReturnId, std::int32_t newReturnId, int highest) override;

  void setNewMasterValue(const QString& column, const QString& value) override;
  QString NextYear(const QString& date) override;

  // Stores the content directly as the new return's schedule row (the two lists of
  // additions, which have no definition); a row of another return is logged, not written.
  void AufSpeichernSpecial(const QString& key, std::int32_t id, const QString& content);
};

}  // namespace transfer
