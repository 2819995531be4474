#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Core/Color.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/Gradient.h"

namespace engine {
class Sprite;
}

namespace game {

// One value of a configuration file, with its JSON pointer, read for the game's configuration assets. Every failed
// read throws std::invalid_argument "at <pointer>: <rule>", which the resources service reports with the file's
// name. The referenced JSON must outlive the value.
class ConfigValue {
public:
    ConfigValue(const nlohmann::json& value, std::string pointer);

    const std::string& Pointer() const { return _pointer; }
    bool IsNull() const;
    // A member that must be present.
    ConfigValue operator[](std::string_view name) const;
    // The elements of a list of at most AssetLimits::MaxListLength.
    std::vector<ConfigValue> Items() const;

    std::string Text() const;
    // A finite float.
    float Number() const;
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    engine::Color Colour() const;
    // {"ColorKeys": [{"Color": ..., "Time": ...}], "AlphaKeys": [{"Alpha": ..., "Time": ...}]}
    engine::Gradient Gradient() const;
    // The catalog sprite of that name; JSON null reads as no sprite where `nullable`. The sprite lives as long as
    // the engine.
    const engine::Sprite* Sprite(bool nullable = false) const;

    // The value of the exact, case-sensitive name.
    template <class E>
    E Enum(std::string_view typeName) const {
        std::string name = Text();
        auto value = engine::TryParseEnum<E>(name);
        if (!value) Reject("\"" + name + "\" is not a name of " + std::string(typeName));
        return *value;
    }

    // Reads every element of a list with `read`.
    template <class T, class Read>
    std::vector<T> List(Read read) const {
        std::vector<T> out;
        for (const ConfigValue& item : Items()) out.push_back(read(item));
        return out;
    }

    [[noreturn]] void Reject(const std::string& rule) const;

private:
    const nlohmann::json& _value;
    std::string _pointer;
};

// "at <pointer>: <rule>", as every configuration reader of the game words a broken rule.
[[noreturn]] void RejectConfig(const std::string& pointer, const std::string& rule);

}  // namespace game
