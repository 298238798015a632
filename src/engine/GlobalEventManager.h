#pragma once

#include <map>
#include <set>

class GlobalEventListener;

// Application-wide broadcasts to whoever subscribed: the options menu hears
// of full-screen switches made elsewhere (Alt+Return, focus changes).
class GlobalEventManager {
public:
    static constexpr int VIDEO_MODE_CHANGED = 0;

    GlobalEventManager();
    virtual ~GlobalEventManager();
    GlobalEventManager(const GlobalEventManager&) = delete;
    GlobalEventManager& operator=(const GlobalEventManager&) = delete;

    // -1 and nothing stored for a null listener; the first id is 0. Not owned.
    int registerListener(GlobalEventListener* listener);
    void unregisterListener(int id);
    // Both do nothing for an id that is not registered.
    void subscribe(int id, int type);
    void unsubscribe(int id, int type);
    // In ascending id order. A listener may unregister (itself or another)
    // while it is called; one removed is not called after that.
    void broadcast(int type, int argument);

private:
    struct Entry {
        GlobalEventListener* listener = nullptr;
        std::set<int> types;
    };
    std::map<int, Entry> listeners_;
    int lastId_ = -1;
};
