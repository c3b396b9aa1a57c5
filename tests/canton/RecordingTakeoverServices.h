#pragma once

#include "core/Error.h"
#include "core/TakeoverServices.h"
#include "core/ValueStore.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace canton_testing {

// The carry-over window's services over an old return held in memory: its pages by group,
// and a record of every page set stored for the new return and of the calls made. A build's
// test adds the services its takeover asks for beside these.
class RecordingTakeoverServices : public core::TakeoverServices {
 public:
  std::map<QString, core::ValueArrays> oldPages;
  std::vector<FormRow> rows;
  QString failingGroup;  // LesenDBAlt of this group fails

  QStringList calls;
  std::map<QString, core::ValueArrays> stored;  // by group

  std::vector<FormRow> formList() override { return rows; }
  void LesenDBAlt(const QString& group, const QString& pages, std::int32_t oldId) override {
    calls << QStringLiteral("read %1 %2 %3").arg(group, pages).arg(oldId);
    if (group == failingGroup) throw core::Error(3021, QStringLiteral("No current record"));
    if (oldPages.count(group)) oldArrays() = oldPages.at(group);
  }
  void Speichern_Neu(const QString& group, const QString& code, const QString& pages, std::int32_t newId) override {
    calls << QStringLiteral("store %1 %2 %3 %4").arg(group, code, pages).arg(newId);
    stored.insert_or_assign(group, core::valueStore().pages);
  }
  void EG_Formulare(const QString& group, std::int32_t oldId, std::int32_t newId, bool a, bool b) override {
    calls << QStringLiteral("EG_Formulare %1 %2 %3 %4 %5").arg(group).arg(oldId).arg(newId).arg(a).arg(b);
  }

  // Last year's pages of the group, empty until a test fills them.
  core::ValueArrays& old(const char* group) {
    return oldPages.try_emplace(QLatin1String(group), core::ValueStore().pages).first->second;
  }
  // The pages stored for the group; throws when none were.
  core::ValueArrays& got(const char* group) {
    const auto found = stored.find(QLatin1String(group));
    if (found == stored.end()) throw std::runtime_error(std::string("not stored: ") + group);
    return found->second;
  }
  QStringList callsStarting(const char* prefix) const {
    return calls.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(prefix)));
  }
};

// Whether no value of any page is filled.
inline bool allEmpty(const core::ValueArrays& arrays) {
  for (const core::ValueArray* array : {&arrays.VA, &arrays.VN, &arrays.VR, &arrays.VD})
    for (int page = 0; page < core::kPageRows; ++page)
      for (const QString& value : array->row(page))
        if (!value.isEmpty()) return false;
  return true;
}

}  // namespace canton_testing
