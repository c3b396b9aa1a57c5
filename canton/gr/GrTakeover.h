#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>

// The Graubünden previous-year takeover: per form group, which values of the old return become
// values of the new one and which columns of its schedules start empty; the date of the
// takeover stamped into the form-data database at the end.
namespace canton::gr {

class GrTakeover {
 public:
  GrTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

  // Walks the selected rows of the form list; false when a routine or the walk failed. A
  // failed stamp throws (the window rolls the return back).
  bool run();

  void UebernahmeFormGH();
  void UebernahmeFormVE();
  void UebernahmeFormG3();
  void UebernahmeFormGJ();
  void UebernahmeFormKJ();
  void UebernahmeFormHJ();
  void UebernahmeFormAB();
  void UebernahmeFormD2();
  void UebernahmeFormD3();
  void UebernahmeFormWJ();
  void UebernahmeFormSJ();
  void UebernahmeFormGO();
  void UebernahmeFormHB();
  void UebernahmeFormBS();
  void UebernahmeFormSS();
  void UebernahmeFormAA();

 private:
  void dispatch(const QString& group);
  // Runs a routine; its failure is shown with the label and the walk goes on.
  template <typename Routine>
  void guarded(const char* label, Routine routine);
  // Fresh new and old arrays.
  void clear();
  // Fresh arrays, the old pages of the group read into the old ones.
  void readOld(const QString& group, const QString& pages);
  // Fresh arrays and, when the old return has the group, its pages read.
  bool readIfRecorded(const QString& group, const QString& pages);
  void store(const QString& group, const QString& formCode, const QString& pages);
  void schedule(const QString& key, const QString& mask = {}, const QString& map = {}, const QString& oldKey = {});
  // Page D of the main and association returns: the loss lists shifted by one year.
  void pageD();
  void stamp();

  core::TakeoverServices& services_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  bool complete_ = true;
};

}  // namespace canton::gr
