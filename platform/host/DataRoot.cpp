#include "platform/host/DataRoot.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The sheet's property list of each scale the art tool draws.
const char* const kSheetFiles[] = {"Resources/Scale1/texture1.plist", "Resources/Scale2/texture1.plist",
                                   "Resources/Scale4/texture1.plist"};

bool holdsData(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    for (const char* sheet : kSheetFiles)
        if (fs::is_regular_file(fs::path(dir) / sheet, ec)) return true;
    return false;
}

}  // namespace

std::string DataRoot::find(const std::string& given, const std::string& executable, const std::string& installed,
                           std::vector<std::string>* searched) {
    std::vector<std::string> candidates;
    if (!given.empty()) {
        candidates.push_back(given);
    } else {
        std::error_code ec;
        fs::path exe = fs::canonical(executable, ec);
        if (!ec) {
            // An installed program's data sits beside its bin folder; a build
            // tree's next to the program or a few folders up.
            fs::path dir = exe.parent_path();
            candidates.push_back(dir.string());
            candidates.push_back((dir.parent_path() / "share" / "puddlemoor").string());
            for (int level = 1; level <= 4 && dir != dir.parent_path(); ++level) {
                dir = dir.parent_path();
                candidates.push_back(dir.string());
            }
        }
        candidates.push_back(installed);
    }
    if (searched) searched->clear();
    for (const std::string& dir : candidates) {
        if (holdsData(dir)) return dir;
        if (searched && !dir.empty()) searched->push_back(dir);
    }
    return "";
}

}  // namespace platform
