#pragma once

#include "tests/canton/DemoBuildFixture.h"

#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "shell/SwitchProgram.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace canton_tests {

// The items of a hand-over record as it stores them, each followed by the separator.
inline QString handOverItems(std::initializer_list<const char*> values) {
  QString text;
  for (const char* value : values) text += QString::fromUtf8(value) + QChar(0xFF);
  return text;
}

// The demo folder of the build `kanton` with the demo's further returns, opened the ways a
// user opens them.
class DemoReturnsFixture : public DemoBuildFixture {
 protected:
  explicit DemoReturnsFixture(std::string_view kanton) : DemoBuildFixture(kanton) {}

  // The build started and the return open.
  void open(std::int32_t returnId) {
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(returnId, true));
  }

  // Another return opened in the started build: the open page closed and the last return's
  // values dropped.
  void reopen(std::int32_t returnId) {
    if (window_) window_->Unload();
    window_.reset();
    core::resetValueStore();
    ASSERT_TRUE(clients::KundeInit(returnId, true));
  }

  // Opens the return as the browser does: its master data, then the build switched to the
  // return's type, which rebuilds the forms menu and the catalogue for its kind.
  void openAsTheBrowserDoes(std::int32_t returnId) {
    ASSERT_NO_FATAL_FAILURE(reopen(returnId));
    QString key;
    ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  }

  // The hand-over record a saved sheet left for the group on the page.
  static QString record(int page, const char* group) { return core::Ueb_Read(page, QLatin1String(group)); }
};

}  // namespace canton_tests
