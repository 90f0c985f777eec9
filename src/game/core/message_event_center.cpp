/*
 * Keeps a list of callbacks for each message code and calls them when that code is broadcast.
 * Adding and removing first compare payload types, which throws on a mismatch, and then change the
 * list that ListToChange returns. Deliver holds a share of the list while it runs, so a listener
 * that adds or removes callbacks meanwhile works on a fresh copy, and the running broadcast goes
 * on over the old one.
 */
#include "game/core/message_event_center.h"

#include <map>

using CallBack = MessageEventCenter::CallBack;
using Listeners = MessageEventCenter::Listeners;

/// In the order in which they were added. A removed one is left empty in its place until they are mostly
/// empty, so that the units of a large map leave it in linear time.
class MessageEventCenter::Listeners {
public:
    std::vector<CallBack> calls;
    std::multimap<Handle, size_t> byOwner;  ///< Where the callbacks that are left lie in `calls`.
    // Counts the emptied slots in `calls`. Remove packs the list before they can fill it, so a
    // list without live callbacks has no slots either.
    size_t removed = 0;

    bool IsEmpty() const { return calls.size() == removed; }
    // The first slot may be an emptied one. Its payload is still valid for type checks, but its
    // call is not. Needs a list that is not empty.
    const CallBack& Front() const { return calls.front(); }
    void Add(CallBack callBack);
    void Remove(const CallBack& callBack);
};

namespace {

struct Table {
    /// A running broadcast shares its list, so that a map's thousands of units are not copied for every
    /// message.
    std::map<MessageType, std::shared_ptr<Listeners>> m_EventTable;
};

auto& EventTable() {
    return Service<Table>().m_EventTable;
}

/// The code's list, made if it is missing, and no longer shared with any broadcast.
Listeners& ListToChange(MessageType eventType) {
    std::shared_ptr<Listeners>& list = EventTable()[eventType];
    // The count is 0 for a code that has just been entered, and above 1 while a broadcast holds
    // the list. After the copy it is 1 again, so further changes during the same broadcast do not
    // copy once more.
    if (list.use_count() != 1) {
        list = std::make_shared<Listeners>(list ? *list : Listeners());
    }
    return *list;
}

bool SameTypes(std::span<const std::type_info* const> a, std::span<const std::type_info* const> b) {
    // Compares the type_info objects and not their addresses, since one type may have several such
    // objects. Length and order count too.
    return std::ranges::equal(a, b,
                              [](const std::type_info* x, const std::type_info* y) { return *x == *y; });
}

std::string CallBackName(std::span<const std::type_info* const> payload) {
    std::string types;
    for (const std::type_info* type : payload) {
        // Used for error texts only: a payload of two strings reads "CallBack<string, string>",
        // and an empty one plain "CallBack".
        types += (types.empty() ? "" : ", ") + (*type == typeid(std::string) ? "string" : TypeName(*type));
    }
    return payload.empty() ? "CallBack" : fmt::format("CallBack<{}>", types);
}

}  // namespace

void Listeners::Add(CallBack callBack) {
    // Must come before the push: the size is still the new callback's position, and the owner has
    // not been moved away yet.
    byOwner.emplace(callBack._owner, calls.size());
    calls.push_back(std::move(callBack));
}

void Listeners::Remove(const CallBack& callBack) {
    const auto [begin, end] = byOwner.equal_range(callBack._owner);
    auto last = end;
    for (auto entry = begin; entry != end; ++entry) {
        // Among equal callbacks the highest position wins: with duplicates at 2 and 5, the one at
        // 5 goes. Where nothing matches, `last` stays at `end` and the list is left as it is.
        if (calls[entry->second] == callBack && (last == end || entry->second > last->second)) {
            last = entry;
        }
    }
    if (last == end) {
        return;
    }
    // It keeps its payload, by which the code's type is known.
    CallBack& gone = calls[last->second];
    // The slot itself stays, so the positions in `byOwner` remain right for the others. The null
    // call makes Deliver skip it.
    gone._owner = Handle();
    gone._call = nullptr;
    byOwner.erase(last);
    // Packs once more than half of the slots are empty: of 4 callbacks, the second removal gives 4
    // <= 4 and returns, and the third gives 6 > 4 and packs.
    if (++removed * 2 <= calls.size()) {
        return;
    }
    std::erase_if(calls, [](const CallBack& call) { return !call._call; });
    removed = 0;
    // Packing has shifted the callbacks, so the old positions are void and the index is built
    // anew.
    byOwner.clear();
    for (size_t i = 0; i < calls.size(); ++i) {
        byOwner.emplace(calls[i]._owner, i);
    }
}

void MessageEventCenter::AddListener(MessageType eventType, CallBack callBack) {
    OnListenerAdding(eventType, callBack);
    ListToChange(eventType).Add(std::move(callBack));
}

void MessageEventCenter::RemoveListener(MessageType eventType, const CallBack& callBack) {
    OnListenerRemoving(eventType, callBack);
    ListToChange(eventType).Remove(callBack);
    OnListenerRemoved(eventType);
}

void MessageEventCenter::OnListenerAdding(MessageType eventType, const CallBack& callBack) {
    const Listeners& listeners = ListToChange(eventType);
    if (!listeners.IsEmpty() && !SameTypes(listeners.Front()._payload, callBack._payload)) {
        throw std::logic_error(fmt::format(
            "尝试为事件{0}添加不同类型的委托，当前事件对应的的委托是{1}，要添加的委托类型是{2}",
            EnumName(eventType), CallBackName(listeners.Front()._payload), CallBackName(callBack._payload)));
    }
}

void MessageEventCenter::OnListenerRemoving(MessageType eventType, const CallBack& callBack) {
    const auto entry = EventTable().find(eventType);
    if (entry == EventTable().end()) {
        throw std::logic_error(fmt::format("移除监听错误:没有事件码{0}", EnumName(eventType)));
    }
    if (entry->second->IsEmpty()) {
        throw std::logic_error(fmt::format("移除监听错误:事件{0}没有对应的委托", EnumName(eventType)));
    }
    if (const Payload stored = entry->second->Front()._payload; !SameTypes(stored, callBack._payload)) {
        throw std::logic_error(fmt::format(
            "移除监听错误:尝试为事件{0}移除不同类型的委托，当前委托类型为{1},要移除的委托的类型为{2}",
            EnumName(eventType), CallBackName(stored), CallBackName(callBack._payload)));
    }
}

void MessageEventCenter::OnListenerRemoved(MessageType eventType) {
    // Drops the whole entry with its last callback. If an empty list stayed behind, Deliver would
    // throw for that code instead of returning quietly.
    if (EventTable()[eventType]->IsEmpty()) {
        EventTable().erase(eventType);
    }
}

void MessageEventCenter::Deliver(MessageType eventType, Payload payload, const void* const* values) {
    const auto entry = EventTable().find(eventType);
    if (entry == EventTable().end()) {
        return;
    }
    if (entry->second->IsEmpty() || !SameTypes(entry->second->Front()._payload, payload)) {
        throw std::logic_error(
            fmt::format("广播事件错误:事件{0}对应的委托具有不同类型", EnumName(eventType)));
    }
    // This share keeps the list alive even if a listener removes the last callback and the table
    // entry goes; `entry` must not be used after the first call.
    const std::shared_ptr<const Listeners> listeners = entry->second;
    for (const CallBack& listener : listeners->calls) {
        // Checked right before each call, because an earlier listener may have destroyed the owner
        // of a later one.
        if (listener._call && listener._owner.IsAlive()) {
            listener._call(values);
        }
    }
}
