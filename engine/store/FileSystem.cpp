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

// The whole file into a buffer sized once from the file's length (the
// game's sheet is a megabyte: no growing copies); a file that grows or
// does not tell its size is read to its end all the same.
template <typename Buffer>
Buffer readWhole(const std::string& path) {
    Buffer data;
    std::ifstream in(path, std::ios::binary);
    if (!in) return data;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > 0) {
        data.resize(size_t(size));
        in.read(reinterpret_cast<char*>(data.data()), std::streamsize(size));
        data.resize(size_t(in.gcount()));
    }
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) data.insert(data.end(), chunk, chunk + in.gcount());
    return data;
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
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::string() : readWhole<std::string>(path);
}

std::vector<unsigned char> FileSystem::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::vector<unsigned char>() : readWhole<std::vector<unsigned char>>(path);
}

}  // namespace engine
