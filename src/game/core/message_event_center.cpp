#include "game/core/message_event_center.h"

#include <map>

namespace {

using Listeners = std::vector<MessageEventCenter::CallBack>;

struct Table {
    std::map<MessageType, Listeners> m_EventTable;
};

std::map<MessageType, Listeners>& EventTable() {
    return Service<Table>().m_EventTable;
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
    EventTable()[eventType].push_back(std::move(callBack));
}

void MessageEventCenter::RemoveListener(MessageType eventType, const CallBack& callBack) {
    OnListenerRemoving(eventType, callBack);
    Listeners& listeners = EventTable()[eventType];
    if (const auto last = std::find(listeners.rbegin(), listeners.rend(), callBack);
        last != listeners.rend()) {
        listeners.erase(std::prev(last.base()));
    }
    OnListenerRemoved(eventType);
}

void MessageEventCenter::OnListenerAdding(MessageType eventType, const CallBack& callBack) {
    const Listeners& listeners = EventTable()[eventType];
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
    if (entry->second.empty()) {
        throw std::logic_error(fmt::format("移除监听错误:事件{0}没有对应的委托", EnumName(eventType)));
    }
    if (const Payload stored = entry->second.front()._payload; !SameTypes(stored, callBack._payload)) {
        throw std::logic_error(fmt::format(
            "移除监听错误:尝试为事件{0}移除不同类型的委托，当前委托类型为{1},要移除的委托的类型为{2}",
            EnumName(eventType), CallBackName(stored), CallBackName(callBack._payload)));
    }
}

void MessageEventCenter::OnListenerRemoved(MessageType eventType) {
    if (EventTable()[eventType].empty()) {
        EventTable().erase(eventType);
    }
}

void MessageEventCenter::Deliver(MessageType eventType, Payload payload, const void* const* values) {
    const auto entry = EventTable().find(eventType);
    if (entry == EventTable().end()) {
        return;
    }
    if (entry->second.empty() || !SameTypes(entry->second.front()._payload, payload)) {
        throw std::logic_error(
            fmt::format("广播事件错误:事件{0}对应的委托具有不同类型", EnumName(eventType)));
    }
    for (const CallBack& listener : Listeners(entry->second)) {
        if (listener._owner.IsAlive()) {
            listener._call(values);
        }
    }
}
