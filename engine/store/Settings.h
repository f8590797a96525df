#pragma once
// The key-value settings store. Every set is durable the moment it returns
// (SQLite in WAL mode); nothing waits for exit or background.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings {
public:
    // Opens the default store on first use: $XDG_DATA_HOME/puddlemoor (or
    // ~/.local/share/puddlemoor)/settings.sqlite, unless setStorePath ran.
    static Settings& getInstance();
    // Chooses another file (the host's --data-dir, tests); closes the open one.
    static void setStorePath(const std::string& path);
    static std::string defaultStorePath();
    static void close();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int32_t value);
    bool hasKey(const std::string& key);

    // Many sets in one transaction (the first product writes 134 keys).
    class Batch {
    public:
        void setBool(const std::string& key, bool value) { _items.emplace_back(key, value ? 1 : 0); }
        void setInteger(const std::string& key, int32_t value) { _items.emplace_back(key, value); }
        bool empty() const { return _items.empty(); }

    private:
        friend class Settings;
        std::vector<std::pair<std::string, int32_t>> _items;
    };
    void apply(const Batch& batch);

private:
    Settings() = default;
    static Settings& instance();
    bool open(const std::string& path);
    void openOrReset(const std::string& path);
    void closeDb();
    bool read(const std::string& key, int32_t& value);
    bool write(const std::string& key, int32_t value);
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    std::string _path;
};

}  // namespace engine
