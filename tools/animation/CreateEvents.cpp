/*
 * Builds the source text of a skeleton's event provider class and writes it to a header. The event
 * names are checked first, since they are pasted unescaped into string literals, and only then is
 * the text put together from the fixed header, the plain handlers and the custom event handler.
 */
#include "animation/CreateEvents.h"

#include "animation/CppIdentifier.h"
#include "animation/GeneratedSource.h"
#include "engine/Core/Log.h"

namespace SpineCustom::Generate {

namespace {

const char* const kHeader =
    "#pragma once\n"
    "\n"
    "#include \"engine/Core/WeakRef.h\"\n"
    "#include \"game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h\"\n"
    "#include \"game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h\"\n"
    "\n"
    "namespace SpineCustom::Core::Provider::Event {\n"
    "\n";

// With no events the parameter is left unnamed, as the empty body would not use it. For {"hit",
// "step"} the body is an if on "hit" followed by an else if on "step", each with empty braces.
std::string CustomEventsHandler(const std::vector<std::string>& events) {
    const std::string signature = "    void TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&";
    if (events.empty()) return signature + ") override {}\n";
    std::string text = signature + " event) override {\n        ";
    for (size_t i = 0; i < events.size(); ++i) {
        // The std::string in the middle makes this a string concatenation; two character pointers
        // cannot be added.
        text += (i == 0 ? "if" : " else if") + std::string(" (event.Name() == \"") + events[i] + "\") {\n        }";
    }
    return text + "\n    }\n";
}

// The placeholder becomes a comment inside the otherwise empty handler.
std::string Handler(const std::string& name, const std::string& placeholder) {
    return "    void " + name + "(engine::TrackEntry) override {\n        // " + placeholder + "\n    }\n";
}

std::string EventsSource(const std::string& assetName, const std::vector<std::string>& events) {
    std::string text = kHeader;
    text += "class " + assetName + " : public game::AbstractSpineEventProvider {\n";
    text += "public:\n";
    text += "    // Scene values\n";
    text += "    engine::WeakRef<game::LauncherSkeletonAnimation> Launcher;\n";
    text += "\n";
    text += Handler("TrackEntryComplete", "What follows when one of this skeleton's animations completes.");
    text += CustomEventsHandler(events);
    text += Handler("TrackEntryStart", "What starts together with one of this skeleton's animations.");
    text += Handler("TrackEntryEnd", "What follows when one of this skeleton's animations leaves its track.");
    text += "};\n\n}  // namespace SpineCustom::Core::Provider::Event\n";
    return text;
}

}  // namespace

bool CreateEvents::CreateEventsAsset(const std::string& assetName, const std::filesystem::path& path,
                                     const engine::SkeletonData& skeletonData) {
    // Both checks run before either result is used, so a bad class name does not hide the bad
    // event names.
    bool nameOk = CppIdentifier::CheckAll({assetName}, "Event table name");
    bool eventsOk = CppIdentifier::CheckAll(skeletonData.Events(), assetName);
    if (!nameOk || !eventsOk) return false;
    if (!GeneratedSource::Write(path, FileName(assetName), EventsSource(assetName, skeletonData.Events()))) {
        return false;
    }
    engine::Log::Info("Event Provider creation is successful");
    return true;
}

std::string CreateEvents::FileName(const std::string& assetName) {
    return assetName + ".h";
}

}  // namespace SpineCustom::Generate
