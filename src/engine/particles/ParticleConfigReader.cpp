/*
 * Parses the JSON of a particle file into a ParticleConfig and checks the values on the way.
 * Reading goes through Fields, a thin wrapper on the root object; the helpers read straight on
 * without testing each step, and read() asks the JsonReader once at the end whether anything went
 * wrong. Values go into the caller's config as they are read, so a false result can leave it
 * partly filled. The order inside readEmission matters, since the default emission rate is worked
 * out from two fields read before it.
 */
#include "engine/particles/ParticleConfigReader.h"

#include <climits>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

namespace {
constexpr float kLongestLife = 600;
constexpr float kLongestDuration = 3600;
constexpr float kHighestRate = 1e5f;
constexpr float kLargestSize = 4096;
constexpr float kWidestSource = 1e5f;
// Bounds each spread, and doubles as the limit in both directions for angles, speeds,
// accelerations and spins.
constexpr float kLargestSpread = 1e6f;

// Keeps the slash so that a name can be appended directly: "a/b/fire.json" gives "a/b/", while a
// bare "fire.json" gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The fields of the emitter object, read through the document's checks; the first fault found is kept and
// every later read is skipped.
class Fields {
public:
    explicit Fields(JsonValue object) : object_(object) {}

    bool ok() const { return object_.good(); }
    bool has(const char* name) const { return object_[name].exists(); }

    void text(const char* name, std::string& out) {
        JsonValue value = object_.need(name);
        std::string text = value.text();
        // `out` is written only after the checks, so a missing, mistyped or empty name leaves the
        // caller's value as it was.
        if (!value.exists() || !ok()) return;
        if (text.empty()) return value.fail("is not a name");
        out = text;
    }

    void format(const char* name, const std::string& expected) {
        JsonValue value = object_.need(name);
        // ok() is asked after text() has run, so a value of the wrong type keeps its own fault
        // instead of getting this one.
        if (value.exists() && value.text() != expected && ok()) value.fail("should be \"" + expected + "\"");
    }

    void version(const char* name, int expected) {
        JsonValue value = object_.need(name);
        // The whole int range is let through here, so that a number such as 2 reaches the
        // comparison and is told which version was expected.
        if (value.exists() && value.integer(0, INT_MIN, INT_MAX) != expected && ok()) {
            value.fail("should be " + std::to_string(expected));
        }
    }

    void integer(const char* name, int lowest, int highest, int& out) {
        out = object_.need(name).strictInteger(out, lowest, highest);
    }

    void number(const char* name, float lowest, float highest, float& out, bool required = false) {
        out = field(name, required).number(out, lowest, highest);
    }

    // [mean, spread], the spread never negative.
    void range(const char* name, float lowest, float highest, ParticleRange& out, bool required = false) {
        JsonValue value = field(name, required);
        Vec2 pair = value.pair({out.mean, out.spread});
        if (!value.exists() || !ok()) return;
        // The limits apply to the mean alone; mean + spread * r may still fall outside them. A
        // startSize of mean 10 and spread 20 passes, can pick -10, and is raised to 0 when the
        // particle is spawned.
        if (pair.x < lowest || pair.x > highest || pair.y < 0 || pair.y > kLargestSpread) {
            return value.fail("is out of range");
        }
        out = {pair.x, pair.y};
    }

    void vector(const char* name, float lowest, float highest, Vec2& out) {
        JsonValue value = object_[name];
        Vec2 pair = value.pair(out);
        if (!value.exists() || !ok()) return;
        // Both components share the limits: sourceVar, read with 0 as the lowest, cannot be
        // negative on either axis.
        if (pair.x < lowest || pair.x > highest || pair.y < lowest || pair.y > highest) {
            return value.fail("is out of range");
        }
        out = pair;
    }

    void colour(const char* name, Color4F& out, bool required = false) { out = field(name, required).color(out); }

    // N is deduced from the option table, so a table can grow without a change here. Words must
    // match exactly, case included; an unknown word is a fault and leaves `out` unchanged.
    template <typename Enum, std::size_t N>
    void choice(const char* name, const std::pair<const char*, Enum> (&options)[N], Enum& out) {
        JsonValue value = object_[name];
        std::string word = value.text();
        if (!value.exists() || !ok()) return;
        for (const auto& [choice, option] : options) {
            if (word == choice) {
                out = option;
                return;
            }
        }
        value.fail("is not one of its choices");
    }

    // For rules that span more than one value and so can't be checked while a single field is
    // read.
    void fail(const char* name, const std::string& reason) {
        if (ok()) object_[name].fail(reason);
    }

private:
    // A required field goes through need(), which makes its absence a fault; an optional one is
    // looked up plainly and may be absent.
    JsonValue field(const char* name, bool required) const { return required ? object_.need(name) : object_[name]; }

    JsonValue object_;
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
    // Keeps the shortest possible life above zero: mean 2 with spread 2 could pick 0, whereas
    // spread 1.5 gives at least 0.5.
    if (fields.ok() && config.life.spread >= config.life.mean) {
        fields.fail("life", "has a spread as long as the life itself");
    }
    // The fallback rate just about keeps the emitter full: 100 particles living 2 seconds give 50
    // a second. It has to be set after maxParticles and life are read and before emissionRate,
    // which replaces it when the file names one.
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
    // Absence is recorded apart from the value, because the two differ: without endSize a particle
    // holds its size, while an endSize of zero makes it shrink away. Spin works likewise below.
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
    JsonReader reader(text);
    JsonValue root = reader.root();
    std::string error;
    if (!reader.ok()) {
        error = "it is not JSON, or it is cut off";
    } else if (!root.isObject()) {
        error = "it is not a JSON object";
    } else {
        Fields fields(root);
        fields.format("format", "particles");
        fields.version("version", 1);
        fields.text("texture", config.texture);
        readEmission(fields, config);
        readMotion(fields, config);
        readLook(fields, config);
        // Stays empty when no read found a fault, which is what the test below takes as success.
        error = reader.problem();
    }
    if (!error.empty()) {
        ENGINE_ERROR("particles %s: %s", path.c_str(), error.c_str());
        return false;
    }
    // Joined only after everything has passed, so that the folder is put before a name known to be
    // there and not empty.
    config.texture = folderOf(path) + config.texture;
    return true;
}

}  // namespace engine
