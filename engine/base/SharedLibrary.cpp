/*
 * Wraps dlopen and dlsym, keeping the first failure as text for getError.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName) {
    // RTLD_NOW resolves undefined symbols immediately, so a broken library fails here, not
    // mid-call.
    _handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* why = dlerror();
        _error = why ? why : std::string(fileName) + " does not open";
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!_handle) return nullptr;
    void* found = dlsym(_handle, name);
    if (!found && _error.empty()) _error = std::string("no ") + name;
    return found;
}

}  // namespace engine
