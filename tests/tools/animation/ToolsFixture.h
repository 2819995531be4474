/*
 * Gives the tool tests scratch folders and a captured log, so that they neither touch the real
 * persistent data nor print to the console. The constructor redirects the global path and the
 * destructor puts it back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Services/Paths.h"
#include "support/TempDir.h"

// A scratch output folder, a scratch persistent data folder (restored afterwards) and a captured log.
class ToolsFixture : public ::testing::Test {
protected:
    // The old path is saved in the initializer list, before the body replaces it; data already
    // exists by then.
    ToolsFixture() : _previousData(engine::Paths::PersistentData()) {
        engine::Log::SetConsoleEnabled(false);
        engine::Paths::SetPersistentData(data.Path());
    }
    ~ToolsFixture() override {
        engine::Paths::SetPersistentData(_previousData);
        engine::Log::SetConsoleEnabled(true);
    }

    static std::filesystem::path Fixture(const std::string& name) {
        return std::filesystem::path(GARAGE_TEST_FIXTURES) / "animation" / name;
    }
    // The whole file, or "<missing>".
    static std::string ReadFile(const std::filesystem::path& path) {
        // Binary mode keeps line endings as they are, so comparisons are byte for byte.
        std::ifstream in(path, std::ios::binary);
        if (!in) return "<missing>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static bool IsEmptyOrAbsent(const std::filesystem::path& folder) {
        // The order matters: is_empty throws for a path that does not exist.
        return !std::filesystem::exists(folder) || std::filesystem::is_empty(folder);
    }

    testing_support::TempDir out;
    testing_support::TempDir data;
    engine::LogCapture log;

private:
    std::filesystem::path _previousData;
};
