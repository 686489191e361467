/*
 * Numbers contexts from 1; end() zeroes only the live number, so the next begin() gives a fresh
 * one.
 */
#include "engine/graphics/GLContextLife.h"

namespace engine {

namespace {
uint32_t lastContext = 0;
uint32_t liveContext = 0;
}  // namespace

uint32_t GLContextLife::begin() {
    liveContext = ++lastContext;
    return liveContext;
}

void GLContextLife::end() {
    liveContext = 0;
}

uint32_t GLContextLife::current() {
    return liveContext;
}

}  // namespace engine
