#pragma once

#include <string>

#include "Screen.h"

// What a state's script is made of; each does what the test player does by the same name.
namespace lab::steps {

Step wait(float seconds);
Step tap(const std::string& nodeName);
Step tap(engine::Vec2 point);
Step drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
Step pressBack();

}  // namespace lab::steps
