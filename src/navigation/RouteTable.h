#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace navigation {

enum class Route { Home, Map, Story, Spa, MakeUp, Hair, Dress, Photo, Vote, Food, Stage, Nail, Knit };

using SceneFactory = std::function<engine::Scene*()>;

// Where each route leads. The application fills it, so that navigation can send the player anywhere without
// knowing a single scene; a scene that is not built yet simply has no route.
class RouteTable {
public:
    // An empty factory removes the route.
    static void set(Route route, SceneFactory build);
    static bool has(Route route);
    // The route's plain scene, with no transition; null when there is no route or it made nothing.
    static engine::Scene* build(Route route);
    static void clear();
    static const char* nameOf(Route route);
};

}  // namespace navigation
