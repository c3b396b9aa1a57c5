#pragma once

// The Geneva pages the print benchmarks print, and the plain drawing of their elements that
// is their baseline.
#include "canton/ge/GeCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Eingaben.h"
#include "forms/Formular.h"
#include "forms/Linie.h"
#include "forms/Oval.h"
#include "forms/PageContent.h"
#include "forms/PageWindowState.h"
#include "forms/Texte.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/MenuModel.h"
#include "tests/support/QuietDialogs.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <vector>

namespace bench_pages {

constexpr int kPages = 40;
inline const QString kPageFolder = QStringLiteral(FISKARO_PROGRAM_DIR "GE/BMP15_jur/");

// The Geneva layer without a form-data database: the pages open with their layouts only.
class WithoutDatabase final : public canton::ge::GeCantonLayer {
 public:
  void KantonLesen(const QString&, const QString&) override {}
};

// The first forty (or count) pages of the capital company's catalogue, each open in its own
// window with a value in every field; Geneva's unless another build's layer and code are given.
struct GenevaPages {
  std::unique_ptr<platform::Dialogs> previous;
  std::vector<core::TaxForm> forms;
  std::vector<std::unique_ptr<forms::Formular>> windows;

  explicit GenevaPages(int count = kPages, std::unique_ptr<core::CantonLayer> layer = nullptr, const QString& kanton = QStringLiteral("GE"))
      : previous(platform::setDialogs(std::make_unique<testing_support::QuietDialogs>())) {
    const QString folder = layer ? QStringLiteral(FISKARO_PROGRAM_DIR) + kanton + QStringLiteral("/BMP15_jur/") : kPageFolder;
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(layer ? kanton : QStringLiteral("GE"));
    p.setYear(2015);
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = layer ? 1 : 2;
    p.setMMFPfad(folder);
    p.VXSPfad = folder;
    p.Kapital = true;
    core::setCantonLayer(layer ? std::move(layer) : std::make_unique<WithoutDatabase>());
    core::cantonLayer().MakeMenuFormulare();
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
    const core::TaxForms& catalogue = core::gTaxForms();
    for (int i = 1; i <= catalogue.Count() && static_cast<int>(forms.size()) < count; ++i) {
      const core::TaxForm& entry = catalogue.Item(i);
      if (!QFileInfo::exists(platform::resolvePath(folder + p.Kanton() + QStringLiteral("15") + entry.Name + entry.page + QStringLiteral(".MMF"))))
        continue;
      core::gTaxForm() = entry;
      core::gTaxForm().Magnification = core::Currency::fromInt(100);
      auto window = std::make_unique<forms::Formular>();
      window->resize(900, 700);
      if (!window->Load()) continue;
      forms::PageContent& content = window->content();
      for (auto* fields : {&content.colVA, &content.colVN, &content.colVR})
        for (int f = 1; f <= fields->count(); ++f) fields->at(f).setValue(QStringLiteral("%1").arg(1000 + 37 * f));
      forms.push_back(core::gTaxForm());
      windows.push_back(std::move(window));
    }
  }
  ~GenevaPages() {
    windows.clear();
    forms::resetPageWindowState();
    core::resetValueStore();
    core::resetFelder();
    core::resetTaxForms();
    core::resetSprachTexts();
    core::resetProjekt();
    shell::resetMenuState();
    core::setCantonLayer(nullptr);
    platform::setDialogs(std::move(previous));
  }
};

// The texts, field values, lines and ovals of the pages drawn with plain QPainter calls, each
// in its font size, into one QPdfWriter file.
inline void drawPlain(GenevaPages& pages, const QString& path, int count = kPages) {
  constexpr double s = 0.9429;
  constexpr int dpi = 600;
  const double px = dpi / 25.4;
  QPdfWriter writer(path);
  writer.setResolution(dpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  QPainter painter(&writer);
  QFont font(QStringLiteral("Liberation Sans"));
  auto text = [&](double x, double y, double size, const QString& value) {
    font.setPixelSize(std::max(1, static_cast<int>(size * s * dpi / 72)));
    painter.setFont(font);
    painter.drawText(QPointF(x * s * px, (y * s + 3) * px), value);
  };
  for (int i = 0; i < count; ++i) {
    if (i > 0) writer.newPage();
    forms::PageContent& content = pages.windows[static_cast<std::size_t>(i) % pages.windows.size()]->content();
    for (auto* texts : {&content.colTexte, &content.colTexte2})
      for (const forms::Texte& t : *texts) text(t.X, t.Y, t.FontSize, t.Text);
    for (auto* fields : {&content.colVA, &content.colVN, &content.colVR})
      for (int f = 1; f <= fields->count(); ++f) {
        const forms::Eingaben& field = fields->at(f);
        text(field.X, field.Y, field.FontSize > 0 ? field.FontSize : 10, field.Text);
      }
    for (auto* lines : {&content.colLinien, &content.colLinien2})
      for (const forms::Linie& l : *lines) painter.drawLine(QPointF(l.X * s * px, l.Y * s * px), QPointF(l.X2 * s * px, l.Y2 * s * px));
    for (const forms::Oval& o : content.colOvale)
      painter.drawEllipse(QPointF(o.X * s * px, o.Y * s * px), o.Radius * s * px, o.Radius * o.Ratio * s * px);
  }
  painter.end();
}

}  // namespace bench_pages
