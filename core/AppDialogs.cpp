/*
 * Passes message boxes on to the program's own functions and manages the life of one progress
 * window. progressStart creates the window or reuses the present one, and progressUnload destroys
 * it; in between, or without any window, the other progress calls are harmless.
 */
#include "core/AppDialogs.h"

#include "core/MsgBoxVLM.h"
#include "core/RtfMessage.h"
#include "core/frmBitteWarten.h"

namespace core {

// Constructor and destructor are defined here because unique_ptr needs the complete frmBitteWarten
// to delete it, and the header only declares that class.
AppDialogs::AppDialogs() = default;
AppDialogs::~AppDialogs() = default;

int AppDialogs::msgBoxVLM(const QString& text, int style, const QString& title) { return MsgBoxVLM(text, style, title); }

int AppDialogs::showRtfMessage(const platform::RtfMessage& message) { return ShowRtfMessage(message); }

void AppDialogs::progressStart(const platform::ProgressStart& start) {
  if (!bitteWarten_) bitteWarten_ = std::make_unique<frmBitteWarten>();
  bitteWarten_->Start_Parameters(start);
}

void AppDialogs::progressNext(const QString& text) {
  if (bitteWarten_) bitteWarten_->Next_Position(text);
}

void AppDialogs::progressUnload() {
  if (!bitteWarten_) return;
  bitteWarten_->Unload_BW();
  bitteWarten_.reset();
}

bool AppDialogs::progressShown() const { return bitteWarten_ && bitteWarten_->Shown(); }

QRect AppDialogs::progressGeometry() const { return bitteWarten_ ? bitteWarten_->frameGeometry() : QRect(); }

}  // namespace core
