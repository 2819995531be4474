#include "animation/CreateEvents.h"

#include "animation/CppIdentifier.h"
#include "animation/GeneratedSource.h"
#include "engine/Core/Log.h"

namespace SpineCustom::Generate {

namespace {

const char* const kHeader =
    "#pragma once\n"
    "\n"
    "#include <string>\n"
    "\n"
    "#include \"engine/Core/WeakRef.h\"\n"
    "#include \"engine/Skeleton/SkeletonEvent.h\"\n"
    "#include \"engine/Skeleton/TrackEntry.h\"\n"
    "#include \"game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h\"\n"
    "#include \"game/Plugins/SpineAnimationPlugin/Scripts/Core/LauncherSkeletonAnimation.h\"\n"
    "\n"
    "namespace game {\n"
    "\n";

std::string CustomEventsHandler(const std::vector<std::string>& events) {
    const std::string signature =
        "    void TrackEntryCustomEvents(engine::TrackEntry /*entry*/, const engine::SkeletonEvent&";
    if (events.empty()) return signature + " /*e*/) override {}\n";
    std::string text = signature + " e) override {\n        const std::string& name = e.Name();\n        ";
    for (size_t i = 0; i < events.size(); ++i) {
        text += (i == 0 ? "if" : " else if") + std::string(" (name == \"") + events[i] + "\") {\n        }";
    }
    return text + "\n    }\n";
}

std::string EventsSource(const std::string& assetName, const std::vector<std::string>& events) {
    std::string text = kHeader;
    text += "class " + assetName + " : public AbstractSpineEventProvider {\n";
    text += "public:\n";
    text += "    // Scene values\n";
    text += "    engine::WeakRef<LauncherSkeletonAnimation> Launcher;\n";
    text += "\n";
    text += "    void TrackEntryComplete(engine::TrackEntry /*entry*/) override {\n";
    text += "        // What follows when one of this skeleton's animations completes.\n";
    text += "    }\n";
    text += CustomEventsHandler(events);
    text += "    void TrackEntryStart(engine::TrackEntry /*entry*/) override {\n";
    text += "        // What starts together with one of this skeleton's animations.\n";
    text += "    }\n";
    text += "    void TrackEntryEnd(engine::TrackEntry /*entry*/) override {\n";
    text += "        // What follows when one of this skeleton's animations leaves its track.\n";
    text += "    }\n";
    text += "};\n\n}  // namespace game\n";
    return text;
}

}  // namespace

bool CreateEvents::CreateEventsAsset(const std::string& assetName, const std::filesystem::path& path,
                                     const engine::SkeletonData& skeletonData) {
    bool nameOk = CppIdentifier::CheckAll({assetName}, "Event table name");
    bool eventsOk = CppIdentifier::CheckAll(skeletonData.Events(), assetName);
    if (!nameOk || !eventsOk) return false;
    if (!GeneratedSource::Write(path, assetName + ".h", EventsSource(assetName, skeletonData.Events()))) return false;
    engine::Log::Info("Event Provider creation is successful");
    return true;
}

}  // namespace SpineCustom::Generate
