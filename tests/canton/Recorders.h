/*
 * Stands in for the federal forms, the canton services and the schedule windows, turning calls
 * into lines of text that a test can compare. install() hands a recorder over for good, while
 * FederalCallsScope puts the earlier federal forms back when it ends. Either way ownership goes to
 * the setter, so the pointer or reference kept by the test is good only while the recorder stays
 * installed. RecordingReads differs from the rest: it logs a read and then lets the real layer
 * carry it out.
 */
#pragma once

#include "core/CantonServices.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "forms/PageSchedules.h"

#include <QStringList>

#include <memory>

namespace canton_testing {

// Every call of the federal forms and of the services, in order, with its arguments.
class RecordingFederalForms final : public core::FederalForms {
 public:
  // One list for all methods, so the order between different calls can be checked too. It only
  // grows; a test that wants just the later calls has to clear it itself.
  QStringList calls;
  std::int16_t status = 0;         // what ErsteLetzte reports
  QString scheduleData;            // what FederalScheduleData answers
  bool calculationFails = false;   // CalcFederalForm raises an error

  void BuildFederalFormsMenu(const QString& code, std::int16_t& group, std::int16_t, std::int16_t) override {
    // The group is logged as it came in and left unchanged; the last two arguments are not logged.
    calls << QStringLiteral("BuildFederalFormsMenu(%1,%2)").arg(code).arg(group);
  }
  void DefineFederalPages(const QString& key, const QString& caption, std::int32_t index, std::int16_t takeover) override {
    // Key and caption are filled in together, so a "%2" inside the key would not be replaced by
    // the caption.
    calls << QStringLiteral("DefineFederalPages(%1,%2,%3,%4)").arg(key, caption).arg(index).arg(takeover);
  }
  void ErsteLetzte(const QString& page, std::int16_t& result) override {
    calls << QStringLiteral("ErsteLetzte(%1)").arg(page);
    // Overwrites whatever the caller had in result, with 0 unless the test sets status.
    result = status;
  }
  void SetFederalGridRegions(const QString& page) override { calls << QStringLiteral("SetFederalGridRegions(%1)").arg(page); }
  void FederalFieldAttribute(const QString& page, const QString& kind, std::int16_t index) override {
    calls << QStringLiteral("FederalFieldAttribute(%1,%2,%3)").arg(page, kind).arg(index);
  }
  void OpenDialogSchedule(const QString& name) override { calls << QStringLiteral("OpenDialogSchedule(%1)").arg(name); }
  void ReadFederalForm(const QString& code) override { calls << QStringLiteral("ReadFederalForm(%1)").arg(code); }
  void CalcFederalForm(const QString& code) override {
    calls << QStringLiteral("CalcFederalForm(%1)").arg(code);
    // Thrown after logging, so a failed calculation still shows up in calls.
    if (calculationFails) throw core::Error(5, QStringLiteral("Division par zéro"));
  }
  void CalcFederalFormMA(std::int16_t highestSheet) override {
    calls << QStringLiteral("CalcFederalFormMA(%1)").arg(highestSheet);
  }
  void WriteFederalForm(const QString& code) override { calls << QStringLiteral("WriteFederalForm(%1)").arg(code); }
  void DefineFederalLinkedFields(const QString& page, bool main) override {
    calls << QStringLiteral("DefineFederalLinkedFields(%1,%2)").arg(page).arg(main);
  }
  QString FederalScheduleData(const QString& key) override {
    calls << QStringLiteral("FederalScheduleData(%1)").arg(key);
    return scheduleData;
  }
  // The grid is neither used nor logged, so a null pointer will do here.
  void FormatFederalGridAmounts(const QString& key, core::ScheduleGridAccess*) override {
    calls << QStringLiteral("FormatFederalGridAmounts(%1)").arg(key);
  }
};

class RecordingServices final : public core::CantonServices {
 public:
  QStringList calls;
  void MakeMenuStd(std::int16_t& group, std::int16_t stage) override {
    calls << QStringLiteral("MakeMenuStd(%1)").arg(stage);
    // The caller gets a group number back: 8 for stage 1, 7 for any other stage.
    group = stage == 1 ? 8 : 7;
  }
  void NewGrids() override { calls << QStringLiteral("NewGrids"); }
  void ClearFieldAttributes() override { calls << QStringLiteral("ClearFieldAttributes"); }
  void RefreshOpenPage(bool keepEditor, bool onlyInputs) override {
    calls << QStringLiteral("RefreshOpenPage(%1,%2)").arg(keepEditor).arg(onlyInputs);
  }
  void ShowFrmOverwrite() override { calls << QStringLiteral("ShowFrmOverwrite"); }
  void CarryOverSelectedForms(std::int32_t oldId, std::int32_t newId, bool income) override {
    calls << QStringLiteral("CarryOverSelectedForms(%1,%2,%3)").arg(oldId).arg(newId).arg(income);
  }
};

// Records the schedule windows the options icons open, with their three flags.
class RecordingSchedules final : public forms::PageSchedules {
 public:
  QStringList opened;
  void OpenSchedule(const QString& key, bool& first, bool& second, bool& third) override {
    // The flags are logged as they arrive and not changed; true, false, false ends the line in "
    // 100".
    opened << QStringLiteral("%1 %2%3%4").arg(key).arg(first).arg(second).arg(third);
  }
};

// Records the federal calls while it lives; then the federal forms before it come back.
class FederalCallsScope {
 public:
  FederalCallsScope() {
    auto recorder = std::make_unique<RecordingFederalForms>();
    // Taken before the move, which leaves the local pointer empty.
    federal = recorder.get();
    previous_ = core::setFederalForms(std::move(recorder));
  }
  // After this the federal pointer must no longer be used. Nested scopes have to end in reverse
  // order, as local variables do, or an older recorder would be put back.
  ~FederalCallsScope() { core::setFederalForms(std::move(previous_)); }
  FederalCallsScope(const FederalCallsScope&) = delete;
  FederalCallsScope& operator=(const FederalCallsScope&) = delete;

  RecordingFederalForms* federal = nullptr;

 private:
  std::unique_ptr<core::FederalForms> previous_;
};

// Installs a recorder and keeps a pointer to it.
template <typename T, typename Install>
T& install(Install setter) {
  auto recorder = std::make_unique<T>();
  T& kept = *recorder;
  // What the setter returns is dropped, so nothing here can bring back the implementation
  // installed before.
  setter(std::move(recorder));
  return kept;
}

// Records the federal groups the forms menu adds (with " hidden" and " start" as flagged) and the
// pages the catalogue hands to the federal forms ("key|caption|takeover").
class MenuFederalForms final : public core::FederalForms {
 public:
  QStringList groups;
  QStringList pages;
  void BuildFederalFormsMenu(const QString& code, std::int16_t&, std::int16_t hidden, std::int16_t start) override {
    // Any nonzero flag counts, and " hidden" comes before " start": code "GH" with both set gives
    // "GH hidden start".
    groups << code + (hidden != 0 ? QStringLiteral(" hidden") : QString()) + (start != 0 ? QStringLiteral(" start") : QString());
  }
  void DefineFederalPages(const QString& key, const QString& caption, std::int32_t, std::int16_t takeover) override {
    pages << QStringLiteral("%1|%2|%3").arg(key, caption).arg(takeover);
  }
};

// The build's layer `Layer` with the reads it makes recorded, as "read <key> <mask>".
template <class Layer>
class RecordingReads : public Layer {
 public:
  QStringList calls;
  void KantonLesen(const QString& key, const QString& mask) override {
    // Logged before the layer runs, so reads it makes in turn through this virtual method follow
    // the one that caused them.
    calls << QStringLiteral("read %1 %2").arg(key, mask);
    Layer::KantonLesen(key, mask);
  }
};

}  // namespace canton_testing
