#pragma once

#include <fstream>
#include <map>
#include <string>

#include "engine/graphics/GraphicsTest.h"

namespace engine::testing {

// Particle files written into the test's folder. Each starts from a small emitter that is valid as it stands
// (a red 8 x 8 dot, ten particles of a second's life, 20 points across); a test changes the fields it is about.
class ParticleTest : public GraphicsTest {
protected:
    using Fields = std::map<std::string, std::string>;  // name -> JSON text; "" leaves the field out

    static constexpr Color4B kRed{255, 0, 0, 255};

    void SetUp() override {
        GraphicsTest::SetUp();
        writeSolidPicture("dot.png", 8, 8, kRed);
    }

    static std::string emitterText(const Fields& changes) {
        Fields fields{{"format", R"("particles")"},
                      {"version", "1"},
                      {"texture", R"("dot.png")"},
                      {"maxParticles", "10"},
                      {"life", "[1, 0]"},
                      {"startSize", "[20, 0]"},
                      {"startColor", R"("#ff0000")"},
                      {"endColor", R"("#ff0000")"}};
        for (const auto& [name, value] : changes) fields[name] = value;
        std::string text = "{";
        for (const auto& [name, value] : fields) {
            if (value.empty()) continue;
            if (text.size() > 1) text += ", ";
            text += "\"" + name + "\": " + value;
        }
        return text + "}";
    }

    std::string writeText(const std::string& name, const std::string& text) {
        std::ofstream(folder() + name, std::ios::binary) << text;
        return name;
    }

    std::string writeEmitter(const std::string& name, const Fields& changes = {}) {
        return writeText(name, emitterText(changes));
    }
};

}  // namespace engine::testing
