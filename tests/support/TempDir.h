/*
 * Gives a test its own folder on disk, with helpers that reach files in it by name, and ties the
 * folder's life to the object's.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it when this goes away.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "garage-test-XXXXXX").string();
        // mkdtemp writes the real name over the X's in this buffer, so the path is stored only
        // afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(_path / name) << text; }
    std::string Read(const std::string& name) const {
        // A missing file reads as an empty string; Exists tells the two apart.
        std::ifstream in(_path / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(_path / name); }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
