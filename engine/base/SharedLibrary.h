#pragma once
// A shared library opened while the program runs rather than linked: one
// that few sessions use costs no memory until it is needed. It stays open
// for the rest of the process.

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `fileName` (a SONAME such as "libcurl.so.4"); see isOpen().
    explicit SharedLibrary(const char* fileName);
    bool isOpen() const { return _handle != nullptr; }
    // Why it did not open, or the first function not found; empty if neither.
    const std::string& getError() const { return _error; }

    // Points `function` at the library's `name`; false (and null) when absent.
    template <typename Function>
    bool find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);
    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
