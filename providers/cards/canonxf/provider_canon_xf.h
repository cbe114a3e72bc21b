#pragma once
// ProviderCanonXF: the provider of Canon XF cards: CONTENTS/CLIPS001 with one folder per clip (or,
// when it has no sub-folder, the span files directly in it), listed one row per clip. Its
// contract is CanonXFCardProvider's.

#include <string_view>

#include "providers/cards/canonxf/canon_xf_card_provider.h"

namespace Vyr {

class ProviderCanonXF : public CanonXFCardProvider {
  public:
    ProviderCanonXF() = default;
    ~ProviderCanonXF() override;

    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderCanonXF";

  protected:
    const CanonXFCardKind& Kind() const override;
};

}  // namespace Vyr
