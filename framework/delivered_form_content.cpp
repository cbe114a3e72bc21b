#include "framework/delivered_form_content.h"

#include <map>
#include <typeinfo>

namespace Vyr {
namespace {

// Made on first use, so that a registration from another source file's
// static initialiser finds it whatever the order of initialisation.
std::map<std::type_index, DeliveredFormListing>& Registered() {
    static std::map<std::type_index, DeliveredFormListing> forms;
    return forms;
}

}  // namespace

bool RegisterDeliveredForm(std::type_index type, DeliveredFormListing listing) {
    Registered()[type] = listing;
    return true;
}

DeliveredFormListing FindDeliveredForm(const Provider& provider) {
    const auto& forms = Registered();
    const auto found = forms.find(std::type_index(typeid(provider)));
    return found == forms.end() ? nullptr : found->second;
}

}  // namespace Vyr
