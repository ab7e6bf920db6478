// Fontconfig, and cairo's font faces that hang on it, are cached until the program ends; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libcairo\nleak:libpixman\n";
}
