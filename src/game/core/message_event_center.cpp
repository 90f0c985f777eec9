#include "game/core/message_event_center.h"

#include <map>

namespace {

using Listeners = std::vector<MessageEventCenter::CallBack>;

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
    if (list.use_count() != 1) {
        list = std::make_shared<Listeners>(list ? *list : Listeners());
    }
    return *list;
}

bool SameTypes(std::span<const std::type_info* const> a, std::span<const std::type_info* const> b) {
    return std::ranges::equal(a, b,
                              [](const std::type_info* x, const std::type_info* y) { return *x == *y; });
}

std::string CallBackName(std::span<const std::type_info* const> payload) {
    std::string types;
    for (const std::type_info* type : payload) {
        types += (types.empty() ? "" : ", ") + (*type == typeid(std::string) ? "string" : TypeName(*type));
    }
    return payload.empty() ? "CallBack" : fmt::format("CallBack<{}>", types);
}

}  // namespace

void MessageEventCenter::AddListener(MessageType eventType, CallBack callBack) {
    OnListenerAdding(eventType, callBack);
    ListToChange(eventType).push_back(std::move(callBack));
}

void MessageEventCenter::RemoveListener(MessageType eventType, const CallBack& callBack) {
    OnListenerRemoving(eventType, callBack);
    Listeners& listeners = ListToChange(eventType);
    if (const auto last = std::find(listeners.rbegin(), listeners.rend(), callBack);
        last != listeners.rend()) {
        listeners.erase(std::prev(last.base()));
    }
    OnListenerRemoved(eventType);
}

void MessageEventCenter::OnListenerAdding(MessageType eventType, const CallBack& callBack) {
    const Listeners& listeners = ListToChange(eventType);
    if (!listeners.empty() && !SameTypes(listeners.front()._payload, callBack._payload)) {
        throw std::logic_error(fmt::format(
            "尝试为事件{0}添加不同类型的委托，当前事件对应的的委托是{1}，要添加的委托类型是{2}",
            EnumName(eventType), CallBackName(listeners.front()._payload), CallBackName(callBack._payload)));
    }
}

void MessageEventCenter::OnListenerRemoving(MessageType eventType, const CallBack& callBack) {
    const auto entry = EventTable().find(eventType);
    if (entry == EventTable().end()) {
        throw std::logic_error(fmt::format("移除监听错误:没有事件码{0}", EnumName(eventType)));
    }
    if (entry->second->empty()) {
        throw std::logic_error(fmt::format("移除监听错误:事件{0}没有对应的委托", EnumName(eventType)));
    }
    if (const Payload stored = entry->second->front()._payload; !SameTypes(stored, callBack._payload)) {
        throw std::logic_error(fmt::format(
            "移除监听错误:尝试为事件{0}移除不同类型的委托，当前委托类型为{1},要移除的委托的类型为{2}",
            EnumName(eventType), CallBackName(stored), CallBackName(callBack._payload)));
    }
}

void MessageEventCenter::OnListenerRemoved(MessageType eventType) {
    if (EventTable()[eventType]->empty()) {
        EventTable().erase(eventType);
    }
}

void MessageEventCenter::Deliver(MessageType eventType, Payload payload, const void* const* values) {
    const auto entry = EventTable().find(eventType);
    if (entry == EventTable().end()) {
        return;
    }
    if (entry->second->empty() || !SameTypes(entry->second->front()._payload, payload)) {
        throw std::logic_error(
            fmt::format("广播事件错误:事件{0}对应的委托具有不同类型", EnumName(eventType)));
    }
    const std::shared_ptr<const Listeners> listeners = entry->second;
    for (const CallBack& listener : *listeners) {
        if (listener._owner.IsAlive()) {
            listener._call(values);
        }
    }
}
