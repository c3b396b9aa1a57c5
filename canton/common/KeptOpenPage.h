#pragma once

#include "core/ValueArrays.h"
#include "core/ValueStore.h"

#include <QString>

#include <array>

// The open page's state that reading and saving another form overwrites: the shared arrays,
// the hand-over records of its pages, the changed flag and the current-page record. Kept
// when made and put back when it ends, also when an error leaves the scope.
namespace canton {

class KeptOpenPage {
 public:
  KeptOpenPage();
  ~KeptOpenPage();
  KeptOpenPage(const KeptOpenPage&) = delete;
  KeptOpenPage& operator=(const KeptOpenPage&) = delete;

 private:
  core::ValueArrays pages_;
  std::array<QString, core::kPageRows> handOver_;
  bool pageChanged_;
  std::array<QString, 4> cur_;
};

}  // namespace canton
