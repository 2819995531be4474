/*
 * Turns JSON text into a document tree, or into an error that says where and why reading failed.
 * ParseJsonText parses once; a syntax error already carries its byte position, while a refused
 * value makes LocateValueError read the text a second time through ValueLocator to find its place
 * and pointer. ParseAssetJson adds a walk over the finished tree for numbers outside the float
 * range, judged by FiniteFloat. The error object is cleared at the start of each parse and filled
 * only on failure.
 */
#include "engine/Services/JsonText.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A number's text is quoted in messages; a 400-digit one is cut short.
constexpr size_t kQuotedTokenChars = 24;

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest is the readable part.
std::string_view WithoutTag(std::string_view what) {
    if (!what.starts_with("[json.exception.")) return what;
    size_t close = what.find("] ");
    return close == std::string_view::npos ? what : what.substr(close + 2);
}

// "parse error at line 3, column 7: syntax error while parsing ..." -> "syntax error while parsing ..."
std::string SyntaxProblem(std::string_view what) {
    // The tag goes first, because the test for "parse error" looks at the start of the readable
    // part. A message of another shape is kept whole.
    std::string_view rest = WithoutTag(what);
    if (size_t colon = rest.find(": "); rest.starts_with("parse error") && colon != std::string_view::npos) {
        rest = rest.substr(colon + 2);
    }
    return std::string(rest);
}

void LineAndColumn(std::string_view text, size_t byte, int& line, int& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// Escapes a key for a JSON pointer, where "/" separates tokens: "a/b~c" becomes "a~1b~0c". The
// single pass keeps an inserted "~" from being escaped again.
std::string PointerToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quoted(std::string token) {
    if (token.size() > kQuotedTokenChars) token = token.substr(0, kQuotedTokenChars) + "...";
    return token;
}

// A second reading of a text the parser refused for a value rather than for its syntax: it follows the members and
// elements passed so far, so the refusal can name the value's JSON pointer.
class ValueLocator {
public:
    using Json = nlohmann::json;

    // Filled by parse_error alone; position counts the bytes read up to the end of the refused
    // token.
    size_t position = 0;
    std::string token;
    std::string pointer;

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool string(std::string&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Push(false); }
    bool key(std::string& key) {
        _stack.back().key = key;
        _stack.back().keyed = true;
        return true;
    }
    bool end_object() { return Pop(); }
    bool start_array(std::size_t) { return Push(true); }
    bool end_array() { return Pop(); }
    // Runs while the enclosing frames are still on the stack, so the pointer can be built here.
    // Returning false ends the reading.
    bool parse_error(std::size_t at, const std::string& last, const nlohmann::detail::exception&) {
        position = at;
        token = last;
        pointer = Pointer();
        return false;
    }

private:
    // One open object or array. The index is the number of elements already finished, hence the
    // position of the one being read; keyed stays false until an object's first key arrives.
    struct Frame {
        bool array = false;
        bool keyed = false;
        std::string key;
        size_t index = 0;
    };

    // Counts a finished value in the enclosing array. In [1, 2, 1e400] two values pass, so the
    // index is 2 when the third is refused and the pointer is "/2".
    bool Value() {
        if (!_stack.empty() && _stack.back().array) ++_stack.back().index;
        return true;
    }
    bool Push(bool array) {
        _stack.push_back({array, false, {}, 0});
        return true;
    }
    // The closed container is itself a value of its parent, so it is counted after its own frame
    // is gone.
    bool Pop() {
        _stack.pop_back();
        return Value();
    }
    std::string Pointer() const {
        std::string out;
        for (const Frame& f : _stack) {
            if (f.array) out += "/" + std::to_string(f.index);
            if (!f.array && f.keyed) out += "/" + PointerToken(f.key);
        }
        return out;
    }

    std::vector<Frame> _stack;
};

void LocateValueError(std::string_view text, const nlohmann::json::exception& e, JsonTextError& error) {
    ValueLocator locator;
    nlohmann::json::sax_parse(text, &locator);
    // The place of the value's first character: the parser stops just after it.
    size_t start = locator.position >= locator.token.size() ? locator.position - locator.token.size() : 0;
    LineAndColumn(text, start, error.line, error.column);
    error.pointer = locator.pointer;
    // Id 406 is the library's number overflow; other errors keep the library's own wording.
    error.problem = e.id == 406 ? "the number " + Quoted(locator.token) + " is too large for any number type"
                                : std::string(WithoutTag(e.what()));
}

std::string ChildPointer(const std::string& parent, const std::string& key) {
    return parent + "/" + PointerToken(key);
}

// The first number no float can hold, found without recursion (a hostile file may nest very deeply).
template <class J>
bool FindUnfitNumber(const J& root, JsonTextError& error) {
    std::vector<std::pair<const J*, std::string>> pending{{&root, std::string()}};
    while (!pending.empty()) {
        // Taken out of the vector before the pop, since the pushes below may reallocate it. The
        // tree itself is not changed, so the stored value pointers stay valid.
        auto [value, pointer] = std::move(pending.back());
        pending.pop_back();
        // Only floating-point values need the test: the largest 64-bit integer, about 1.8e19, is
        // far below the float limit of about 3.4e38.
        if (value->is_number_float() && !FiniteFloat(*value)) {
            // The root's pointer is empty, which Describe reads as no pointer, so a text that is
            // just 1e39 is reported at "/".
            error.pointer = pointer.empty() ? "/" : pointer;
            error.problem = "the number " + Quoted(value->dump()) + " is too large for a float";
            return true;
        }
        if (value->is_object()) {
            for (auto it = value->begin(); it != value->end(); ++it)
                pending.emplace_back(&*it, ChildPointer(pointer, it.key()));
        } else if (value->is_array()) {
            for (size_t i = 0; i < value->size(); ++i)
                pending.emplace_back(&(*value)[i], pointer + "/" + std::to_string(i));
        }
    }
    return false;
}

}  // namespace

std::string JsonTextError::Describe() const {
    std::string place = line > 0 ? "line " + std::to_string(line) + ", column " + std::to_string(column) : "";
    if (pointer.empty()) return (place.empty() ? "" : place + ": ") + problem;
    return "at " + pointer + (place.empty() ? "" : " (" + place + ")") + ": " + problem;
}

template <class J>
std::optional<J> ParseJsonText(std::string_view text, JsonTextError& error) {
    error = {};
    try {
        return J::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library counts bytes from 1, LineAndColumn from 0. This handler must stay above the
        // general one, which would also catch parse errors.
        LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, error.line, error.column);
        error.problem = SyntaxProblem(e.what());
    } catch (const nlohmann::json::exception& e) {
        LocateValueError(text, e, error);
    }
    return std::nullopt;
}

// A number refused by the walk has a pointer but no line, because the tree keeps no text
// positions.
template <class J>
std::optional<J> ParseAssetJson(std::string_view text, JsonTextError& error) {
    std::optional<J> json = ParseJsonText<J>(text, error);
    if (json && FindUnfitNumber(*json, error)) return std::nullopt;
    return json;
}

template <class J>
std::optional<float> FiniteFloat(const J& value) {
    if (!value.is_number()) return std::nullopt;
    double number = value.template get<double>();
    // Compared as a double before the cast, since converting a value beyond the float range is
    // undefined. 1e39 is a valid double but is refused here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

// The template bodies live in this file, so another JSON type needs its own instantiations here
// and matching extern lines in the header.
template std::optional<nlohmann::json> ParseJsonText(std::string_view, JsonTextError&);
template std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view, JsonTextError&);
template std::optional<nlohmann::json> ParseAssetJson(std::string_view, JsonTextError&);
template std::optional<nlohmann::ordered_json> ParseAssetJson(std::string_view, JsonTextError&);
template std::optional<float> FiniteFloat(const nlohmann::json&);
template std::optional<float> FiniteFloat(const nlohmann::ordered_json&);

}  // namespace engine
