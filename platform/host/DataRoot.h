#pragma once
// Finding the game's data: a folder whose Resources/ holds the sprite sheet
// of at least one scale, so that a user's own Resources folder beside the
// program is not taken for it.

#include <string>
#include <vector>

namespace platform {

struct DataRoot {
    // The folder given on the command line when there is one (and it holds
    // the data). Else the program's own folder (`executable` resolved
    // through its links, as /proc/self/exe is); else share/puddlemoor
    // beside the program's bin folder; else one of the program's four
    // nearest parents; else `installed`, the configured install prefix's
    // data folder. "" when none holds the data; `searched` then lists the
    // folders looked in, in order.
    static std::string find(const std::string& given, const std::string& executable, const std::string& installed,
                            std::vector<std::string>* searched = nullptr);
};

}  // namespace platform
