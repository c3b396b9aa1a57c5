// gelayouts CANTON PROGRAM_DATA OUT_DIR [PREFIX]: registers the catalogue of the canton's layer
// ("GE", "GR", "SO", "LU", "FL", "BS", "ZH", "SH", "ZG", "BL", "OW", "TI", "BE", "FR", "UR",
// "JU", "GL", "TG", "AR", "SZ", "NE", "VS", "NW", "AI") with the federal forms under each set of case flags that changes the pages' icons and
// writes a plain page source (<PREFIX>15<page code>.mmf.txt) into OUT_DIR for every page code
// registered in any, unless PROGRAM_DATA/<PREFIX>/BMP15_jur holds a hand-authored one; the
// hand-authored sources are written there too. PREFIX is the form-file prefix, the canton code
// unless a bilingual build names the set of its language (Fribourg: "FG" German, "FR" French).
// The fields named in the caption table <PREFIX>15Captions.txt beside them show their
// captions. Fails when the fields of a page do not fit it, or when the table does not read or
// names a page or field that does not exist.

#include "CaptionLabels.h"
#include "KindCatalogue.h"
#include "PlainLayout.h"
#include "ReturnKinds.h"
#include "canton/bs/BsCantonLayer.h"
#include "canton/fl/FlCantonLayer.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/lu/LuFormNumbers.h"
#include "canton/so/SoCantonLayer.h"
#include "canton/sh/ShCantonLayer.h"
#include "canton/zg/ZgBarcode.h"
#include "canton/zg/ZgCantonLayer.h"
#include "canton/bl/BlCantonLayer.h"
#include "canton/ow/OwCantonLayer.h"
#include "canton/ti/TiCantonLayer.h"
#include "canton/be/BeCantonLayer.h"
#include "canton/fr/FrCantonLayer.h"
#include "canton/ur/UrCantonLayer.h"
#include "canton/gl/GlCantonLayer.h"
#include "canton/tg/TgCantonLayer.h"
#include "canton/ar/ArCantonLayer.h"
#include "canton/ai/AiCantonLayer.h"
#include "canton/sz/SzCantonLayer.h"
#include "canton/sz/SzFormNumbers.h"
#include "canton/ne/NeCantonLayer.h"
#include "canton/nw/NwCantonLayer.h"
#include "canton/vs/VsCantonLayer.h"
#include "canton/ju/JuCantonLayer.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhFormNumbers.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "exchange/BarcodeLayout.h"
#include "federal/FederalCatalogue.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "forms/FieldCaptions.h"
#include "forms/PageGlobals.h"
#include "forms/PageReading.h"
#include "forms/PageSchedules.h"
#include "schedules/ScheduleTransfer.h"
#include "schedules/AssistentLesen.h"
#include "schedules/DefinitionPageSchedules.h"
#include "shell/MenuModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "gelayouts: %s\n", qPrintable(message));
  return 1;
}

QString fieldCode(QChar kind, int index) { return kind + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// Marks the fields of the page, by their attribute or the schedule they own under the page's
// group, that get an options icon at their left, the check boxes, and the fields with a link
// icon at their right.
void markFields(const core::TaxForm& form, gelayouts::PageOutline& outline) {
  const QString code = form.Name + form.page;
  core::gTaxForm().DBField = form.DBField;
  core::gTaxForm().curDBField = form.DBField;
  // Computed fields take options icons too, as the page window asks the layer for every kind.
  for (const auto& [kind, count] :
       {std::pair{QLatin1Char('A'), form.AnzVA}, {QLatin1Char('N'), form.AnzVN}, {QLatin1Char('R'), form.AnzVR}}) {
    for (std::int16_t i = 0; i <= count; ++i) {
      const QString key = fieldCode(kind, i);
      forms::pageGlobals().gFieldAttribute.clear();
      core::cantonLayer().OptionCheck(code, QStringLiteral("V") + kind, i);
      forms::pageSchedules().ScheduleFieldAttribute(form.DBField + code + QStringLiteral("V") + kind +
                                                    QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
      // The icon's side as the page window reads it: "#OL…", or behind a check-box group ("#C1,C1#OL").
      const QString attribute = forms::pageGlobals().gFieldAttribute.toUpper();
      const QString side = attribute.startsWith(QLatin1String("#O")) ? attribute.left(3) : attribute.mid(6, 3);
      if (attribute.contains(QLatin1String("#O")) && side == QLatin1String("#OL")) outline.iconLeft.insert(key);
      if (kind == QLatin1Char('A') && attribute.startsWith(QLatin1String("#C"))) outline.checkBoxes.insert(key);
    }
  }
  // The links of the page as its window makes them, and the fields that get a link icon.
  core::cantonLayer().MakeLinkedFields(code, form.IsGH);
  schedules::AddScheduleLinkedFields(code);
  for (const auto& [kind, count] : {std::pair{QLatin1Char('A'), form.AnzVA}, {QLatin1Char('N'), form.AnzVN}}) {
    for (std::int16_t i = 0; i <= count; ++i) {
      forms::pageGlobals().gScheduleLink.clear();
      forms::reading::findLink(QStringLiteral("V") + kind, i, code);
      if (forms::pageGlobals().gScheduleLink.toUpper().startsWith(QLatin1String("#AUF"))) outline.linkRight.insert(fieldCode(kind, i));
    }
  }
  forms::pageGlobals().gScheduleLink.clear();
}

// The pages that open in the supplementary-sheet window, never in the page window.
bool listPage(const QString& code) { return code == QLatin1String("BBA") || code == QLatin1String("NOA"); }

// A page code that a series of sheets shares: the sheet's title is the window caption.
bool sharedBySheets(const QString& code) { return code == QLatin1String("VTA") || code == QLatin1String("M8A"); }

// The federal pages whose page codes the federal calculations fill.
bool federalCodedPage(const QString& code) {
  static const QStringList coded{"G2A", "VSA", "PGA", "VTA", "M8A", "EPA"};
  return coded.contains(code);
}

// The pictures that the federal calculations fill: the page code as Code 128 and the
// authority's logo.
std::vector<gelayouts::Placeholder> federalPictures(const QString& code) {
  std::vector<gelayouts::Placeholder> pictures;
  if (federalCodedPage(code)) pictures.push_back({QStringLiteral("CODE1281.WMF"), 50, 12});
  if (code == QLatin1String("VSA") || code == QLatin1String("PGA")) pictures.push_back({QStringLiteral("ESTV.wmf"), 25, 25});
  return pictures;
}

// The pictures of a canton's own pages: in Lucerne, Schwyz, Zurich and Zug the Code 128 form number
// on every page that carries one, on the Zug data sheet also its case number, in Lucerne and Schaffhausen the PDF417 symbols on the data
// sheet, and in Zurich the second and third page codes of the federal pages.
std::vector<gelayouts::Placeholder> cantonPictures(const QString& kanton, const QString& code) {
  std::vector<gelayouts::Placeholder> pictures;
  if (kanton == QLatin1String("ZH")) {
    if (canton::zh::ZhNumberedPage(code)) pictures.push_back({QStringLiteral("CODE1281.WMF"), 50, 12});
    if (federalCodedPage(code))
      for (const char* name : {"CODE1282.WMF", "CODE1283.WMF"}) pictures.push_back({QLatin1String(name), 30, 12});
    return pictures;
  }
  if (kanton == QLatin1String("ZG")) {
    if (canton::zg::ZgNumberedPage(code)) pictures.push_back({QStringLiteral("CODE1281.WMF"), 50, 12});
    if (code == QLatin1String("BCA")) pictures.push_back({QStringLiteral("CODE1282.WMF"), 30, 12});
    return pictures;
  }
  if (kanton == QLatin1String("SZ")) {
    if (canton::sz::SzNumberedPage(code)) pictures.push_back({QStringLiteral("CODE1281.WMF"), 50, 12});
    return pictures;
  }
  if (kanton != QLatin1String("LU") && kanton != QLatin1String("SH")) return pictures;
  if (kanton == QLatin1String("LU") && canton::lu::LuNumberedPage(code)) pictures.push_back({QStringLiteral("CODE1281.WMF"), 50, 12});
  if (code == QLatin1String("BCA")) pictures.push_back({QStringLiteral("BARCODE1.WMF"), 60, 12});
  return pictures;
}

// Where the print run sets what the page itself does not draw: on the barcode sheet the first
// sheet's PDF417 symbols, each up to a pitch high, from their left edge to the page's right
// edge; in Lucerne the foot line of every page, with the page's bottom below it.
std::vector<gelayouts::Area> printedAreas(const QString& kanton, const core::TaxForm& form) {
  std::vector<gelayouts::Area> areas;
  const bool barcodeSheet = (form.DBField == QLatin1String("BCA") || form.DBField == QLatin1String("B1A")) && form.page == QLatin1String("A");
  const exchange::BuildKind build = exchange::currentBuildKind();
  if (const std::optional<exchange::BarcodeLayout> layout = exchange::barcodeLayout(build); layout && barcodeSheet) {
    const int perSheet = exchange::barcodesPerPage(build);
    const int rows = layout->twoColumns() ? (perSheet + 1) / 2 : perSheet;
    const double top = exchange::placeSymbol(*layout, perSheet, 0).y;
    areas.push_back({layout->xEven, top, static_cast<double>(form.Width), std::min<double>(top + rows * layout->pitch, form.Height)});
  }
  if (kanton == QLatin1String("LU")) {
    const double rule = form.Height == 210 ? 187 : 264;
    areas.push_back({0, rule, static_cast<double>(form.Width), static_cast<double>(form.Height)});
  }
  return areas;
}

std::unique_ptr<core::CantonLayer> layerOf(const QString& kanton) {
  if (kanton == QLatin1String("GE")) return std::make_unique<canton::ge::GeCantonLayer>();
  if (kanton == QLatin1String("GR")) return std::make_unique<canton::gr::GrCantonLayer>();
  if (kanton == QLatin1String("SO")) return std::make_unique<canton::so::SoCantonLayer>();
  if (kanton == QLatin1String("LU")) return std::make_unique<canton::lu::LuCantonLayer>();
  if (kanton == QLatin1String("FL")) return std::make_unique<canton::fl::FlCantonLayer>();
  if (kanton == QLatin1String("BS")) return std::make_unique<canton::bs::BsCantonLayer>();
  if (kanton == QLatin1String("ZH")) return std::make_unique<canton::zh::ZhCantonLayer>();
  if (kanton == QLatin1String("SH")) return std::make_unique<canton::sh::ShCantonLayer>();
  if (kanton == QLatin1String("ZG")) return std::make_unique<canton::zg::ZgCantonLayer>();
  if (kanton == QLatin1String("BL")) return std::make_unique<canton::bl::BlCantonLayer>();
  if (kanton == QLatin1String("OW")) return std::make_unique<canton::ow::OwCantonLayer>();
  if (kanton == QLatin1String("TI")) return std::make_unique<canton::ti::TiCantonLayer>();
  if (kanton == QLatin1String("BE")) return std::make_unique<canton::be::BeCantonLayer>();
  if (kanton == QLatin1String("FR")) return std::make_unique<canton::fr::FrCantonLayer>();
  if (kanton == QLatin1String("UR")) return std::make_unique<canton::ur::UrCantonLayer>();
  if (kanton == QLatin1String("JU")) return std::make_unique<canton::ju::JuCantonLayer>();
  if (kanton == QLatin1String("GL")) return std::make_unique<canton::gl::GlCantonLayer>();
  if (kanton == QLatin1String("TG")) return std::make_unique<canton::tg::TgCantonLayer>();
  if (kanton == QLatin1String("AR")) return std::make_unique<canton::ar::ArCantonLayer>();
  if (kanton == QLatin1String("SZ")) return std::make_unique<canton::sz::SzCantonLayer>();
  if (kanton == QLatin1String("NE")) return std::make_unique<canton::ne::NeCantonLayer>();
  if (kanton == QLatin1String("VS")) return std::make_unique<canton::vs::VsCantonLayer>();
  if (kanton == QLatin1String("NW")) return std::make_unique<canton::nw::NwCantonLayer>();
  if (kanton == QLatin1String("AI")) return std::make_unique<canton::ai::AiCantonLayer>();
  return nullptr;
}

// The language of the build's forms (the language file's selector): French in Geneva, Jura,
// Neuchâtel, Valais and Fribourg's French set, Italian in Ticino, German elsewhere.
std::int16_t formLanguageOf(const QString& kanton, const QString& prefix) {
  if (kanton == QLatin1String("GE") || kanton == QLatin1String("JU") || kanton == QLatin1String("NE") ||
      kanton == QLatin1String("VS"))
    return 2;
  if (kanton == QLatin1String("FR")) return prefix == QLatin1String("FG") ? 1 : 2;
  if (kanton == QLatin1String("TI")) return 3;
  return 1;
}

// Builds the catalogue with the return kind's flags and adds its pages to the outlines.
void registerPages(const QString& kanton, const gelayouts::ReturnKind& kind, std::map<QString, gelayouts::PageOutline>& outlines) {
  const core::TaxForms& forms = gelayouts::catalogueOfKind(kind);
  for (int i = 1; i <= forms.Count(); ++i) {
    const core::TaxForm& form = forms.Item(i);
    const QString code = form.Name + form.page;
    if (listPage(code)) continue;
    if (!outlines.count(code)) {
      std::vector<gelayouts::Placeholder> pictures = federalPictures(code);
      for (gelayouts::Placeholder& picture : cantonPictures(kanton, code)) pictures.push_back(std::move(picture));
      gelayouts::PageOutline outline{code,       form.Caption, form.Caption2, form.Width, form.Height, form.AnzVA,
                                     form.AnzVN, form.AnzVR,   {},            {},         std::move(pictures), {}, {}, {}};
      if (sharedBySheets(code)) outline.caption2.clear();
      outline.reserved = printedAreas(kanton, form);
      outlines[code] = std::move(outline);
    }
    markFields(form, outlines[code]);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 4 && arguments.size() != 5)
    return fail(QStringLiteral("usage: gelayouts CANTON PROGRAM_DATA OUT_DIR [PREFIX]"));
  const QString kanton = arguments[1];
  std::unique_ptr<core::CantonLayer> layer = layerOf(kanton);
  if (!layer) return fail(QStringLiteral("no canton layer %1 (GE, GR, SO, LU, FL, BS, ZH, SH, ZG, BL, OW, TI, BE, FR, UR, JU, GL, TG, AR, SZ, NE, VS, NW, AI)").arg(kanton));
  const QString formSet = arguments.size() == 5 ? arguments[4] : kanton;
  const QString prefix = formSet + QStringLiteral("15");
  const QString data = QDir(arguments[2]).absolutePath() + QLatin1Char('/');
  const QDir out(arguments[3]);
  if (!QDir().mkpath(out.path())) return fail(QStringLiteral("cannot create %1").arg(out.path()));

  platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(kanton);
  p.setYear(2015);
  // The titles and the shared texts in the language of the build's forms.
  p.Sprachwahl = formLanguageOf(kanton, formSet);
  p.Pfad = data;
  core::setCantonLayer(std::move(layer));
  core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  forms::setPageSchedules(std::make_unique<schedules::DefinitionPageSchedules>());

  std::map<QString, gelayouts::PageOutline> outlines;
  for (const gelayouts::ReturnKind& kind : gelayouts::returnKinds(kanton)) registerPages(kanton, kind, outlines);

  auto write = [&](const QString& name, const QByteArray& content) {
    QSaveFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    file.write(content);
    if (!file.commit()) return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
  };
  const QString pages = data + formSet + QStringLiteral("/BMP15_jur/");
  forms::FieldCaptions captions;
  QFile table(pages + prefix + QStringLiteral("Captions.txt"));
  if (table.exists()) {
    if (!table.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(table.fileName()));
    forms::FieldCaptions::Parsed parsed = forms::FieldCaptions::parse(table.readAll());
    if (!parsed.error.isEmpty()) return fail(table.fileName() + QStringLiteral(": ") + parsed.error);
    captions = std::move(parsed.captions);
  }
  const auto handSource = [&](const QString& code) { return pages + prefix + QStringLiteral("%1.mmf.txt").arg(code); };
  for (const auto& [key, caption] : captions.entries()) {
    const QString code = key.left(3);
    if (!outlines.count(code) && !QFile::exists(handSource(code)))
      return fail(QStringLiteral("%1: a caption for %2, a page the catalogue does not register").arg(table.fileName(), key));
  }

  // The hand-authored pages, with the captions in the labels of their fields.
  QDirIterator hand(pages, {prefix + QStringLiteral("*.mmf.txt")}, QDir::Files);
  while (hand.hasNext()) {
    QFile file(hand.next());
    const QString code = hand.fileName().mid(4).chopped(8);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
    const QByteArray source = file.readAll();
    const std::map<QString, QString> ofPage = captions.page(code);
    if (ofPage.empty()) {
      if (write(hand.fileName(), source) != 0) return 1;
      continue;
    }
    const auto outline = outlines.find(code);
    const gelayouts::CaptionedSource captioned =
        gelayouts::captionHandSource(source, ofPage, outline == outlines.end() ? std::set<QString>() : outline->second.iconLeft);
    for (const auto& [field, caption] : ofPage)
      if (!captioned.captioned.count(field))
        return fail(QStringLiteral("%1: a caption for %2 %3, which has no label on the page").arg(table.fileName(), code, field));
    if (write(hand.fileName(), captioned.source) != 0) return 1;
  }

  for (auto& [code, outline] : outlines) {
    const QString name = prefix + QStringLiteral("%1.mmf.txt").arg(code);
    if (QFile::exists(handSource(code))) continue;
    outline.captions = captions.page(code);
    const gelayouts::LayoutResult layout = gelayouts::plainLayout(outline);
    if (!layout.error.isEmpty()) return fail(layout.error);
    if (write(name, layout.source) != 0) return 1;
    const QString positions = prefix + QStringLiteral("%1.pos.txt").arg(code);
    if (!QFile::exists(pages + positions) && write(positions, layout.positions) != 0) return 1;
  }
  return 0;
}
