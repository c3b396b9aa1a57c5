#pragma once

#include "core/KeyedCollection.h"
#include "forms/Bilder.h"
#include "forms/Eingaben.h"
#include "forms/Linie.h"
#include "forms/Options.h"
#include "forms/Oval.h"
#include "forms/Texte.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace forms {

// A picture control of the page window, for a picture of the page or an option icon. The page
// window turns each slot into a control; the drawing places and shows it.
struct ImageSlot {
  QString file;  // the file loaded; empty when the control has no picture
  QImage image;
  bool stretched = true;
  bool border = false;
  QString tag;      // pictures: the picture name
  QString toolTip;  // icons
  bool visible = false;
};

// Slots numbered from 1 in the order they are loaded.
class ImageSlots {
 public:
  ImageSlot& load() { return slots_.emplace_back(); }
  ImageSlot& operator()(int number) { return slots_.at(static_cast<std::size_t>(number - 1)); }
  const ImageSlot& operator()(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
  int count() const { return static_cast<int>(slots_.size()); }

 private:
  std::vector<ImageSlot> slots_;
};

// How reading a page description went.
struct ReadMMFResult {
  // The page cannot be built: the description is missing, unreadable or damaged. Names the
  // file (and the record).
  std::optional<QString> error;
  // The pictures that were left out because their file is missing or unreadable, one message
  // each naming the file.
  QStringList warnings;
};

// What the page window of one open page reads from its description and flag files: the
// element collections, the option icons and the picture controls. The window owns it and
// delegates its readers to it.
class PageContent {
 public:
  std::vector<Texte> colTexte;
  std::vector<Linie> colLinien;
  std::vector<Oval> colOvale;
  std::vector<Linie> colLinien2;
  std::vector<Texte> colTexte2;
  std::vector<Bilder> colBilder;
  // Input fields keyed by their three-digit index ("065").
  core::KeyedCollection<Eingaben> colVA;
  core::KeyedCollection<Eingaben> colVN;
  core::KeyedCollection<Eingaben> colVR;
  std::vector<Options> colOptions;
  // imgBilder(n) belongs to colBilder[n - 1], imgOptions(n) to colOptions[n - 1].
  ImageSlots imgBilder;
  ImageSlots imgOptions;
  // The largest index of each field kind met (from 0).
  std::int16_t HighestVA = 0;
  std::int16_t HighestVN = 0;
  std::int16_t HighestVR = 0;
  // The last drawn text of each field, index 0..highest index of the kind.
  std::vector<QString> arrDrawnVA;
  std::vector<QString> arrDrawnVN;
  std::vector<QString> arrDrawnVR;
  float diff_X_VD = 0;
  float diff_Y_VD = 0;

  // Reads the description of the current page (gTaxForm) into the empty collections: asks the
  // canton layer and the schedules for each field's attributes, adds the option icons, loads
  // the pictures and barcode symbols, and sets the page's barcode orientation and picture
  // variant letter. The link table of the page is built before.
  ReadMMFResult ReadMMF();

  // Read the flag files of the current page for text, numeric and computed fields into the
  // print flags (index 0..count of the kind) and the fields' ShowNull; called in this order
  // after ReadMMF.
  void ReadVANoPrint();
  void ReadVNNoPrint();
  void ReadNullPrint();
};

}  // namespace forms
