#include "core/Blanks.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/Barcodes.h"
#include "forms/ClientValues.h"
#include "core/CantonLayer.h"
#include "forms/PageGlobals.h"
#include "forms/PageReading.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TempDir.h"

#include <QFileInfo>

#include <algorithm>

namespace forms::reading {
namespace {

// The social-security number as a Code 128 content: without its points, at least 11 digits.
QString ahvContent() {
  QString number = core::trimBlanks(GetAHVNr().remove(QLatin1Char('.')));
  if (number.size() < 11) number = number.leftJustified(11, QLatin1Char('0'));
  return number;
}

// The register number as the "NDC" symbol's content; a number that is not 11 or 17 digits is
// reported (outside print runs) and still rendered, an empty one as "?".
QString registerContent() {
  QString number = RegisterNr();
  number.remove(QLatin1Char('/')).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
  number = core::trimBlanks(number);
  const bool digits = std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
  if (!digits || (number.size() != 11 && number.size() != 17)) {
    if (!printRun().gSilentMessages)
      platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Ungültige Kapitelnummer")), 0, QString());
    if (number.isEmpty()) number = QStringLiteral("?");
  }
  return number;
}

// The file of an ordinary picture: the variant with gPictureVariant before the extension when it
// exists in the page-description folder, else the picture itself.
QString pictureFile(const QString& name) {
  const QString folder = core::gProjekt().MMFPfad();
  const qsizetype stem = std::max<qsizetype>(0, name.size() - 4);
  const QString variant = platform::resolvePath(folder + name.left(stem) + printRun().gPictureVariant + name.mid(stem));
  if (QFileInfo(variant).isFile()) return variant;
  return platform::resolvePath(folder + name);
}

bool loadInto(ImageSlot& slot, const QString& file) {
  if (!QFileInfo(file).isFile()) return false;
  QImage image(file);
  if (image.isNull()) return false;
  slot.file = file;
  slot.image = std::move(image);
  return true;
}

// A "BARCODE<n>" placeholder of a build without PDF417: the canton's n-th Aztec data string
// (on pages after A the (n + 9)-th) as an Aztec symbol "barcode<n>".
void aztecData(ImageSlot& slot, const QString& upper) {
  const int digits = static_cast<int>(std::find_if(upper.cbegin() + 7, upper.cend(), [](QChar c) { return !c.isDigit(); }) -
                                      (upper.cbegin() + 7));
  bool ok = false;
  const int n = upper.mid(7, digits).toInt(&ok);
  if (!ok) return;
  const int index = core::gTaxForm().page == QLatin1String("A") ? n : n + 9;
  const QString data = core::cantonLayer().BarcodeAztecData(static_cast<std::int16_t>(index));
  if (data.isEmpty()) return;
  const QString symbol = QString::number(n);
  barcodeRoutines().DrawAztecSymbol(data, symbol, QString(), QString(), false);
  loadInto(slot, platform::tempDir() + QStringLiteral("/barcode") + symbol + QStringLiteral(".png"));
}

}  // namespace

void readPicture(PageContent& page, const QString& columns, ReadingState& state) {
  Bilder& picture = page.colBilder.emplace_back();
  picture.Coordinates(columns);
  ImageSlot& slot = page.imgBilder.load();
  slot.stretched = true;
  slot.tag = picture.Picture;
  slot.border = picture.Outline;

  BarcodeRoutines& routines = barcodeRoutines();
  const QString upper = picture.Picture.toUpper();
  const QString kind = upper.left(7);
  if (kind == QLatin1String("CODEAHV")) {
    const QString content = ahvContent();
    pageGlobals().gCode128Content = content;
    routines.DrawCode128(content, false, true, QString());
    loadInto(slot, Code128WmfPath(content));
  } else if (kind == QLatin1String("CODE39.") || kind == QLatin1String("CODE391") || kind == QLatin1String("CODE392")) {
    const QString content = routines.Code39Content(core::trimBlanks(upper), 1);
    if (!core::isBlank(content)) {
      routines.DrawCode39(content, false);
      loadInto(slot, Code39WmfPath(content));
    }
  } else if (kind == QLatin1String("CODE128")) {
    const QString content = routines.Code128Content(core::trimBlanks(upper), 1);
    if (!core::isBlank(content)) {
      routines.DrawCode128(content, false, false, state.pageCode);
      loadInto(slot, Code128WmfPath(content));
    }
  } else if (kind == QLatin1String("NDC.WMF")) {
    const QString path = platform::tempDir() + QStringLiteral("/NDC.png");
    routines.DrawAztecSymbol(registerContent(), QStringLiteral("NDC"), QStringLiteral("NDC"), path, false);
    loadInto(slot, path);
  } else if (kind == QLatin1String("BARCODE")) {
    // The content is written before the page's first symbol is placed.
    if (!state.barcodeSeen) {
      state.barcodeSeen = true;
      // Content whose failure the print run has shown is not built again.
      if (pageGlobals().gBarcodeFile.isEmpty() && !printRun().barcodeFailed)
        pageGlobals().gBarcodeFile = core::cantonLayer().WriteBarcodeXml(true);
    }
    if (core::gProjekt().PDF417) {
      // The page drawing draws the 2-D symbols itself.
      slot.stretched = false;
    } else if (!printRun().barcodeFailed) {
      aztecData(slot, upper);
    }
  } else {
    const QString file = pictureFile(picture.Picture);
    if (!loadInto(slot, file)) state.warnings << QStringLiteral("The picture %1 is missing or cannot be read").arg(file);
  }
}

}  // namespace forms::reading
