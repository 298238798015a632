/* Preloaded into sanitized test runs only (tools/setup.sh): the display and GL
 * libraries that SDL and Mesa load at run time are unloaded again at exit,
 * and LeakSanitizer cannot name the module of a leak inside an unloaded
 * library, so tools/sanitizer.supp could not match it. Keeping every library
 * loaded lets the suppressions name them. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
