#pragma once
// Finding and reading data files through search paths and subfolders.

#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    static FileSystem& getInstance();

    // The data root: "--data-root", else found relative to the executable
    // (never the working directory alone). The engine's default search path.
    void setDataRoot(const std::string& root);
    const std::string& getDataRoot() const { return _dataRoot; }
    // Locates the data root from the executable's path (argv[0] or
    // /proc/self/exe): the executable's folder or the nearest of its parents
    // (up to four levels) holding a "Resources" folder.
    bool findDataRoot(const std::string& executablePath);
    // Back to the engine's defaults: no search paths but the data root, no
    // subfolders.
    void reset();

    // Relative entries are resolved against the data root.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const { return _searchPaths; }
    // Subfolders tried, in order, under each search path ("" = the path itself
    // is always tried last).
    void setSearchResolutionsOrder(const std::vector<std::string>& order);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return _resolutions; }

    // Every name is looked up under each search path in each subfolder: for
    // each search path, for each subfolder, then the search path itself.
    // Absolute names are returned as they are if they exist. "" if absent.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // A file next to another one (a sheet's texture, a font's pages).
    std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo) const;

    // Every file is read only up to a size by its kind that none of the
    // game's comes near; a bigger one is refused with a log line.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // That check alone, for a file another library reads (a sound decoded whole).
    bool isWithinSizeCap(const std::string& fullPath) const;

private:
    std::string resolveSearchPath(const std::string& path) const;
    std::string _dataRoot;
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _resolutions;
};

}  // namespace engine
