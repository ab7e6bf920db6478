#include <cstdio>

int main() {
    std::fputs("usage: bake <content> <package>\n", stderr);
    return 2;
}
