/*
 * Checks reference counting through the owning Ptr, the non-owning WeakPtr and the autorelease
 * pool, which holds new objects until it is drained.
 */
#include <gtest/gtest.h>

#include "engine/core/Ptr.h"

using namespace engine;

namespace {
struct Counted : Ref {
    // Counts living objects, so a test can see a destructor run without touching the dead object.
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};

struct Failing : Ref {
    bool init() { return false; }
};
}  // namespace

TEST(RefTest, AutoreleasedObjectDiesAtDrainUnlessHeld) {
    Counted::alive = 0;
    Ptr<Counted> kept = makeAutoreleased<Counted>();
    Counted* dropped = makeAutoreleased<Counted>();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(Counted::alive, 2);
    // The pool gives up its references: dropped dies here and must not be used again, while kept
    // still holds its object.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept = nullptr;
    EXPECT_EQ(Counted::alive, 0);
}

TEST(RefTest, FailedInitGivesNothing) {
    EXPECT_EQ(makeAutoreleased<Failing>(), nullptr);
}

TEST(RefTest, SelfAssignmentAndMovesKeepOneReference) {
    Ptr<Counted> a = makeAutoreleased<Counted>();
    AutoreleasePool::instance().drain();
    // Releasing the old pointer before retaining the new one would destroy the object here, as
    // this is its only reference.
    a = a.get();
    Ptr<Counted> b = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(b->getReferenceCount(), 1u);
}

TEST(RefTest, WeakHandleReadsNullOnceTheObjectIsGone) {
    WeakPtr<Counted> weak;
    {
        Ptr<Counted> strong = makeAutoreleased<Counted>();
        AutoreleasePool::instance().drain();
        weak = strong.get();
        WeakPtr<Counted> copy = weak;
        EXPECT_EQ(copy.get(), strong.get());
    }
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak.lock());
}
