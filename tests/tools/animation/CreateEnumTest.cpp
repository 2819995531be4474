/*
 * Checks the generator that turns a list of names into a C++ enumeration header with a name table.
 * Names are read from a skeleton or given by hand, passed to CreateEnum::Create, and the written
 * text is compared with golden files or exact strings. The golden headers are also used as
 * compiled enumerations, which ties the expected text to working code. Bad input must return
 * false, log an error for each bad name and leave no header behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "animation/CreateEnum.h"
#include "animation/SkeletonNames.h"
#include "engine/Core/EnumNames.h"
// The golden files are compiled here too, so the generated shape is known to build and its name tables to work.
#include "fixtures/animation/golden/Toy_SkeletonData.h"
#include "fixtures/animation/golden/Toy_SkeletonDataSkinName.h"
#include "fixtures/animation/golden/Toy_SkeletonDataSkinType.h"

using SpineCustom::Generate::CreateEnum;
using SpineCustom::Generate::SkeletonNames;

namespace {

class CreateEnumTest : public ToolsFixture {};

TEST_F(CreateEnumTest, WritesTheSkeletonsAnimationAndSkinNamesAsTheGoldenFiles) {
    engine::SkeletonDataPtr data = SkeletonNames::Read(Fixture("Toy_SkeletonData.json"));
    struct Row {
        std::string enumName;
        std::vector<std::string> names;
    };
    // The three lists come from the same skeleton, so a difference from a golden file may lie in
    // reading the names as well as in writing them.
    const Row rows[] = {
        {"Toy_SkeletonData", SkeletonNames::Animations(*data)},
        {"Toy_SkeletonDataSkinType", SkeletonNames::SkinTypes(*data)},
        {"Toy_SkeletonDataSkinName", SkeletonNames::SkinNames(*data)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.enumName);
        // An assertion rather than an expectation, since there is no point in comparing a file
        // that was not written.
        ASSERT_TRUE(CreateEnum::Create(row.enumName, row.names, out.Path()));
        EXPECT_EQ(ReadFile(out / (row.enumName + ".h")), ReadFile(Fixture("golden/" + row.enumName + ".h")));
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(CreateEnumTest, GoldenEnumerationsNameTheirValuesInDataOrder) {
    using SpineCustom::Enum::Toy_SkeletonData;
    // Values count from 0 in the order of the data, so `idle` is the fourth entry.
    EXPECT_EQ(static_cast<int>(Toy_SkeletonData::idle), 3);
    EXPECT_EQ(engine::EnumName(Toy_SkeletonData::Goes_Back), "Goes_Back");
    // `idle` and `Idle` are separate values, so parsing must respect case. Start equals neither
    // expected result, so getting it back would fail both checks.
    EXPECT_EQ(engine::ParseEnum("idle", Toy_SkeletonData::Start), Toy_SkeletonData::idle);
    EXPECT_EQ(engine::ParseEnum("Idle", Toy_SkeletonData::Start), Toy_SkeletonData::Idle);
    EXPECT_EQ(engine::EnumName(SpineCustom::Enum::Toy_SkeletonDataSkinType::Hat), "Hat");
    EXPECT_EQ(engine::EnumName(SpineCustom::Enum::Toy_SkeletonDataSkinName::Top), "Top");
}

TEST_F(CreateEnumTest, ReplacesAnExistingFile) {
    // The old text is long on purpose: writing over its beginning without truncating would leave a
    // tail and break the comparison.
    WriteFile(out / "Toy_SkeletonDataSkinType.h", std::string(2000, 'x') + "\nenum class Old {};\n");
    ASSERT_TRUE(CreateEnum::Create("Toy_SkeletonDataSkinType", {"Body", "Hat"}, out.Path()));
    EXPECT_EQ(ReadFile(out / "Toy_SkeletonDataSkinType.h"), ReadFile(Fixture("golden/Toy_SkeletonDataSkinType.h")));
}

TEST_F(CreateEnumTest, AnEnumerationWithoutValuesHasAnEmptyNameTable) {
    ASSERT_TRUE(CreateEnum::Create("imported_SkeletonDataSkinType", {}, out.Path()));
    // With no values the braces stay on one line, and the table takes the enumeration's name with
    // no comma after it.
    EXPECT_EQ(ReadFile(out / "imported_SkeletonDataSkinType.h"),
              "#pragma once\n\n#include \"engine/Core/EnumNames.h\"\n\nnamespace SpineCustom::Enum {\n\n"
              "enum class imported_SkeletonDataSkinType : int {};\nENGINE_ENUM_NAMES(imported_SkeletonDataSkinType)\n\n"
              "}  // namespace SpineCustom::Enum\n");
}

TEST_F(CreateEnumTest, ALongNameTableWrapsAtOneHundredAndTwentyColumns) {
    std::vector<std::string> names;
    // The opening \"ENGINE_ENUM_NAMES(Long, \" takes 24 columns and these ten names take 9 each
    // with comma and space, which makes 114. \"Fits5,\" fills the last 6.
    for (int i = 0; i < 10; ++i) names.push_back("Name_0" + std::to_string(i));
    names.push_back("Fits5");  // ends the first line at column 120 exactly, with its comma
    names.push_back("Next");
    ASSERT_TRUE(CreateEnum::Create("Long", names, out.Path()));
    std::string text = ReadFile(out / "Long.h");
    // The wrapped line is indented by 18 spaces, which lines it up with the first character after
    // the opening parenthesis.
    const std::string table =
        "ENGINE_ENUM_NAMES(Long, Name_00, Name_01, Name_02, Name_03, Name_04, Name_05, Name_06, Name_07, Name_08, "
        "Name_09, Fits5,\n                  Next)\n";
    // Next has the value 11 after ten names and Fits5. Searching for the end of the enumeration
    // together with the table also checks that nothing stands between them.
    EXPECT_NE(text.find("    Next = 11,\n};\n" + table), std::string::npos) << text;
}

TEST_F(CreateEnumTest, NamesThatAreNotIdentifiersAreReportedAndNothingIsWritten) {
    struct Row {
        std::string enumName;
        std::vector<std::string> names;
        std::string error;
    };
    // The value names cover a hyphen, a leading digit, a space, a slash, a keyword, an empty name
    // and a duplicate. The last three rows put the fault in the enumeration's own name, which also
    // becomes the file name.
    const Row rows[] = {
        {"Toy", {"Idle", "Idle-2"}, "Toy: \"Idle-2\" is not a C++ identifier; nothing was written"},
        {"Toy", {"2Fast"}, "Toy: \"2Fast\" is not a C++ identifier"},
        {"Toy", {"Goes Back"}, "Toy: \"Goes Back\" is not a C++ identifier"},
        {"Toy", {"Car_1/King"}, "Toy: \"Car_1/King\" is not a C++ identifier"},
        {"Toy", {"class"}, "Toy: \"class\" is not a C++ identifier"},
        {"Toy", {""}, "Toy: \"\" is not a C++ identifier"},
        {"Toy", {"Idle", "Start", "Idle"}, "Toy: \"Idle\" is listed twice; nothing was written"},
        {"../Toy", {"Idle"}, "Enumeration name: \"../Toy\" is not a C++ identifier"},
        {"Toy.h", {"Idle"}, "Enumeration name: \"Toy.h\" is not a C++ identifier"},
        {"", {"Idle"}, "Enumeration name: \"\" is not a C++ identifier"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        log.Clear();
        std::filesystem::path folder = out / "gen";
        EXPECT_FALSE(CreateEnum::Create(row.enumName, row.names, folder));
        EXPECT_TRUE(IsEmptyOrAbsent(folder));
        // From the folder `gen`, the name ../Toy would end up here, outside the folder that was
        // asked for.
        EXPECT_FALSE(std::filesystem::exists(out / "Toy.h"));
        // Asserted before the first entry is read, so the index below is valid; it also holds each
        // row to a single error.
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        // Compares just the beginning, so most rows can leave out the closing words about nothing
        // being written.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error)[0].substr(0, row.error.size()), row.error);
    }
}

TEST_F(CreateEnumTest, EveryBadNameIsReported) {
    // A good name stands between two bad ones, so a count of 2 shows that checking goes on after
    // the first error.
    EXPECT_FALSE(CreateEnum::Create("Toy", {"a-b", "Idle", "c d"}, out.Path()));
    EXPECT_EQ(log.Count("is not a C++ identifier"), 2);
}

}  // namespace
