/*
 * Holds one program-wide map from route to scene factory, which set and clear change and has and
 * build read.
 */
#include "navigation/RouteTable.h"

#include <map>

namespace navigation {

namespace {
// The map is made on first use, so set can be called even while other static objects are still
// being initialised.
std::map<Route, SceneFactory>& routes() {
    static std::map<Route, SceneFactory> table;
    return table;
}
}  // namespace

void RouteTable::set(Route route, SceneFactory build) {
    // Empty factories are never stored, because calling an empty std::function throws; build
    // relies on this and calls what it finds without testing it.
    if (build) {
        routes()[route] = std::move(build);
    } else {
        routes().erase(route);
    }
}

bool RouteTable::has(Route route) {
    return routes().count(route) != 0;
}

engine::Scene* RouteTable::build(Route route) {
    auto found = routes().find(route);
    if (found == routes().end()) return nullptr;
    // A copy: building a scene may change the table.
    SceneFactory factory = found->second;
    return factory();
}

void RouteTable::clear() {
    routes().clear();
}

const char* RouteTable::nameOf(Route route) {
    switch (route) {
        case Route::Home:
            return "Home";
        case Route::Map:
            return "Map";
        case Route::Story:
            return "Story";
        case Route::Spa:
            return "Spa";
        case Route::MakeUp:
            return "MakeUp";
        case Route::Hair:
            return "Hair";
        case Route::Dress:
            return "Dress";
        case Route::Photo:
            return "Photo";
        case Route::Vote:
            return "Vote";
        case Route::Food:
            return "Food";
        case Route::Stage:
            return "Stage";
        case Route::Nail:
            return "Nail";
        case Route::Knit:
            return "Knit";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new route lacks a name.
    return "?";
}

}  // namespace navigation
