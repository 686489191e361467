#include "engine/particles/ParticleConfigReader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr float kLongestLife = 600;
constexpr float kLongestDuration = 3600;
constexpr float kHighestRate = 1e5f;
constexpr float kLargestSize = 4096;
constexpr float kWidestSource = 1e5f;
constexpr float kLargestSpread = 1e6f;

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#rrggbb" or "#rrggbbaa", alpha ff when left out.
std::optional<Color4F> parseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto high = hexDigit(text[i * 2 + 1]), low = hexDigit(text[i * 2 + 2]);
        if (!high || !low) return std::nullopt;
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color4F{channels[0], channels[1], channels[2], channels[3]};
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Takes the fields of one emitter object; the first fault found is kept and every later read is skipped.
class Fields {
public:
    explicit Fields(const json& object) : object_(object) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool has(const char* name) const { return object_.contains(name); }

    void text(const char* name, std::string& out) {
        const json* value = find(name, true);
        if (!value) return;
        if (!value->is_string() || value->get_ref<const std::string&>().empty()) return fail(name, "is not a name");
        out = value->get<std::string>();
    }

    void exact(const char* name, const json& expected) {
        const json* value = find(name, true);
        if (value && *value != expected) fail(name, "should be " + expected.dump());
    }

    void integer(const char* name, int lowest, int highest, int& out) {
        const json* value = find(name, true);
        if (!value) return;
        if (!value->is_number_integer()) return fail(name, "is not a whole number");
        auto n = value->get<long long>();
        if (n < lowest || n > highest) return fail(name, "is out of range");
        out = static_cast<int>(n);
    }

    void number(const char* name, float lowest, float highest, float& out, bool required = false) {
        const json* value = find(name, required);
        if (!value) return;
        std::optional<float> n = finite(*value);
        if (!n) return fail(name, "is not a number");
        if (*n < lowest || *n > highest) return fail(name, "is out of range");
        out = *n;
    }

    // [mean, spread], the spread never negative.
    void range(const char* name, float lowest, float highest, ParticleRange& out, bool required = false) {
        Vec2 pair;
        if (!this->pair(name, pair, required)) return;
        if (pair.x < lowest || pair.x > highest || pair.y < 0 || pair.y > kLargestSpread) {
            return fail(name, "is out of range");
        }
        out = {pair.x, pair.y};
    }

    void vector(const char* name, float lowest, float highest, Vec2& out) {
        Vec2 pair;
        if (!this->pair(name, pair, false)) return;
        if (pair.x < lowest || pair.x > highest || pair.y < lowest || pair.y > highest) {
            return fail(name, "is out of range");
        }
        out = pair;
    }

    void colour(const char* name, Color4F& out, bool required = false) {
        const json* value = find(name, required);
        if (!value) return;
        std::optional<Color4F> parsed = value->is_string() ? parseColour(value->get<std::string>()) : std::nullopt;
        if (!parsed) return fail(name, "is not a colour #rrggbb or #rrggbbaa");
        out = *parsed;
    }

    template <typename Enum, std::size_t N>
    void choice(const char* name, const std::pair<const char*, Enum> (&options)[N], Enum& out) {
        const json* value = find(name, false);
        if (!value) return;
        for (const auto& [word, option] : options) {
            if (value->is_string() && value->get_ref<const std::string&>() == word) {
                out = option;
                return;
            }
        }
        fail(name, "is not one of its choices");
    }

    void fail(const std::string& name, const std::string& reason) {
        if (ok()) error_ = "'" + name + "' " + reason;
    }

private:
    const json* find(const char* name, bool required) {
        if (!ok()) return nullptr;
        auto it = object_.find(name);
        if (it != object_.end()) return &*it;
        if (required) fail(name, "is missing");
        return nullptr;
    }

    static std::optional<float> finite(const json& value) {
        if (!value.is_number()) return std::nullopt;
        auto n = value.get<double>();
        if (!std::isfinite(n) || std::fabs(n) > 1e30) return std::nullopt;
        return static_cast<float>(n);
    }

    bool pair(const char* name, Vec2& out, bool required) {
        const json* value = find(name, required);
        if (!value) return false;
        std::optional<float> x, y;
        if (value->is_array() && value->size() == 2) {
            x = finite((*value)[0]);
            y = finite((*value)[1]);
        }
        if (!x || !y) {
            fail(name, "is not a pair of numbers");
            return false;
        }
        out = {*x, *y};
        return true;
    }

    const json& object_;
    std::string error_;
};

constexpr std::pair<const char*, ParticleBlend> kBlends[] = {{"normal", ParticleBlend::Normal},
                                                             {"additive", ParticleBlend::Additive}};
constexpr std::pair<const char*, ParticlePositionType> kPositionTypes[] = {{"free", ParticlePositionType::Free},
                                                                           {"relative", ParticlePositionType::Relative},
                                                                           {"grouped", ParticlePositionType::Grouped}};

void readEmission(Fields& fields, ParticleConfig& config) {
    fields.integer("maxParticles", 1, ParticleConfig::kMostParticles, config.maxParticles);
    fields.number("duration", 0.001f, kLongestDuration, config.duration);
    fields.range("life", 0.001f, kLongestLife, config.life, true);
    if (fields.ok() && config.life.spread >= config.life.mean) {
        fields.fail("life", "has a spread as long as the life itself");
    }
    config.emissionRate = static_cast<float>(config.maxParticles) / config.life.mean;
    fields.number("emissionRate", 0, kHighestRate, config.emissionRate);
    fields.vector("sourceVar", 0, kWidestSource, config.sourceVar);
    fields.choice("positionType", kPositionTypes, config.positionType);
}

void readMotion(Fields& fields, ParticleConfig& config) {
    fields.range("angle", -kLargestSpread, kLargestSpread, config.angle);
    fields.range("speed", -kLargestSpread, kLargestSpread, config.speed);
    fields.vector("gravity", -kLargestSpread, kLargestSpread, config.gravity);
    fields.range("radialAccel", -kLargestSpread, kLargestSpread, config.radialAccel);
    fields.range("tangentialAccel", -kLargestSpread, kLargestSpread, config.tangentialAccel);
}

void readLook(Fields& fields, ParticleConfig& config) {
    fields.range("startSize", 0, kLargestSize, config.startSize, true);
    config.endSizeIsStart = !fields.has("endSize");
    fields.range("endSize", 0, kLargestSize, config.endSize);
    fields.range("startSpin", -kLargestSpread, kLargestSpread, config.startSpin);
    config.endSpinIsStart = !fields.has("endSpin");
    fields.range("endSpin", -kLargestSpread, kLargestSpread, config.endSpin);
    fields.colour("startColor", config.startColor, true);
    fields.colour("startColorVar", config.startColorVar);
    fields.colour("endColor", config.endColor, true);
    fields.colour("endColorVar", config.endColorVar);
    fields.choice("blend", kBlends, config.blend);
}
}  // namespace

bool ParticleConfigReader::read(const std::string& path, const std::string& text, ParticleConfig& config) {
    json doc = json::parse(text, nullptr, false);
    std::string error;
    if (doc.is_discarded()) {
        error = "it is not JSON, or it is cut off";
    } else if (!doc.is_object()) {
        error = "it is not a JSON object";
    } else {
        Fields fields(doc);
        fields.exact("format", "particles");
        fields.exact("version", 1);
        fields.text("texture", config.texture);
        readEmission(fields, config);
        readMotion(fields, config);
        readLook(fields, config);
        error = fields.error();
    }
    if (!error.empty()) {
        ENGINE_ERROR("particles %s: %s", path.c_str(), error.c_str());
        return false;
    }
    config.texture = folderOf(path) + config.texture;
    return true;
}

}  // namespace engine
