#pragma once

// Heap allocations through operator new on the calling thread, counted only between start and stop, so that the
// Java VM's and the GL driver's threads do not count.
namespace allocations {

void startCounting();
// The allocations since startCounting.
long stopCounting();

}  // namespace allocations
