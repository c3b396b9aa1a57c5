/*
 * Writes the blocks that recur on federal forms, such as address, place, claimant, contact person
 * and reference line, into the value arrays the caller passes in. Taxpayer data comes from the
 * CalcContext, while the default place and date come from the shared run state. The page code
 * takes another path: it is drawn to a picture file, which is then loaded into the control found
 * by name.
 */
#include "federal/SharedSteps.h"

#include "clients/StammChecks.h"
#include "core/Blanks.h"
#include "core/Globals.h"
#include "forms/Barcodes.h"

#include <QFileInfo>

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kC = 2;

}  // namespace

void FillTaxpayerHeader(core::ValueArrays& form, const CalcContext& context, std::int16_t first,
                        std::int16_t beginIndex, std::int16_t endIndex, std::int16_t page) {
  for (int line = 0; line < 5; ++line) form.VA(page, first + line) = context.addressLine(line);
  // The business year always goes to page A, whatever page the address is on.
  if (beginIndex != -1) form.VA(kA, beginIndex) = context.master(QStringLiteral("BeginnGJahr"));
  if (endIndex != -1) form.VA(kA, endIndex) = context.master(QStringLiteral("EndeGJahr"));
}

void FillPlaceDate(core::ValueArrays& form, const CalcContext& context, std::int16_t index, std::int16_t page,
                   std::int16_t dateFlag) {
  QString& field = form.VA(page, index);
  if (!core::isBlank(field)) return;
  const core::RunState& state = core::runState();
  field = state.gDefaultPlace;
  // The date is joined to the place in the same field, so a later call finds the field filled and
  // adds nothing.
  if (dateFlag != 0 && context.hasSpouse()) field += QLatin1Char(' ') + state.gDefaultDate;
}

void FillClaimantBlock(core::ValueArrays& form, const CalcContext& context) {
  static const QStringList kBySocialSecurityNumber = {QStringLiteral("AI"), QStringLiteral("NW"), QStringLiteral("OW")};
  form.VA(kA, 77) = kBySocialSecurityNumber.contains(context.canton) ? context.socialSecurityNumber()
                                                                    : context.master(QStringLiteral("RegisterNr"));
  form.VA(kA, 76) = context.municipality();
  for (int line = 0; line < 5; ++line) form.VA(kA, 80 + line) = context.addressLine(line);
}

int FindPictureSlot(const PictureSlots* pictures, const QString& name) {
  return pictures == nullptr ? -1 : pictures->find(name);
}

void ShowPageCode128(const CalcContext& context, PictureSlots* pictures) {
  forms::BarcodeRoutines& barcodes = forms::barcodeRoutines();
  const QString content = barcodes.Code128Content(QStringLiteral("CODE1281.WMF"), 1);
  if (core::isBlank(content)) return;
  // Drawing comes before the file check, because the path is derived from the same content.
  // Without a file or a picture control the page stays as it was.
  barcodes.DrawCode128(content, 0, 0, context.formCode + context.pageLetter);
  const QString file = forms::Code128WmfPath(content);
  if (!QFileInfo::exists(file)) return;
  const int slot = FindPictureSlot(pictures, QStringLiteral("code1281.wmf"));
  if (slot == -1) return;
  pictures->load(slot, file);
  pictures->redraw();
}

void FillContactPerson(core::ValueArrays& form, const CalcContext& context, std::int16_t nameIndex,
                       std::int16_t phoneIndex, std::optional<std::int16_t> mailIndex) {
  if (form.VD(kA, 1) != QLatin1String("1")) return;
  // The representative's phone alone decides. Name, phone and mail then come from the same person,
  // even where that person's name or mail is blank.
  const bool representative = !core::isBlank(context.master(QStringLiteral("VerTel")));
  const auto column = [&](const char* own, const char* representatives) {
    return context.master(QLatin1String(representative ? representatives : own));
  };
  form.VA(kA, nameIndex) = column("Zustandig", "VerVorname");
  form.VA(kA, phoneIndex) = column("TelGSt", "VerTel");
  if (mailIndex) form.VA(kA, *mailIndex) = column("EmailSt", "VerEmail");
}

void BuildReferenceLine(core::ValueArrays& form, std::int16_t dateIndex, const QString& formNumber) {
  const QString date = form.VA(kA, dateIndex);
  // Two digits each of day and month and the last digit of the year: "31.12.2024" gives "31124".
  // The leading zeros keep the part five characters long when the date is blank.
  const QString dayMonthYear = QStringLiteral("00000") + date.mid(0, 2) + date.mid(3, 2) + date.right(1);
  const QString& number = formNumber == QLatin1String("102") ? form.VA(kA, 0) : form.VA(kA, 8);
  QString line = dayMonthYear.right(5) + formNumber + number;
  // The check digit covers the 15 characters before it: five of date, three of form number and
  // seven of number.
  line += QString::number(clients::CheckDigitMod10(line));
  // Groups of 1, 5, 5 and 5 characters: "31124", "103", "1234567" and check digit c become "3
  // 11241  03123  4567c".
  form.VA(kC, 1) = line.mid(0, 1) + QStringLiteral("  ") + line.mid(1, 5) + QStringLiteral("  ") + line.mid(6, 5) +
                   QStringLiteral("  ") + line.mid(11, 5);
}

}  // namespace federal
