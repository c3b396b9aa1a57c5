/*
 * Turns a SoBarcodeSource into the record text of the barcode and packs that text in a separate
 * step. SoBarcodeText appends the return record, the taxpayer record, the form page blocks and the
 * master-data block in this fixed order, and the shared tagged-record helpers do the formatting.
 */
#include "canton/so/SoBarcodeRecords.h"

namespace canton::so {
namespace {

// Solothurn writes a ";" inside a value as a blank, like a line break.
constexpr TaggedCleaning kCleaning = TaggedCleaning::SeparatorsAndLineBreaks;
constexpr int kNameLength = 30;

QString master(const SoBarcodeSource& source, const char* key) { return taggedMasterText(source.master, QLatin1String(key)); }

}  // namespace

QString SoMasterValueText(const core::Variant& value) { return taggedValueText(value); }

bool SoBarcodeExcludedKey(const QString& key) { return taggedExcludedKey(key); }

QString SoBarcodeText(const SoBarcodeSource& source) {
  QString text = taggedReturnRecord(QStringLiteral("1"), source.created, source.canton, source.taxPeriod, source.returnGui,
                                    source.master, kCleaning);
  // Slashes are taken out of the register number and both name fields are cut to 30 characters;
  // the other fields keep their length here.
  text += taggedRecord("<HB>",
                       {master(source, "RegisterNr").remove(QLatin1Char('/')).trimmed(), master(source, "AHVNrSt"),
                        master(source, "NameSt").left(kNameLength), master(source, "VornameSt").left(kNameLength),
                        taggedBirthDate(source.master), master(source, "Strasse"), master(source, "PLZ"),
                        master(source, "Ort"), source.clientGui},
                       "<HE>", kCleaning);
  const QString blocks = taggedFormBlocks(source.pages);
  text += blocks;
  // The closing line follows only when some page gave a block, so without pages the master block
  // comes straight after "<HE>".
  if (!blocks.isEmpty()) text += QStringLiteral("<AE>") + taggedLineEnd();
  return text + taggedMasterBlock(source.master, kCleaning);
}

QByteArray SoBarcodePacked(const QString& text, const QString& natJur) { return taggedPacked(text, natJur, QStringLiteral("1")); }

}  // namespace canton::so
