// Shared by the benchmarks: a temporary folder removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchsupport {

struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

}   // namespace benchsupport
