/*
 * Reads typed values out of configuration JSON while keeping track of where each one stands.
 * Stepping into a member or a list element yields a new ConfigValue whose pointer is longer by one
 * step, and the typed reads check the JSON before converting it. Broken rules go through Reject to
 * RejectConfig, so the messages share one form and name the exact place.
 */
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"

#include <stdexcept>

#include "engine/Core/Engine.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/JsonText.h"

namespace game {

ConfigValue::ConfigValue(const nlohmann::json& value, std::string pointer)
    : _value(value), _pointer(std::move(pointer)) {}

bool ConfigValue::IsNull() const {
    return _value.is_null();
}

ConfigValue ConfigValue::operator[](std::string_view name) const {
    std::string key(name);
    if (!_value.is_object()) Reject("expected an object with the field \"" + key + "\"");
    auto it = _value.find(key);
    if (it == _value.end()) Reject("the field \"" + key + "\" is missing");
    // From the pointer "/Cars/0", the field "Color" gives "/Cars/0/Color".
    return ConfigValue(*it, _pointer + "/" + key);
}

std::vector<ConfigValue> ConfigValue::Items() const {
    if (!_value.is_array()) Reject("expected a list");
    // The size is checked before any element is wrapped, so an oversized list costs no allocation
    // here.
    if (_value.size() > engine::AssetLimits::MaxListLength) {
        Reject("a list holds at most " + std::to_string(engine::AssetLimits::MaxListLength) + " entries");
    }
    std::vector<ConfigValue> out;
    for (size_t i = 0; i < _value.size(); ++i) out.emplace_back(_value[i], _pointer + "/" + std::to_string(i));
    return out;
}

std::string ConfigValue::Text() const {
    if (!_value.is_string()) Reject("expected a text");
    return _value.get<std::string>();
}

float ConfigValue::Number() const {
    // An empty result covers both a value that is no number and one without a finite float form.
    std::optional<float> number = engine::FiniteFloat(_value);
    if (!number) Reject("expected a number");
    return *number;
}

engine::Color ConfigValue::Colour() const {
    std::string text = Text();
    auto colour = engine::ParseHtmlColor(text);
    if (!colour) Reject("\"" + text + "\" is not a colour");
    return *colour;
}

// Both lists must be present, though either may be empty as far as this reader checks; the colour
// keys are read first, so their errors are reported first.
engine::Gradient ConfigValue::Gradient() const {
    std::vector<engine::GradientColorKey> colours;
    for (const ConfigValue& key : (*this)["ColorKeys"].Items()) {
        colours.push_back({key["Color"].Colour(), key["Time"].Number()});
    }
    std::vector<engine::GradientAlphaKey> alphas;
    for (const ConfigValue& key : (*this)["AlphaKeys"].Items()) {
        alphas.push_back({key["Alpha"].Number(), key["Time"].Number()});
    }
    return engine::Gradient(std::move(colours), std::move(alphas));
}

const engine::Sprite* ConfigValue::Sprite(bool nullable) const {
    // Without the flag, a null falls through to Text and is rejected as not being a text.
    if (nullable && IsNull()) return nullptr;
    std::string name = Text();
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine::Engine::Current());
    // Asking the catalog first turns an unknown name into an error with its place in the file.
    if (!catalog.Contains(name)) Reject("no sprite catalog lists the sprite \"" + name + "\"");
    return catalog.Get(name);
}

void ConfigValue::Reject(const std::string& rule) const {
    RejectConfig(_pointer, rule);
}

void RejectConfig(const std::string& pointer, const std::string& rule) {
    // The empty pointer means the document root and is shown as "/", as in "at /: expected a
    // list".
    throw std::invalid_argument("at " + (pointer.empty() ? std::string("/") : pointer) + ": " + rule);
}

}  // namespace game
