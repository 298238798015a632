/*
 * Keeps a map from ids to listeners, each with the set of event types it subscribed to, and calls
 * the listeners subscribed to a type when that type is broadcast. Ids come from a counter that
 * only goes up, so an unregistered id is never handed out again.
 */
#include "engine/GlobalEventManager.h"

#include "engine/GlobalEventListener.h"

#include <vector>

GlobalEventManager::GlobalEventManager() = default;

GlobalEventManager::~GlobalEventManager() = default;

int GlobalEventManager::registerListener(GlobalEventListener* listener) {
    if (!listener) return -1;
    // Pre-incrementing from -1 makes the first id 0; operator[] creates the entry with an empty
    // set of types.
    listeners_[++lastId_].listener = listener;
    return lastId_;
}

void GlobalEventManager::unregisterListener(int id) { listeners_.erase(id); }

void GlobalEventManager::subscribe(int id, int type) {
    if (auto found = listeners_.find(id); found != listeners_.end()) found->second.types.insert(type);
}

void GlobalEventManager::unsubscribe(int id, int type) {
    if (auto found = listeners_.find(id); found != listeners_.end()) found->second.types.erase(type);
}

void GlobalEventManager::broadcast(int type, int argument) {
    // Ids are gathered first because a listener may erase entries while it is called, which would
    // invalidate an iterator over listeners_; each id is looked up again and its subscription
    // rechecked just before its call.
    std::vector<int> ids;
    for (const auto& [id, entry] : listeners_)
        if (entry.types.count(type)) ids.push_back(id);
    for (int id : ids) {
        auto found = listeners_.find(id);
        if (found != listeners_.end() && found->second.types.count(type))
            found->second.listener->onGlobalEvent(type, argument);
    }
}
