#pragma once

#include "tests/canton/Builds.h"
#include "tests/canton/Recorders.h"

#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/FormHelpers.h"
#include "schedules/ScheduleState.h"
#include "tests/core/ValueStoreFixture.h"

#include <QStringList>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace canton_testing {

// The separator behind each item of a hand-over record.
inline const QChar kItemSep(0xFF);

// The record of the items, each followed by the separator.
inline QString rec(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + kItemSep;
  return text;
}

// Makes the form of the code on the sheet the current one and writes its records.
inline void writeHandOver(const char* code, const char* sheet) {
  core::TaxForm& current = core::gTaxForm();
  current.Name = current.curName = QLatin1String(code);
  current.DBField = current.curDBField = QLatin1String(sheet);
  core::cantonLayer().KantonWriteUebergabe(QLatin1String(code));
}

// The record the writers left for the page.
inline const QString& handOverRecord(int page) { return core::valueStore().gUebergabePages.at(static_cast<std::size_t>(page)); }

// Registers the pages of the letters of the form of the code in the group ("WJ0 "), with the
// page mask and `size` values of each kind, as the catalogue does.
inline void makeFormPages(const char* group, const char* code, const char* letters, const char* mask, std::int16_t size) {
  for (const char* letter = letters; *letter; ++letter) {
    forms::MakeFormArgs args;
    args.DBField = QLatin1String(group);
    args.formCode = QLatin1String(code);
    args.pageLetter = QChar::fromLatin1(*letter);
    args.pages = QLatin1String(mask);
    args.AnzVA = args.AnzVN = args.AnzVR = args.AnzVD = size;
    forms::MakeForm(args);
  }
}

// A value put into the common arrays before a writer runs: its kind ('A', 'N', 'R' or 'D'), its
// page and index.
struct Put {
  char kind;
  int page;
  int index;
  QString value;
};

// What a writer hands over for the values it finds: the form's code and sheet, the values, and
// the records of pages A and B.
struct WriterCase {
  const char* code;
  const char* sheet;
  std::vector<Put> values;
  QString pageA;
  QString pageB;
};

// The hand-over writers of the build in the table of builds for `kanton` on the common arrays,
// with the form-data database of return 1234, a capital company's return and the federal
// forms' calls recorded.
class HandOverFixture : public testing_support::ValueStoreFixture {
 protected:
  explicit HandOverFixture(std::string_view kanton) : build_(buildRow(kanton)) {}

  void SetUp() override {
    ValueStoreFixture::SetUp();
    installLayer();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
    core::gProjekt().Kapital = true;
  }
  void TearDown() override {
    schedules::resetScheduleState();
    ValueStoreFixture::TearDown();
  }
  // The build's layer; a test that records what the layer does installs its own.
  virtual void installLayer() { core::setCantonLayer(build_.layer()); }

  static void write(const char* code, const char* sheet) { writeHandOver(code, sheet); }
  static const QString& record(int page) { return handOverRecord(page); }
  // The items of the page's record.
  static QStringList items(int page) {
    QStringList all = record(page).split(kItemSep);
    all.removeLast();
    return all;
  }
  // Fresh arrays for the next form.
  static void fresh() { core::resetValueStore(); }
  // Item n (from 1) of the page's record.
  static QString item(int page, int n) { return record(page).split(kItemSep).value(n - 1); }

  // Each case on fresh arrays: the records its writer leaves.
  static void expectRecords(const std::vector<WriterCase>& cases) {
    for (const WriterCase& c : cases) {
      SCOPED_TRACE(std::string(c.code) + " " + c.sheet);
      fresh();
      for (const Put& put : c.values) {
        core::ValueArray& array = put.kind == 'A' ? core::VA() : put.kind == 'N' ? core::VN() : put.kind == 'R' ? core::VR() : core::VD();
        array(put.page, put.index) = put.value;
      }
      write(c.code, c.sheet);
      EXPECT_EQ(record(0), c.pageA);
      EXPECT_EQ(record(1), c.pageB);
    }
  }

  static QString& va(int page, int i) { return core::VA()(page, i); }
  static QString& vn(int page, int i) { return core::VN()(page, i); }
  static QString& vr(int page, int i) { return core::VR()(page, i); }
  static QString& vd(int page, int i) { return core::VD()(page, i); }

  RecordingFederalForms* federal = nullptr;

 private:
  const BuildRow& build_;
};

// A save of the form of the code in the group, and what its parent-form update does: the calls
// the recording layer makes and those of the federal forms.
struct ParentUpdateCase {
  const char* code;
  const char* group;
  QStringList calls;
  QStringList federal;
};

// The hand-over fixture of the build `kanton`, its canton set, with the recording layer
// `Layer` in place of the build's.
template <class Layer>
class RecordingLayerFixture : public HandOverFixture {
 protected:
  explicit RecordingLayerFixture(const char* kanton) : HandOverFixture(kanton), kanton_(kanton) {}

  void SetUp() override {
    HandOverFixture::SetUp();
    core::gProjekt().setKanton(QLatin1String(kanton_));
  }
  void installLayer() override { layer = &install<Layer>(core::setCantonLayer); }

  // Each case in turn, from no calls: the update makes the case's calls and reports nothing.
  void expectParentUpdates(std::span<const ParentUpdateCase> cases) {
    for (const ParentUpdateCase& c : cases) {
      SCOPED_TRACE(std::string(c.code) + " " + c.group);
      layer->calls.clear();
      federal->calls.clear();
      layer->ParentFormUpdate(QLatin1String(c.code), QLatin1String(c.group));
      EXPECT_EQ(layer->calls, c.calls);
      EXPECT_EQ(federal->calls, c.federal);
      EXPECT_TRUE(dialogs().msgBoxes.empty());
    }
  }

  Layer* layer = nullptr;

 private:
  const char* kanton_;
};

}  // namespace canton_testing
