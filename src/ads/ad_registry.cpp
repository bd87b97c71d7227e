/*
 * Keeps the adapters' methods and properties in two vectors, in registration order. Adding refuses
 * an attribute that is already held, and lookups return pointers into the vectors. Such a list is
 * good only until the next registration, which may reallocate the vector.
 */
#include "ads/ad_registry.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace ads {

namespace {

template <class Entries, class Attribute>
void RefuseTaken(const Entries& entries, const Attribute& attribute) {
    // Kind, brand and index are compared together, so one brand may register indexes 0 and 1 of
    // the same kind.
    bool taken = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.attribute == attribute; });
    if (taken)
        throw engine::UsageError(fmt::format("广告成员重复: 类型 {} 品牌 {} 序号 {}", static_cast<int>(attribute.Type),
                                             attribute.Brand, attribute.Index));
}

template <class Entry, class Type>
std::vector<const Entry*> OfType(const std::vector<Entry>& entries, Type type) {
    std::vector<const Entry*> out;
    for (const Entry& e : entries)
        if (e.attribute.Type == type) out.push_back(&e);
    return out;
}

}  // namespace

void AdRegistry::Method(AdMethodAttribute attribute, AdMethod method) {
    // Checked before the move, so a refused member leaves the table unchanged.
    RefuseTaken(methods_, attribute);
    methods_.push_back({std::move(attribute), std::move(method)});
}

void AdRegistry::Property(AdPropertyAttribute attribute, AdProperty property) {
    RefuseTaken(properties_, attribute);
    properties_.push_back({std::move(attribute), std::move(property)});
}

std::vector<const AdRegistry::MethodEntry*> AdRegistry::Methods(AdMethodType type) const {
    return OfType(methods_, type);
}

std::vector<const AdRegistry::PropertyEntry*> AdRegistry::Properties(AdPropertyType type) const {
    return OfType(properties_, type);
}

}  // namespace ads
