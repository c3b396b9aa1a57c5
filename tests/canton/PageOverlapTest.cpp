// Every compiled page of every build, read as the page window reads it: no two elements cover
// each other and every element lies on the page. A field counts as one element with its own
// label, its icons, the context button beside it and the arrow of its drop-down list; the
// other elements are the free texts, the pictures, the place where the print run sets the
// PDF417 symbols and the Lucerne foot line.
#include "EveryBuildFixture.h"

#include "exchange/BarcodeLayout.h"
#include "forms/PageContent.h"
#include "forms/PageReading.h"

#include <QFile>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr double kTolerance = 0.01;

struct Element {
  QString name;
  std::vector<QRectF> parts;
  // A place that the print run fills: the page keeps its own elements off it; two such places
  // are the print run's to keep apart.
  bool printed = false;
};

QRectF box(double x, double y, double x2, double y2) { return QRectF(QPointF(x, y), QPointF(x2, y2)); }

bool covers(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() - kTolerance && b.left() < a.right() - kTolerance && a.top() < b.bottom() - kTolerance &&
         b.top() < a.bottom() - kTolerance;
}

QString fieldCode(const forms::Eingaben& field) { return field.Name.right(1) + QStringLiteral("%1").arg(field.Index, 3, 10, QLatin1Char('0')); }

// The label of a field: the text left of it in its row that ends with its code ("A016",
// "Champ A016"), and a caption that ends where that text begins.
std::vector<std::size_t> labelOf(const forms::PageContent& page, const forms::Eingaben& field) {
  std::vector<std::size_t> label;
  const QString code = fieldCode(field);
  const auto inRow = [&](const forms::Texte& text) { return text.Y < field.Y2 && field.Y < text.Y2 && text.X2 <= field.X + kTolerance; };
  for (std::size_t i = 0; i < page.colTexte.size(); ++i) {
    const forms::Texte& text = page.colTexte[i];
    if (!inRow(text) || !(text.Text == code || text.Text.endsWith(QLatin1Char(' ') + code))) continue;
    label.push_back(i);
    for (std::size_t j = 0; j < page.colTexte.size(); ++j) {
      const forms::Texte& caption = page.colTexte[j];
      if (j != i && inRow(caption) && std::abs(caption.X2 - text.X) < kTolerance) label.push_back(j);
    }
  }
  return label;
}

// The elements of the page as the window places them.
std::vector<Element> elementsOf(const forms::PageContent& page, const core::TaxForm& form) {
  std::vector<Element> elements;
  std::vector<bool> labelled(page.colTexte.size(), false);
  for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR}) {
    for (const forms::Eingaben& field : *fields) {
      Element element{fieldCode(field), {box(field.X, field.Y, field.X2, field.Y2)}};
      for (std::size_t i : labelOf(page, field)) {
        const forms::Texte& text = page.colTexte[i];
        element.parts.push_back(box(text.X, text.Y, text.X2, text.Y2));
        labelled[i] = true;
      }
      for (const forms::Options& icon : page.colOptions)
        if (icon.FeldType == field.Name && icon.FeldIndex == field.Index)
          element.parts.push_back(QRectF(icon.X, icon.Y, icon.Width, icon.Height));
      const double side = field.Y2 - field.Y;
      const QString defaults = field.Defaults.toUpper();
      if (field.Name != QLatin1String("VR")) {
        // The context button of the current field, and the drop-down list that a field with a
        // list shows instead, its arrow 5 mm beyond the field.
        // A link icon right beside the field puts the button past itself.
        const double button = forms::reading::linkIconBeside(page, field) ? 1.2 : 0.1;
        if (!defaults.startsWith(QLatin1String("#OR")) && !defaults.startsWith(QLatin1String("#C")))
          element.parts.push_back(box(field.X2 + button * side, field.Y, field.X2 + (button + 1) * side, field.Y2));
        if (defaults.endsWith(QLatin1String("#A"))) element.parts.push_back(box(field.X, field.Y, field.X2 + 5, field.Y2));
      }
      elements.push_back(std::move(element));
    }
  }
  for (std::size_t i = 0; i < page.colTexte.size(); ++i) {
    const forms::Texte& text = page.colTexte[i];
    if (!labelled[i] && !text.Text.trimmed().isEmpty())
      elements.push_back({QStringLiteral("text \"%1\"").arg(text.Text), {box(text.X, text.Y, text.X2, text.Y2)}});
  }
  for (const forms::Bilder& picture : page.colBilder)
    elements.push_back({QStringLiteral("picture ") + picture.Picture, {QRectF(picture.X, picture.Y, picture.Width, picture.Height)}});

  const QString kanton = core::gProjekt().Kanton();
  const bool barcodePage = (form.DBField == QLatin1String("BCA") || form.DBField == QLatin1String("B1A")) && form.page == QLatin1String("A");
  if (const auto layout = exchange::barcodeLayout(exchange::currentBuildKind()); layout && barcodePage) {
    // The symbols of the first sheet, each up to a pitch high, from the left column to the margin.
    const int perSheet = exchange::barcodesPerPage(exchange::currentBuildKind());
    const int rows = layout->twoColumns() ? (perSheet + 1) / 2 : perSheet;
    const double top = exchange::placeSymbol(*layout, perSheet, 0).y;
    const double bottom = std::min<double>(top + rows * layout->pitch, form.Height - 5);
    Element symbols{QStringLiteral("PDF417 symbols"), {box(layout->xEven, top, form.Width - 5, bottom)}, true};
    // The placeholder of the symbols is part of their place.
    for (const forms::Bilder& picture : page.colBilder)
      if (picture.Picture.startsWith(QLatin1String("BARCODE"), Qt::CaseInsensitive))
        symbols.parts.push_back(QRectF(picture.X, picture.Y, picture.Width, picture.Height));
    std::erase_if(elements, [](const Element& e) { return e.name.startsWith(QLatin1String("picture BARCODE"), Qt::CaseInsensitive); });
    elements.push_back(std::move(symbols));
  }
  if (kanton == QLatin1String("LU")) {
    // The foot line that the Lucerne print run sets on every page: the rule and the person
    // number, the sheet number and the print time below it.
    const double rule = form.Height == 210 ? 187 : 264;
    elements.push_back({QStringLiteral("foot line"), {box(57, rule, 192, rule + 6)}, true});
  }
  return elements;
}

class PageOverlap : public canton_testing::EveryBuildFixture {};

TEST_P(PageOverlap, NoTwoElementsOfAPageCoverEachOtherAndEveryOneLiesOnThePage) {
  const int pages = forEveryPage([](const core::TaxForm& form, const forms::PageContent& page) {
    const std::vector<Element> elements = elementsOf(page, form);
    const QRectF sheet = QRectF(0, 0, form.Width, form.Height).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    for (std::size_t a = 0; a < elements.size(); ++a) {
      for (const QRectF& part : elements[a].parts)
        EXPECT_TRUE(sheet.contains(part)) << elements[a].name.toStdString() << " at " << part.left() << "," << part.top() << " to "
                                          << part.right() << "," << part.bottom() << " leaves the page of " << form.Width << " x "
                                          << form.Height;
      for (std::size_t b = a + 1; b < elements.size(); ++b) {
        if (elements[a].printed && elements[b].printed) continue;
        for (const QRectF& first : elements[a].parts)
          for (const QRectF& second : elements[b].parts)
            EXPECT_FALSE(covers(first, second))
                << elements[a].name.toStdString() << " at " << first.left() << "," << first.top() << " to " << first.right() << ","
                << first.bottom() << " covers " << elements[b].name.toStdString() << " at " << second.left() << "," << second.top()
                << " to " << second.right() << "," << second.bottom();
      }
    }
  });
  EXPECT_GT(pages, 10);
}

// On the generated pages; a page drawn by hand keeps its own boxes.
TEST_P(PageOverlap, AFieldWithACheckBoxDirectiveIsDrawnAsASquareBox) {
  const QString kanton = core::gProjekt().Kanton();
  int boxes = 0;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString hand = QStringLiteral(FISKARO_SOURCE_DIR "/data/") + kanton + QStringLiteral("/BMP15_jur/") + kanton +
                         QStringLiteral("15") + form.Name + form.page + QStringLiteral(".mmf.txt");
    if (QFile::exists(hand)) return;
    for (const forms::Eingaben& field : page.colVA) {
      if (!field.Defaults.startsWith(QLatin1String("#C"))) continue;
      ++boxes;
      EXPECT_NEAR(field.X2 - field.X, field.Y2 - field.Y, kTolerance) << fieldCode(field).toStdString() << " " << field.Defaults.toStdString();
    }
  });
  EXPECT_GT(boxes, 0);
}

// On the generated pages every icon of a field, its options and its link, stands within the
// page's frame, no farther than its own width from its field and over no text, its field's
// label and code included; a page drawn by hand keeps the places of its own form.
TEST_P(PageOverlap, TheIconsOfAFieldStandBesideItInsideTheFrame) {
  constexpr double kFrame = 5;
  const QString kanton = core::gProjekt().Kanton();
  int icons = 0;
  forEveryPage([&](const core::TaxForm& form, const forms::PageContent& page) {
    const QString prefix = kanton == QLatin1String("FR") && core::gProjekt().Sprachwahl == 1 ? QStringLiteral("FG") : kanton;
    const QString hand = QStringLiteral(FISKARO_SOURCE_DIR "/data/") + prefix + QStringLiteral("/BMP15_jur/") + prefix +
                         QStringLiteral("15") + form.Name + form.page + QStringLiteral(".mmf.txt");
    if (QFile::exists(hand)) return;
    const QRectF frame = QRectF(QPointF(kFrame, kFrame), QPointF(form.Width - kFrame, form.Height - kFrame))
                             .adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    for (const forms::Options& icon : page.colOptions) {
      if (!icon.Visible) continue;
      const auto& fields = icon.FeldType == QLatin1String("VA") ? page.colVA : icon.FeldType == QLatin1String("VN") ? page.colVN : page.colVR;
      const forms::Eingaben* field = fields.find(icon.key.mid(1));
      if (field == nullptr) continue;
      ++icons;
      const QRectF place(icon.X, icon.Y, icon.Width, icon.Height);
      const QString where = form.Name + form.page + QLatin1Char(' ') + icon.key + QLatin1Char(' ') + icon.DialogName;
      EXPECT_TRUE(frame.contains(place)) << where.toStdString() << " at " << place.left() << "," << place.top() << " leaves the frame";
      for (const forms::Texte& text : page.colTexte)
        EXPECT_FALSE(!text.Text.trimmed().isEmpty() && covers(place, box(text.X, text.Y, text.X2, text.Y2)))
            << where.toStdString() << " covers the text \"" << text.Text.toStdString() << "\", its own label too";
      const double gapX = std::max({0.0, field->X - place.right(), place.left() - field->X2});
      const double gapY = std::max({0.0, field->Y - place.bottom(), place.top() - field->Y2});
      EXPECT_LE(std::max(gapX, gapY), icon.Width + kTolerance)
          << where.toStdString() << " at " << place.left() << "," << place.top() << " is far from its field at " << field->X << ","
          << field->Y << " to " << field->X2;
    }
  });
  EXPECT_GT(icons, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, PageOverlap, testing::ValuesIn(canton_testing::kBuilds), canton_testing::buildName);

}  // namespace
