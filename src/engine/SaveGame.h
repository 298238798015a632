#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

class SaveGameEntry;

// The keyed settings store. Entries are kept in byte-wise key order, which is
// also the order of their data in the saved bytes.
class SaveGame {
public:
    virtual ~SaveGame();

    virtual void save() = 0;
    virtual bool load() = 0;
    virtual void writeBytes(const void* data, int count) = 0;
    // False when fewer than count bytes are left; the target is then untouched.
    virtual bool readBytes(void* data, int count) = 0;
    // Bytes still unread during a load: entries with counts check them
    // before they allocate.
    virtual std::size_t bytesLeft() const = 0;

    // Replaces an entry already registered under the key.
    void addEntry(std::unique_ptr<SaveGameEntry> entry, const std::string& key);
    // Null for a key that was never registered.
    SaveGameEntry* getEntry(const std::string& key) const;

    template <typename E>
    E* entryAs(const std::string& key) const {
        return dynamic_cast<E*>(getEntry(key));
    }

protected:
    std::map<std::string, std::unique_ptr<SaveGameEntry>> entries_;
};
