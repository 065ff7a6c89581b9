#include <malloc.h>

#include "app/run.h"

int main(int argc, char** argv) {
    // Decoded pictures are megabytes each. glibc serves such blocks from mmap only until the first
    // is freed, then raises its threshold and keeps later ones in the heap, where freeing them
    // rarely gives the memory back: a fixed threshold returns a screen's pictures when it goes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return app::Run(argc, argv);
}
