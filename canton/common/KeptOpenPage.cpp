/*
 * Copies the open page's shared state on construction and moves it back in the destructor, so that
 * code in between may load another form into the same globals.
 */
#include "canton/common/KeptOpenPage.h"

#include "core/TaxForms.h"

namespace canton {

KeptOpenPage::KeptOpenPage()
    : pages_(core::valueStore().pages),
      handOver_(core::valueStore().gUebergabePages),
      pageChanged_(core::valueStore().gPageChanged) {
  const core::TaxForm& current = core::gTaxForm();
  // The destructor reads these four by position, so both orders must stay the same.
  cur_ = {current.curDBField, current.curName, current.curPage, current.curPages};
}

KeptOpenPage::~KeptOpenPage() {
  core::ValueStore& store = core::valueStore();
  store.pages = std::move(pages_);
  store.gUebergabePages = std::move(handOver_);
  store.gPageChanged = pageChanged_;
  core::TaxForm& current = core::gTaxForm();
  current.curDBField = cur_[0];
  current.curName = cur_[1];
  current.curPage = cur_[2];
  current.curPages = cur_[3];
}

}  // namespace canton
