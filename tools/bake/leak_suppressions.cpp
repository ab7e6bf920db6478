// Fontconfig, and cairo's font faces that hang on it, are cached until the program ends; they are not leaks of ours.
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libcairo\nleak:libpixman\n";
}
// NOLINTEND(bugprone-reserved-identifier)
