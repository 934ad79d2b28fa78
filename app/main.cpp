#include <cstdio>

int main(int argc, char** argv) {
    std::fprintf(stderr, "pigtail: not wired yet\n");
    return 1;
}
