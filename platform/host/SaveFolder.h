#pragma once
// The folder the store lives in, made ready right before the launch:
// created, claimed by this copy of the game, and tried for writing.

#include <string>

namespace platform {

class SaveFolder {
public:
    enum class State { Writable, ReadOnly, InUse };

    // Creates the folder and its parents; true when it is there, whether this
    // call or another program's at the same moment made it.
    static bool create(const std::string& folder);
    // An advisory lock on a file in the folder, held until the process ends,
    // however it ends (the kernel drops it): false while another copy holds it.
    static bool claim(const std::string& folder);
    static State prepare(const std::string& folder);
};

}  // namespace platform
