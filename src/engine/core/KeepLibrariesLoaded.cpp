// Under the leak checker only: libraries that the GL driver loads and unloads again leave their allocations
// behind with no module to name, and every test that opened a window would report them as our leaks.
// Keeping every library loaded until the process ends hides nothing of ours.
#ifdef MAKEOVER_SANITIZE

extern "C" int dlclose(void*) {
    return 0;
}

#endif
