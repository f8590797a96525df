#include "engine/store/FileSystem.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/EngineState.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The largest data file of each kind read: no real one comes near (the
// game's biggest sheet picture is 2 MB, its property list 0.3 MB, a font
// 16 kB). A bigger one is not the game's, and reading it whole could take
// all the memory there is.
struct SizeCap {
    const char* extension;
    uintmax_t bytes;
};
constexpr SizeCap kSizeCaps[] = {
    {".fnt", 1u << 20}, {".json", 1u << 20}, {".plist", 16u << 20}, {".png", 64u << 20}, {".lz4", 96u << 20},
    {".mp3", 16u << 20},
};
constexpr uintmax_t kOtherSizeCap = 64u << 20;

uintmax_t sizeCapFor(const std::string& path) {
    for (const SizeCap& cap : kSizeCaps) {
        const size_t length = std::strlen(cap.extension);
        if (path.size() >= length && path.compare(path.size() - length, length, cap.extension) == 0)
            return cap.bytes;
    }
    return kOtherSizeCap;
}

// The file's size, and false with a log line when it is past the cap; a
// size it does not tell (error) passes.
bool withinSizeCap(const std::string& path, uintmax_t cap, uintmax_t& size, std::error_code& error) {
    size = std::filesystem::file_size(path, error);
    if (error || size <= cap) return true;
    logWarning("FileSystem: %s is %ju bytes, more than any such file of the game (%ju); not read", path.c_str(), size,
               cap);
    return false;
}

// The whole file into a buffer sized once from the file's length (the
// game's sheet is a megabyte: no growing copies); a file that grows or
// does not tell its size is read to its end all the same, up to its cap.
template <typename Buffer>
Buffer readWhole(const std::string& path) {
    Buffer data;
    const uintmax_t cap = sizeCapFor(path);
    std::error_code error;
    uintmax_t size = 0;
    if (!withinSizeCap(path, cap, size, error)) return data;
    std::ifstream in(path, std::ios::binary);
    if (!in) return data;
    if (!error && size > 0) {
        data.resize(size_t(size));
        in.read(reinterpret_cast<char*>(data.data()), std::streamsize(size));
        data.resize(size_t(in.gcount()));
    }
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        data.insert(data.end(), chunk, chunk + in.gcount());
        if (data.size() > cap) {
            logWarning("FileSystem: %s grew past %ju bytes, more than any such file of the game; not read",
                       path.c_str(), cap);
            return Buffer();
        }
    }
    return data;
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

FileSystem& FileSystem::getInstance() {
    static FileSystem fileSystem;
    [[maybe_unused]] static const bool enrolled = EngineState::enroll(EngineService::Files, [] { fileSystem.reset(); });
    return fileSystem;
}

void FileSystem::setDataRoot(const std::string& root) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(root, ec);
    const std::string oldDefault = _dataRoot;
    _dataRoot = withSlash(ec ? root : absolute.lexically_normal().string());
    // The data root is the engine's default search path.
    bool replaced = false;
    for (std::string& path : _searchPaths)
        if (!oldDefault.empty() && path == oldDefault) {
            path = _dataRoot;
            replaced = true;
        }
    if (!replaced && _searchPaths.empty()) _searchPaths.push_back(_dataRoot);
}

bool FileSystem::findDataRoot(const std::string& executablePath) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical(executablePath, ec);
    if (ec) return false;
    std::filesystem::path dir = exe.parent_path();
    for (int level = 0; level <= 4 && !dir.empty(); ++level) {
        if (std::filesystem::is_directory(dir / "Resources", ec)) {
            setDataRoot(dir.string());
            return true;
        }
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return false;
}

void FileSystem::reset() {
    _searchPaths.clear();
    _resolutions.clear();
    if (!_dataRoot.empty()) _searchPaths.push_back(_dataRoot);
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) { _searchPaths = paths; }

void FileSystem::setSearchResolutionsOrder(const std::vector<std::string>& order) { _resolutions = order; }

std::string FileSystem::resolveSearchPath(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return withSlash(path);
    return withSlash(_dataRoot + path);
}

std::string FileSystem::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    for (const std::string& searchPath : _searchPaths) {
        const std::string base = resolveSearchPath(searchPath);
        for (const std::string& resolution : _resolutions) {
            const std::string candidate = base + withSlash(resolution) + name;
            if (isRegularFile(candidate)) return candidate;
        }
        if (isRegularFile(base + name)) return base + name;
    }
    return "";
}

bool FileSystem::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::string FileSystem::fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo) const {
    const size_t slash = relativeTo.find_last_of('/');
    if (slash == std::string::npos) return name;
    return relativeTo.substr(0, slash + 1) + name;
}

bool FileSystem::isWithinSizeCap(const std::string& fullPath) const {
    std::error_code error;
    uintmax_t size = 0;
    return withinSizeCap(fullPath, sizeCapFor(fullPath), size, error);
}

std::string FileSystem::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::string() : readWhole<std::string>(path);
}

std::vector<unsigned char> FileSystem::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::vector<unsigned char>() : readWhole<std::vector<unsigned char>>(path);
}

}  // namespace engine
