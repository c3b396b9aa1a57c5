#pragma once

#include "canton/common/Sheet.h"
#include "clients/ReturnHooks.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QComboBox>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace canton_testing {

// How much of each call the recorders note: the form code and the link (brief), or every
// argument (full).
enum class Recording { Brief, Full };

// The build's layer noting the canton calculation each OK asks for.
template <class Layer>
class KalkRecordingLayer final : public Layer {
 public:
  KalkRecordingLayer(QStringList& log, Recording recording) : calls(log), recording_(recording) {}
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override {
    calls << (recording_ == Recording::Full
                  ? QStringLiteral("KantonKalk(%1,%2,%3,%4)").arg(drawOnlyFields).arg(refresh).arg(noRedraw).arg(formCode)
                  : QStringLiteral("KantonKalk(%1)").arg(formCode));
  }
  QStringList& calls;

 private:
  Recording recording_;
};

// The page window noting the link refresh each OK asks for.
class LinkRecordingPage final : public clients::PageWindow {
 public:
  LinkRecordingPage(QStringList& log, Recording recording) : calls(log), recording_(recording) {}
  void LinkedFieldsAdaptVD(bool isGH, std::int16_t selVD, std::int16_t bit, std::int16_t page, bool clearing) override {
    QString call = QStringLiteral("AdaptVD(%1,%2,%3,%4").arg(isGH).arg(selVD).arg(bit).arg(page);
    if (recording_ == Recording::Full) call += QStringLiteral(",%1").arg(clearing);
    calls << call + QLatin1Char(')');
  }
  void LinkedFieldsColorChange() override { calls << QStringLiteral("ColorChange"); }
  QStringList& calls;

 private:
  Recording recording_;
};

// A build's layer noting its canton calculations into `calls`.
using RecordingLayer = std::function<std::unique_ptr<core::CantonLayer>(QStringList& calls, Recording recording)>;

template <class Layer>
std::unique_ptr<core::CantonLayer> recordingLayer(QStringList& calls, Recording recording) {
  return std::make_unique<KalkRecordingLayer<Layer>>(calls, recording);
}

// The helper dialogs of a build's main return on the real dialog frame and the main return's
// arrays: the shipped language file in the build's language ("Einschalten", "Ausschalten" and
// the cancel caption come from it), the build's layer `layer` and the page window recording into
// `calls`, the forms of the federal tax switched on.
class HelperDialogBase : public testing_support::CoreFixture {
 protected:
  HelperDialogBase(RecordingLayer layer, std::int16_t sprachwahl, Recording recording)
      : layer_(std::move(layer)), sprachwahl_(sprachwahl), recording_(recording) {}
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
    core::gProjekt().Sprachwahl = sprachwahl_;
    core::gProjekt().Pfad = dir();
    previous_ = core::setCantonLayer(layer_(calls, recording_));
    clients::returnHooks().pageWindow = std::make_shared<LinkRecordingPage>(calls, recording_);
    core::gProjekt().FB = true;
  }
  void TearDown() override {
    clients::resetReturnHooks();
    core::setCantonLayer(std::move(previous_));
    CoreFixture::TearDown();
  }
  // The page window shows the page; the icon of the field with the hidden index was clicked.
  static void open(const char* page, std::int16_t selVD, bool isGH = true) {
    core::TaxForm& form = core::gTaxForm();
    form.IsGH = isGH;
    form.page = QLatin1String(page);
    form.SelVD = selVD;
  }
  static core::ValueArrays& main() { return core::valueStore().mainForm; }
  // A row of a source combo chosen.
  static void choose(QComboBox& combo, const char* row) {
    combo.setEditText(QString::fromUtf8(row));
    emit combo.textActivated(combo.currentText());
  }
  static QStringList hidden(int page, std::initializer_list<int> indexes) {
    QStringList values;
    for (const int i : indexes) values << main().VD(page, i);
    return values;
  }
  // The inputs of the main return's calculation as the dispatcher runs it after OK: no master
  // data, addresses or items.
  static canton::SheetInputs mainReturnInputs() {
    canton::SheetInputs in;
    in.master = [](const QString&) { return QString(); };
    in.address = [](int) { return QString(); };
    in.item = [](const QString&, int, int) { return QString(); };
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    return in;
  }

  QStringList calls;

 private:
  RecordingLayer layer_;
  std::int16_t sprachwahl_;
  Recording recording_;
  std::unique_ptr<core::CantonLayer> previous_;
};

// The helper dialogs of the build of the layer `Layer`.
template <class Layer>
class HelperDialogFixture : public HelperDialogBase {
 protected:
  explicit HelperDialogFixture(std::int16_t sprachwahl = 1, Recording recording = Recording::Brief)
      : HelperDialogBase(recordingLayer<Layer>, sprachwahl, recording) {}
};

}  // namespace canton_testing
