#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Appends the item unless the list holds it already.
template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::ranges::find(list, item) == list.end()) {
        list.push_back(item);
    }
}

/// Whether a list of references holds one whose target still exists.
template <class Reference>
bool AnyAlive(const std::vector<Reference>& list) {
    return std::ranges::any_of(list, [](const Reference& item) { return static_cast<bool>(item); });
}

/// The first item whose key an earlier item has too, or null.
template <class T, class Key>
const T* FirstRepeated(const std::vector<T>& list, Key key) {
    for (auto item = list.begin(); item != list.end(); ++item) {
        if (std::ranges::find(list.begin(), item, std::invoke(key, *item), key) != item) {
            return &*item;
        }
    }
    return nullptr;
}
