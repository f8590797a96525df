#include "platform/host/DataRoot.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
bool holdsData(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "Resources", ec);
}
}  // namespace

std::string DataRoot::find(const std::string& given, const std::string& executable, const std::string& installed) {
    if (!given.empty()) return holdsData(given) ? given : "";
    std::error_code ec;
    fs::path exe = fs::canonical(executable, ec);
    if (!ec) {
        // An installed program's data sits beside its bin folder; a build
        // tree's next to the program or a few folders up.
        fs::path dir = exe.parent_path();
        if (holdsData(dir)) return dir.string();
        fs::path share = dir.parent_path() / "share" / "puddlemoor";
        if (holdsData(share)) return share.string();
        for (int level = 1; level <= 4 && dir != dir.parent_path(); ++level) {
            dir = dir.parent_path();
            if (holdsData(dir)) return dir.string();
        }
    }
    return holdsData(installed) ? installed : "";
}

}  // namespace platform
