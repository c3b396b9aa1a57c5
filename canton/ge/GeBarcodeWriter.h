#pragma once

#include "canton/ge/GeBarcodeMapEntry.h"
#include "canton/ge/GeBarcodeValues.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace core {
class CantonLayer;
}

// The form entries of the Geneva barcode document: each entry of the barcode map walked over
// the open return, its form read and computed, its values, schedule tables and sheets
// appended to the document's text.
namespace canton::ge::barcode {

// Where the walk finds the schedule columns and the sheet entries of the barcode map.
struct MapParts {
  // The schedule map's file, and whether it could be loaded at all.
  QString file;
  std::function<bool()> available;
  // The column rows of a schedule key, or null when the map has no element for it. The rows
  // stay valid while the document is built.
  std::function<const std::vector<QStringList>*(const QString& key)> schedule;
  // The sheet entry of a four-character key, or null; valid while the document is built.
  std::function<const MapEntry*(const QString& key)> sheet;
};

// Stores a form after it was read for the document (form code, page group, page letters,
// the parent-form update switched off).
using StoreForm = std::function<void(const QString& formCode, const QString& group, const QString& pages, bool noParentUpdate)>;

class BarcodeWriter {
 public:
  BarcodeWriter(core::CantonLayer& layer, MapParts parts, StoreForm store);

  QString& text() { return text_; }

  // Appends one value record, or nothing when its prepared value is blank and m is not 1.
  void WriteXmlWert(const QString& f, const QString& c, const QString& type, const QString& value,
                    const QString& conversion, const QString& zeroRule, const QString& m);
  // Appends the entry of one form entry of the map, or nothing when it writes no value.
  void WriteXmlTabelle(const core::BarcodeMapNode& entry);
  void WriteXmlTabelle(const MapEntry& entry);

  // The collected schedules of the real-estate sheets (HH), the association's real-estate
  // sheets (VH) and the participation sheets (B3).
  void SammelAufstellungHH();
  void SammelAufstellungVH();
  void SammelAufstellungB3();

  // The code of a place name: municipality, else canton, else country.
  QString OrtCodeNummer(const QString& name);

 private:
  struct OpenTag {
    QString end;
    qsizetype start;
    qsizetype afterStart;
    bool vanishWhenEmpty;
  };
  void open(const QString& startLines, const QString& endLines, bool vanishWhenEmpty);
  void close();
  void closeDownTo(std::size_t depth);

  void WriteXmlFormular(const MapEntry& entry, const QString& group);
  void WriteXmlBeiblatt(const MapEntry& sheet, const QString& group);
  void readForm(const MapEntry& entry, const QString& group, bool sheet);
  void valueRows(const MapEntry& entry, bool sheet, QSet<QString>& written);
  void WriteXmlSeitenWert(const QStringList& row);
  void scheduleTable(const QString& key);
  // The rows of the sources, in order, stored as the target's content. A failing step ends the
  // collection, or with `showAndGoOn` is shown and the next step follows.
  void collect(const QStringList& sources, const QString& target, bool showAndGoOn);
  // The schedule map is there; reported once when it is not.
  bool scheduleMapAvailable();
  // An error that ends a walk: logged, and shown in the internal mode.
  void report(int number, const QString& description);

  core::CantonLayer& layer_;
  MapParts parts_;
  StoreForm store_;
  QString text_;
  std::vector<OpenTag> tags_;
  CountryCodes countries_;
  QHash<QString, QString> placeCodes_;  // the code of each place name met so far
  bool countriesReported_ = false;
  bool scheduleMapFound_ = false;
  bool scheduleMapReported_ = false;
  int entryNumber_ = 0;
};

}  // namespace canton::ge::barcode
