// The caption table of the generated pages and the tool tip of a caption that its room cut.
#include "forms/FieldCaptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using forms::FieldCaptions;

// Lines starting with ";" and empty lines are skipped, and both line endings are accepted. Blanks
// or a tab may part code and caption; blanks around the caption go, those inside it stay. An
// unknown field code gives an empty caption, not an error.
TEST(FieldCaptions, ATableReadsItsLinesAndNamesTheFirstFaultyOne) {
  const FieldCaptions::Parsed good = FieldCaptions::parse(
      QStringLiteral("; Titre\r\n\r\nGHA A006  Adresse, ligne 1\r\nGHA N000 Bénéfice net  \nIBC R006\tTotal de la charge fiscale\n")
          .toUtf8());
  ASSERT_EQ(good.error, QString());
  EXPECT_EQ(good.captions.entries().size(), 3u);
  EXPECT_EQ(good.captions.caption(QStringLiteral("GHA"), QStringLiteral("N000")), QStringLiteral("Bénéfice net"));
  EXPECT_EQ(good.captions.caption(QStringLiteral("IBC"), QStringLiteral("R006")), QStringLiteral("Total de la charge fiscale"));
  EXPECT_EQ(good.captions.caption(QStringLiteral("GHA"), QStringLiteral("A007")), QString());
  EXPECT_EQ(good.captions.page(QStringLiteral("GHA")),
            (std::map<QString, QString>{{QStringLiteral("A006"), QStringLiteral("Adresse, ligne 1")},
                                        {QStringLiteral("N000"), QStringLiteral("Bénéfice net")}}));

  struct Case {
    QString line;
    QString error;
  } cases[] = {
      {QStringLiteral("gha A006 Adresse"), QStringLiteral("line 2: not a page code, a field code and a caption")},
      {QStringLiteral("GHA X006 Adresse"), QStringLiteral("line 2: not a page code, a field code and a caption")},
      {QStringLiteral("GHA A006"), QStringLiteral("line 2: not a page code, a field code and a caption")},
      {QStringLiteral("GHA A0061 Adresse"), QStringLiteral("line 2: not a page code, a field code and a caption")},
      {QStringLiteral("GHA A006 Rue | numéro"), QStringLiteral("line 2: a caption holds no \"|\"")},
      {QStringLiteral("GHA A006 Rue\tnuméro"), QStringLiteral("line 2: a caption holds no control characters")},
      {QStringLiteral("GHA A006 Ωmega"), QStringLiteral("line 2: a character outside Windows-1252")},
      {QStringLiteral("GHA N000 encore"), QStringLiteral("line 2: GHA N000 has a caption already")},
  };
  // Each faulty line is placed behind a valid one. That makes the reported number 2, gives the
  // repeated N000 something to collide with, and shows that one fault drops the good caption too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    const FieldCaptions::Parsed parsed = FieldCaptions::parse((QStringLiteral("GHA N000 Bénéfice\n") + c.line + QLatin1Char('\n')).toUtf8());
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_TRUE(parsed.captions.empty()) << "a faulty table gives no captions";
  }
}

// Builds a visible field 40 wide and 4.5 high. The collection takes ownership and is keyed by the
// index padded to three digits, 3 becoming "003"; the returned reference lets a test change the
// field afterwards.
forms::Eingaben& field(core::KeyedCollection<forms::Eingaben>& fields, const QString& name, std::int16_t index, float x, float y) {
  auto made = std::make_unique<forms::Eingaben>();
  made->Name = name;
  made->Index = index;
  made->X = x;
  made->Y = y;
  made->X2 = x + 40;
  made->Y2 = y + 4.5f;
  made->Visible = 1;
  return fields.add(std::move(made), QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')));
}

// Adds a text as high as the fields, so that text and field given the same y lie on one row.
void text(forms::PageContent& page, const QString& content, float x, float x2, float y) {
  forms::Texte& t = page.colTexte.emplace_back();
  t.Text = content;
  t.X = x;
  t.X2 = x2;
  t.Y = y;
  t.Y2 = y + 4.5f;
}

// Each row has its caption from 10 to 44.5 and its field from 50 to 90. A tip is due only where
// the drawn caption was shortened, here one ending in "…".
TEST(FieldCaptions, TheToolTipShowsACutCaptionWholeOverItsFieldAndItsText) {
  forms::PageContent page;
  field(page.colVA, QStringLiteral("VA"), 3, 50, 30);
  text(page, QStringLiteral("Raison soc…"), 10, 44.5, 30);
  text(page, QStringLiteral("A003"), 44.5, 50, 30);
  field(page.colVN, QStringLiteral("VN"), 1, 50, 40);
  text(page, QStringLiteral("Bénéfice net"), 10, 44.5, 40);
  // The hidden field gives no tip itself, but its shortened caption at the left still does, as the
  // two points on this row show.
  field(page.colVR, QStringLiteral("VR"), 2, 50, 50).Visible = 0;
  text(page, QStringLiteral("Tot…"), 10, 44.5, 50);
  const std::map<QString, QString> captions{{QStringLiteral("A003"), QStringLiteral("Raison sociale de l'entreprise")},
                                            {QStringLiteral("N001"), QStringLiteral("Bénéfice net")},
                                            {QStringLiteral("R002"), QStringLiteral("Total des impôts")}};
  struct Case {
    const char* where;
    QPointF at;
    QString tip;
  } cases[] = {
      {"over the field of a cut caption", {60, 32}, QStringLiteral("Raison sociale de l'entreprise")},
      {"over the cut caption", {20, 31}, QStringLiteral("Raison sociale de l'entreprise")},
      {"over the small code", {46, 31}, QString()},
      {"over a field whose caption is whole", {60, 42}, QString()},
      {"over a whole caption", {20, 42}, QString()},
      {"over a hidden field", {60, 52}, QString()},
      {"over the cut caption of a hidden field", {20, 52}, QStringLiteral("Total des impôts")},
      {"beside every field", {120, 32}, QString()},
  };
  // The point at 46 lies on the code "A003", which is a text of its own and not a cut caption. The
  // point at 120 is past the field's right edge at 90.
  for (const Case& c : cases) EXPECT_EQ(forms::CaptionTip(page, captions, c.at), c.tip) << c.where;
  EXPECT_EQ(forms::CaptionTip(page, {}, {60, 32}), QString()) << "a page without captions has no tips";
}

}  // namespace
