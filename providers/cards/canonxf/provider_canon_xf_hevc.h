#pragma once
// ProviderCanonXFHEVC: the provider of Canon XF-HEVC cards: the clips' span files lie directly in
// CONTENTS/HEVC_001, listed one row per clip. Its contract is CanonXFCardProvider's.

#include <string_view>

#include "providers/cards/canonxf/canon_xf_card_provider.h"

namespace Vyr {

class ProviderCanonXFHEVC : public CanonXFCardProvider {
  public:
    ProviderCanonXFHEVC() = default;
    ~ProviderCanonXFHEVC() override;

    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderCanonXFHEVC";

  protected:
    const CanonXFCardKind& Kind() const override;
};

}  // namespace Vyr
