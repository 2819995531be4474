/*
 * Turns the text of a skeleton file into a constant data object, or throws at the first broken
 * rule it meets. Parse checks the size, parses the JSON, then reads bones, slots, skins, event
 * names and animations in that order, because later readers look names up in the lists that
 * earlier ones return. The readers share one helper object that checks types and ranges and
 * carries the file name for errors. References to bones and slots turn from names into list
 * indexes on the way.
 */
#include "engine/Skeleton/SkeletonJson.h"

#include <algorithm>

#include "engine/Core/Format.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/JsonText.h"

#include "engine/Skeleton/SkeletonError.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// One file's reading; every failure names the file, the JSON pointer and the rule.
class Reader {
public:
    // Keeps a reference, not a copy, so the string must outlive the reader; in Parse it is a
    // parameter that lasts for the whole call.
    explicit Reader(const std::string& file) : _file(file) {}

    // Being marked as never returning lets functions such as Curve end with a call to it instead
    // of a return value. An empty pointer, meaning the root, is shown as "/".
    [[noreturn]] void Fail(const std::string& at, const std::string& rule) const {
        throw SkeletonError(_file + ": " + (at.empty() ? "/" : at) + ": " + rule);
    }
    const Json& Member(const Json& object, const char* key, const std::string& at, Json::value_t type) const {
        // Stands for an absent member. It is static because the method returns a reference, which
        // has to stay valid after the call.
        static const Json null;
        if (!object.contains(key)) return null;
        const Json& value = object[key];
        // A whole number such as 5 parses as an integer type, so where a float is asked for, any
        // number type will do. An explicit null in the file is not the same as an absent key: its
        // type does not match, so it fails here.
        bool ok = value.type() == type || (type == Json::value_t::number_float && value.is_number());
        if (!ok) Fail(at + "/" + key, std::string("expected ") + Json(type).type_name());
        // The cap covers arrays and objects alike. It is tested before the caller walks the value,
        // so an overlong list is refused without reading its entries.
        if (value.size() > AssetLimits::MaxListLength && (value.is_array() || value.is_object())) {
            Fail(at + "/" + key, "holds at most " + std::to_string(AssetLimits::MaxListLength) + " entries");
        }
        return value;
    }
    const Json& Array(const Json& object, const char* key, const std::string& at) const {
        return Member(object, key, at, Json::value_t::array);
    }
    const Json& Object(const Json& object, const char* key, const std::string& at) const {
        return Member(object, key, at, Json::value_t::object);
    }
    // A number within [lo, hi]: a wild position, size, scale or duration would make drawing or waiting unbounded.
    float Bounded(const Json& object, const char* key, const std::string& at, float fallback, float lo,
                  float hi) const {
        const Json& v = Member(object, key, at, Json::value_t::number_float);
        // Null can only mean an absent key here, as Member has already refused a written null. The
        // fallback is returned without a range check.
        if (v.is_null()) return fallback;
        std::optional<float> number = FiniteFloat(v);
        if (!number || *number < lo || *number > hi) {
            Fail(at + "/" + key, "expected a number from " + ToInvariant(lo) + " to " + ToInvariant(hi));
        }
        return *number;
    }
    // The range is symmetric, so negative values pass: with a limit of 10, anything from -10 to 10
    // is accepted. This also holds for scales, where a negative value mirrors.
    float Number(const Json& object, const char* key, const std::string& at, float fallback,
                 float limit = AssetLimits::MaxCoordinate) const {
        return Bounded(object, key, at, fallback, -limit, limit);
    }
    // A size or a duration: from 0 to `limit`.
    float RequiredAmount(const Json& object, const char* key, const std::string& at, float limit) const {
        // Tested first because Bounded would quietly turn an absent key into 0.
        if (!object.contains(key)) Fail(at + "/" + key, "required");
        return Bounded(object, key, at, 0, 0, limit);
    }
    std::string String(const Json& object, const char* key, const std::string& at, bool required) const {
        const Json& v = Member(object, key, at, Json::value_t::string);
        if (v.is_null() && required) Fail(at + "/" + key, "required");
        return v.is_null() ? std::string() : v.get<std::string>();
    }
    void RequireObject(const Json& value, const std::string& at) const {
        if (!value.is_object()) Fail(at, "expected object");
    }
    Color ReadColor(const Json& object, const char* key, const std::string& at) const {
        std::string text = String(object, key, at, false);
        // An absent or empty colour becomes white, which leaves the other colours unchanged when
        // they are multiplied together.
        if (text.empty()) return Color::White();
        auto color = ParseHtmlColor(text);
        if (!color) Fail(at + "/" + key, "expected a colour \"#RRGGBBAA\"");
        return *color;
    }
    CurveType Curve(const Json& key, const std::string& at) const {
        std::string curve = String(key, "curve", at, false);
        if (curve.empty() || curve == "linear") return CurveType::Linear;
        if (curve == "stepped") return CurveType::Stepped;
        Fail(at + "/curve", "expected \"linear\" or \"stepped\"");
    }

private:
    const std::string& _file;
};

std::vector<BoneData> ReadBones(const Reader& r, const Json& root) {
    std::vector<BoneData> bones;
    const Json& list = r.Array(root, "bones", "");
    if (list.is_null() || list.empty()) r.Fail("/bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = "/bones/" + std::to_string(i);
        r.RequireObject(list[i], at);
        BoneData b;
        b.name = r.String(list[i], "name", at, true);
        // Slots and timelines refer to bones by name and IndexOf returns the first match, so a
        // second bone of the same name could never be reached.
        for (const BoneData& earlier : bones) {
            if (earlier.name == b.name) r.Fail(at + "/name", "bone names are unique");
        }
        std::string parent = r.String(list[i], "parent", at, false);
        if (!parent.empty()) {
            // Only bones already read are searched, and the current one is not among them yet.
            // With "root" then "arm", the arm may name the root and gets parent 0, but the root
            // naming the arm fails. A parent's index is therefore lower than its child's, and
            // cycles cannot arise. Without a parent name the field keeps its default.
            for (size_t p = 0; p < bones.size(); ++p) {
                if (bones[p].name == parent) b.parent = static_cast<int>(p);
            }
            if (b.parent < 0) r.Fail(at + "/parent", "the parent must be an earlier bone");
        }
        b.x = r.Number(list[i], "x", at, 0);
        b.y = r.Number(list[i], "y", at, 0);
        b.rotation = r.Number(list[i], "rotation", at, 0);
        b.scaleX = r.Number(list[i], "scaleX", at, 1, AssetLimits::MaxScale);
        b.scaleY = r.Number(list[i], "scaleY", at, 1, AssetLimits::MaxScale);
        bones.push_back(std::move(b));
    }
    return bones;
}

// Finds an entry by exact name in a list whose elements have a name field, and gives -1 when there
// is none. Callers must test for -1 before using the result as an index.
int IndexOf(const auto& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<SlotData> ReadSlots(const Reader& r, const Json& root, const std::vector<BoneData>& bones) {
    std::vector<SlotData> slots;
    const Json& list = r.Array(root, "slots", "");
    // An absent list arrives as JSON null, whose size is 0, so the loop is skipped and the
    // skeleton has no slots. ReadEventNames and ReadKeys rely on the same behaviour.
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = "/slots/" + std::to_string(i);
        r.RequireObject(list[i], at);
        SlotData s;
        s.name = r.String(list[i], "name", at, true);
        if (IndexOf(slots, s.name) >= 0) r.Fail(at + "/name", "slot names are unique");
        s.bone = IndexOf(bones, r.String(list[i], "bone", at, true));
        // The drawing code indexes the bone list with this value without checking it, so an
        // unknown name has to be stopped here.
        if (s.bone < 0) r.Fail(at + "/bone", "unknown bone");
        s.attachment = r.String(list[i], "attachment", at, false);
        s.color = r.ReadColor(list[i], "color", at);
        slots.push_back(std::move(s));
    }
    return slots;
}

AttachmentPtr ReadRegion(const Reader& r, const Json& value, const std::string& name, const std::string& at) {
    r.RequireObject(value, at);
    auto region = std::make_shared<RegionAttachment>();
    region->name = name;
    region->sprite = r.String(value, "sprite", at, false);
    // The attachment's own name serves as the sprite name when none is given, so the sprite name
    // is never empty unless the attachment's name is.
    if (region->sprite.empty()) region->sprite = name;
    region->x = r.Number(value, "x", at, 0);
    region->y = r.Number(value, "y", at, 0);
    region->rotation = r.Number(value, "rotation", at, 0);
    region->width = r.RequiredAmount(value, "width", at, AssetLimits::MaxAttachmentSide);
    region->height = r.RequiredAmount(value, "height", at, AssetLimits::MaxAttachmentSide);
    // RequiredAmount lets 0 through because a duration may be 0, so the sides of a region need
    // this further test.
    if (region->width <= 0 || region->height <= 0) r.Fail(at, "width and height are positive");
    return region;
}

std::vector<SkinPtr> ReadSkins(const Reader& r, const Json& root, const std::vector<SlotData>& slots) {
    const Json& skins = r.Object(root, "skins", "");
    if (skins.is_null() || !skins.contains("default")) r.Fail("/skins/default", "the \"default\" skin is required");
    std::vector<SkinPtr> out;
    // The ordered JSON type keeps members in file order, so the skins come out in the order they
    // were written.
    for (const auto& [skinName, skinValue] : skins.items()) {
        std::string at = "/skins/" + skinName;
        r.RequireObject(skinValue, at);
        auto skin = std::make_shared<Skin>(skinName);
        for (const auto& [slotName, attachments] : skinValue.items()) {
            int slot = IndexOf(slots, slotName);
            if (slot < 0) r.Fail(at + "/" + slotName, "unknown slot");
            r.RequireObject(attachments, at + "/" + slotName);
            for (const auto& [name, region] : attachments.items()) {
                // Attachments are stored under the slot's index, not its name, so the index must
                // come from the same slot list that the skeleton data receives.
                skin->SetAttachment(slot, name, ReadRegion(r, region, name, at + "/" + slotName + "/" + name));
            }
        }
        out.push_back(std::move(skin));
    }
    return out;
}

std::vector<std::string> ReadEventNames(const Reader& r, const Json& root) {
    std::vector<std::string> names;
    const Json& list = r.Array(root, "events", "");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) r.Fail("/events/" + std::to_string(i), "expected an event name");
        names.push_back(list[i].get<std::string>());
    }
    return names;
}

// Key times must run in order within [0, duration].
void CheckTime(const Reader& r, float time, float previous, float duration, const std::string& at) {
    if (time < 0 || time > duration) r.Fail(at + "/time", "key times lie within [0, duration]");
    // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.2 fails.
    if (time < previous) r.Fail(at + "/time", "key times run in order");
}

// Reads one list of keys of any type. The callback fills in the values and leaves the time at 0;
// the time is then set and checked here, so the rule is the same for every kind of key.
template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const Reader& r, const Json& owner, const char* member, const std::string& at, float duration,
                          ReadKey readKey) {
    std::vector<Key> keys;
    const Json& list = r.Array(owner, member, at);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string keyAt = at + "/" + member + "/" + std::to_string(i);
        r.RequireObject(list[i], keyAt);
        Key key = readKey(list[i], keyAt);
        // A key without a time counts as 0, which passes only while no earlier key has a time
        // above 0.
        key.time = r.Bounded(list[i], "time", keyAt, 0, 0, AssetLimits::MaxAnimationSeconds);
        CheckTime(r, key.time, keys.empty() ? 0.0f : keys.back().time, duration, keyAt);
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<BoneTimeline> ReadBoneTimelines(const Reader& r, const Json& anim, const std::string& at,
                                            const std::vector<BoneData>& bones, float duration) {
    std::vector<BoneTimeline> out;
    const Json& map = r.Object(anim, "bones", at);
    if (map.is_null()) return out;
    auto pair = [&](float fallback, float limit) {
        // The fallback and limit are captured by copy because they are parameters of the outer
        // lambda, which has returned by the time ReadKeys calls this one.
        return [&r, fallback, limit](const Json& k, const std::string& keyAt) {
            return PairKey{0, r.Number(k, "x", keyAt, fallback, limit), r.Number(k, "y", keyAt, fallback, limit),
                           r.Curve(k, keyAt)};
        };
    };
    for (const auto& [boneName, value] : map.items()) {
        std::string boneAt = at + "/bones/" + boneName;
        BoneTimeline t;
        t.bone = IndexOf(bones, boneName);
        if (t.bone < 0) r.Fail(boneAt, "unknown bone");
        r.RequireObject(value, boneAt);
        t.rotate = ReadKeys<FloatKey>(r, value, "rotate", boneAt, duration, [&](const Json& k, const std::string& a) {
            return FloatKey{0, r.Number(k, "angle", a, 0), r.Curve(k, a)};
        });
        // The fallbacks are the values that change nothing: 0 for a translation, which is added,
        // and 1 for a scale, which multiplies. A scale key that gives only "x": 2 therefore leaves
        // y as it was.
        t.translate = ReadKeys<PairKey>(r, value, "translate", boneAt, duration, pair(0, AssetLimits::MaxCoordinate));
        t.scale = ReadKeys<PairKey>(r, value, "scale", boneAt, duration, pair(1, AssetLimits::MaxScale));
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<SlotTimeline> ReadSlotTimelines(const Reader& r, const Json& anim, const std::string& at,
                                            const std::vector<SlotData>& slots, float duration) {
    std::vector<SlotTimeline> out;
    const Json& map = r.Object(anim, "slots", at);
    if (map.is_null()) return out;
    for (const auto& [slotName, value] : map.items()) {
        std::string slotAt = at + "/slots/" + slotName;
        SlotTimeline t;
        t.slot = IndexOf(slots, slotName);
        if (t.slot < 0) r.Fail(slotAt, "unknown slot");
        r.RequireObject(value, slotAt);
        t.attachment =
            ReadKeys<AttachmentKey>(r, value, "attachment", slotAt, duration, [&](const Json& k, const std::string& a) {
                // Member would refuse a written null, so the name is fetched directly. The
                // conditional makes a temporary copy, and binding it to a const reference keeps it
                // alive to the end of the callback.
                const Json& n = k.contains("name") ? k["name"] : Json();
                if (!n.is_null() && !n.is_string()) r.Fail(a + "/name", "expected a name or null");
                // Null and an absent name both become the empty string, which stands for no
                // attachment.
                return AttachmentKey{0, n.is_null() ? "" : n.get<std::string>()};
            });
        t.color = ReadKeys<ColorKey>(r, value, "color", slotAt, duration, [&](const Json& k, const std::string& a) {
            return ColorKey{0, r.ReadColor(k, "color", a), r.Curve(k, a)};
        });
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<EventKey> ReadEventKeys(const Reader& r, const Json& anim, const std::string& at,
                                    const std::vector<std::string>& events, float duration) {
    return ReadKeys<EventKey>(r, anim, "events", at, duration, [&](const Json& k, const std::string& a) {
        EventKey key{0, r.String(k, "name", a, true)};
        // The name must appear in the skeleton's own event list, so a misspelt event fails at load
        // time.
        if (std::find(events.begin(), events.end(), key.name) == events.end()) {
            r.Fail(a + "/name", "not one of the skeleton's events");
        }
        return key;
    });
}

std::vector<Animation> ReadAnimations(const Reader& r, const Json& root, const std::vector<BoneData>& bones,
                                      const std::vector<SlotData>& slots, const std::vector<std::string>& events) {
    std::vector<Animation> out;
    const Json& map = r.Object(root, "animations", "");
    if (map.is_null()) return out;
    for (const auto& [name, anim] : map.items()) {
        std::string at = "/animations/" + name;
        r.RequireObject(anim, at);
        // The duration is read before the timelines because their key times are checked against
        // it. A duration of 0 is valid and then allows only keys at time 0.
        float duration = r.RequiredAmount(anim, "duration", at, AssetLimits::MaxAnimationSeconds);
        if (duration < 0) r.Fail(at + "/duration", "a duration is 0 or more");
        out.emplace_back(name, duration, ReadBoneTimelines(r, anim, at, bones, duration),
                         ReadSlotTimelines(r, anim, at, slots, duration), ReadEventKeys(r, anim, at, events, duration));
    }
    return out;
}

}  // namespace

SkeletonDataPtr SkeletonJson::Parse(std::string_view text, const std::string& name, const std::string& file) {
    Reader r(file);
    // Oversized text is refused before parsing, so no JSON tree is built for it.
    if (text.size() > AssetLimits::MaxFileBytes) {
        r.Fail("", "larger than " + std::to_string(AssetLimits::MaxFileBytes) + " bytes");
    }
    JsonTextError error;
    std::optional<Json> parsed = ParseAssetJson<Json>(text, error);
    if (!parsed) r.Fail("", "malformed JSON: " + error.Describe());
    const Json& root = *parsed;
    r.RequireObject(root, "");
    auto bones = ReadBones(r, root);
    auto slots = ReadSlots(r, root, bones);
    auto skins = ReadSkins(r, root, slots);
    auto events = ReadEventNames(r, root);
    auto animations = ReadAnimations(r, root, bones, slots, events);
    float defaultMix = r.Bounded(root, "defaultMix", "", 0, 0, AssetLimits::MaxAnimationSeconds);
    // The lists can be moved because nothing reads them after this point; the default mix, which
    // may still throw, was read beforehand.
    return std::make_shared<const SkeletonData>(name, std::move(bones), std::move(slots), std::move(skins),
                                                std::move(events), std::move(animations), defaultMix);
}

}  // namespace engine
