#include "framework/xmp_column_cache.h"

#include "framework/xmp_value.h"

namespace Vyr {
namespace {

const ProviderValue& CachedFields(XMPColumnCache& cache, const std::string& path) {
    auto it = cache.entries.find(path);
    if (it == cache.entries.end())
        it = cache.entries.emplace(path, XMPSupport::MakeValue(path, cache.fields)).first;
    return it->second;
}

bool IsRow(int row) {
    return row >= 0 && row < static_cast<int>(XMPSupport::kXMPCrossReferenceCount);
}

}  // namespace

void GetCachedXMPFields(XMPColumnCache& cache, const std::string& path, ProviderValue& out) {
    const ProviderValue& kept = CachedFields(cache, path);
    if (&out != &kept) out = kept;
}

bool GetXMPColumnString(XMPColumnCache& cache, const std::string& path, int row, std::string& out) {
    if (!IsRow(row)) return false;
    const ProviderValue& fields = CachedFields(cache, path);
    const auto it = fields.find(XMPSupport::kXMPCrossReference[row].property);
    if (it == fields.end() || !it->second.is<std::string>()) return false;
    out = it->second.get<std::string>();
    return true;
}

bool GetXMPColumnValue(XMPColumnCache& cache, const std::string& path, int row, any_value_t& out) {
    if (!IsRow(row)) return false;
    const ProviderValue& fields = CachedFields(cache, path);
    const auto it = fields.find(XMPSupport::kXMPCrossReference[row].property);
    if (it == fields.end()) return false;
    out = it->second;
    return true;
}

}  // namespace Vyr
