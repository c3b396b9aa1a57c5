#pragma once

#include "Recorders.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/TaxForms.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace canton_testing {

// The names of the form routines a recording layer ran; `failing` makes that routine raise an
// error with `message`.
class RoutineCalls {
 public:
  virtual ~RoutineCalls() = default;
  QStringList calls;
  QString failing;
  QString message = QStringLiteral("Division durch Null");  // the error's text

 protected:
  void run(const char* name) {
    calls << QLatin1String(name);
    if (failing == QLatin1String(name)) throw core::Error(11, message);
  }
};

// A canton layer whose form routines record their names. A build's recorder overrides each
// routine with `run("KalkXX")`.
template <class Layer>
class RecordingLayer : public Layer, public RoutineCalls {
 protected:
  using RoutineCalls::run;
};

// The dispatcher of a build on `Fixture`, with the recording layer `Recorder` and recording
// federal forms and services installed; the open form is `openForm`.
template <class Fixture, class Recorder>
class DispatcherFixture : public Fixture {
 protected:
  explicit DispatcherFixture(const char* openForm) : openForm_(openForm) {}

  void SetUp() override {
    Fixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    services = &install<RecordingServices>(core::setCantonServices);
    layer = &install<Recorder>(core::setCantonLayer);
    core::gTaxForm().Name = QLatin1String(openForm_);
  }
  QStringList calls() const { return layer->calls + federal->calls + services->calls; }
  void kalk(const QString& code, bool noRedraw) {
    bool flag = noRedraw;
    core::cantonLayer().KantonKalk(false, true, flag, code);
  }

  // Each code reaches the one routine or federal call it is paired with; the services see
  // nothing and no message shows.
  void expectDispatch(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& [code, expected] : cases) {
      layer->calls.clear();
      federal->calls.clear();
      kalk(QLatin1String(code), true);
      EXPECT_EQ(layer->calls + federal->calls, QStringList{QLatin1String(expected)}) << code;
    }
    EXPECT_TRUE(services->calls.isEmpty());
    EXPECT_TRUE(this->dialogs().systemBoxes.empty());
  }

  // The routine of `code` fails: shown once and the page refreshed when the dispatcher
  // handles it; raised to the caller, with no message, when the caller takes it.
  void expectAnErrorShownOnceUnlessTheCallerTakesIt(const char* code = "GH", const char* routine = "KalkHauptformular") {
    const QString name = QLatin1String(routine);
    layer->failing = name;
    kalk(QLatin1String(code), false);
    ASSERT_EQ(this->dialogs().systemBoxes.size(), 1u);
    EXPECT_EQ(this->dialogs().systemBoxes[0].text, layer->message);
    EXPECT_EQ(calls(), (QStringList{name, QStringLiteral("RefreshOpenPage(1,0)")}));

    this->dialogs().systemBoxes.clear();
    layer->calls.clear();
    services->calls.clear();
    EXPECT_THROW(kalk(QLatin1String(code), true), core::Error);
    EXPECT_TRUE(this->dialogs().systemBoxes.empty());
    EXPECT_EQ(calls(), QStringList{name});
    layer->calls.clear();
    layer->failing.clear();
  }

  RecordingFederalForms* federal = nullptr;
  RecordingServices* services = nullptr;
  Recorder* layer = nullptr;

 private:
  const char* openForm_;
};

}  // namespace canton_testing
