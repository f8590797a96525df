#include "engine/store/FileSystem.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

FileSystem& FileSystem::getInstance() {
    static FileSystem fileSystem;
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

std::string FileSystem::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

std::vector<unsigned char> FileSystem::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return {};
    // Read in one go: sheets are large, and on the first frame's path.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size <= 0 || !in.seekg(0)) return {};
    std::vector<unsigned char> data(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(data.data()), size);
    data.resize(size_t(in.gcount()));
    return data;
}

}  // namespace engine
