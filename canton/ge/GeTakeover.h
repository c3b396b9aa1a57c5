#pragma once

#include "core/TakeoverServices.h"

#include <QString>

#include <cstdint>

// The Geneva previous-year takeover: per form group, which values of the old return become
// values of the new one, and which columns of its schedules are carried.
namespace canton::ge {

class GeTakeover {
 public:
  GeTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

  // Walks the selected rows of the form list; false when a routine or the walk failed.
  bool run();

  void UebernahmeFormGH();
  void UebernahmeFormVE();
  void UebernahmeFormWJ();
  void UebernahmeFormSJ();
  void UebernahmeFormB3();
  void UebernahmeFormSM();
  void UebernahmeFormAA();
  void UebernahmeFormHH(const QString& prefix);
  void UebernahmeFormBL();
  void UebernahmeFormVP();
  void UebernahmeFormHJ();
  void UebernahmeFormEA(const QString& code);
  void UebernahmeFormEB(const QString& code);
  void UebernahmeFormQE();
  void UebernahmeFormTR();
  void UebernahmeFormED(const QString& code);

 private:
  void dispatch(const QString& group);
  // Runs a routine; its failure is shown with the label and the walk goes on.
  template <typename Routine>
  void guarded(const char* label, Routine routine);
  // Fresh new arrays, the old pages of the group read into fresh old arrays.
  void readOld(const QString& group, const QString& pages);
  void store(const QString& group, const QString& formCode, const QString& pages);
  void schedule(const QString& key, const QString& mask, const QString& map = {}, int oldColumns = 0);
  void mainFields(int lastPageD);
  void allocationSheets(const QString& code, int carriedB, const char* firstList, const char* secondList);

  core::TakeoverServices& services_;
  const std::int32_t oldId_;
  const std::int32_t newId_;
  bool complete_ = true;
};

}  // namespace canton::ge
