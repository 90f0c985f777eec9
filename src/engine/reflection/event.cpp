/*
 * Keeps an event's listeners in one list that is swapped for a new one at each change. Add and
 * ReadBindings build their list aside and then store it, and the removing functions share
 * RemoveIf. Raise walks the list it found at its start, which later swaps leave intact. An entry
 * with a non-null binding came from data, the others from code.
 */
#include "engine/reflection/event.h"

#include <fmt/core.h>

namespace engine {

// The owner must not be null. Callables are stored with an empty method key, so they are taken
// back through RemoveListeners.
void EventBase::RemoveListener(const Trackable* owner, MethodKey method) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner->GetHandle() && entry.method == method; });
}

void EventBase::RemoveListeners(const Trackable* owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner->GetHandle(); });
}

void EventBase::RemoveAllListeners() {
    RemoveIf([](const Entry& entry) { return entry.binding.IsNull(); });
}

void EventBase::Clear() {
    RemoveIf([](const Entry&) { return true; });
}

bool EventBase::HasListeners() const {
    // Entries whose owner is gone may linger until the next Add drops them, so a list with entries
    // can still count as having no listeners.
    return _entries && std::ranges::any_of(*_entries, &Entry::IsLive);
}

Value EventBase::Write() const {
    Value::Array bindings;
    for (size_t i = 0; _entries && i < _entries->size(); ++i) {
        if (const Value& binding = (*_entries)[i]->binding; !binding.IsNull()) {
            bindings.push_back(binding);
        }
    }
    return bindings;
}

void EventBase::Add(const Trackable* owner, MethodKey method, Reader::Listener call) {
    std::vector<std::shared_ptr<Entry>> entries;
    if (_entries) {
        std::ranges::copy_if(*_entries, std::back_inserter(entries), &Entry::IsLive);
    }
    entries.push_back(
        std::make_shared<Entry>(Entry{owner ? owner->GetHandle() : Handle(), method, std::move(call)}));
    _entries = std::make_shared<decltype(entries)>(std::move(entries));
}

void EventBase::ReadBindings(const Value& value, Reader& reader, std::span<const CodecGetter> argumentTypes) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (const Value& binding : value.AsArray()) {
        try {
            entries.push_back(
                std::make_shared<Entry>(Entry{{}, {}, reader.Bind(binding, argumentTypes), binding}));
        } catch (const DataError& error) {
            // One entry is added per binding, so the size is the index of the one that failed. The
            // event's own list is still untouched then.
            throw error.In(fmt::format("[{}]", entries.size()));
        }
    }
    if (_entries) {
        // Old bindings are dropped and listeners from code follow the new ones: D1, C1 read with
        // D2, D3 becomes D2, D3, C1.
        std::ranges::copy_if(*_entries, std::back_inserter(entries),
                             [](const auto& entry) { return entry->binding.IsNull(); });
    }
    _entries = std::make_shared<decltype(entries)>(std::move(entries));
}

void EventBase::Raise(void* const* arguments) {
    const auto entries = _entries;
    if (!entries) {
        return;
    }
    for (const auto& entry : *entries) {
        // Checked right before each call, as an earlier listener may have ended this one's owner.
        if (entry->IsLive()) {
            entry->call(arguments);
        }
    }
}

void EventBase::RemoveIf(const std::function<bool(const Entry&)>& matches) {
    if (_entries) {
        // Copies the pointers only; the entries stay shared with a Raise that is still running.
        auto entries = *_entries;
        std::erase_if(entries, [&](const auto& entry) { return matches(*entry); });
        _entries = std::make_shared<decltype(entries)>(std::move(entries));
    }
}

}  // namespace engine
