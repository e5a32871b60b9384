#pragma once

// Hands the heap memory the program has freed back to the system. glibc's
// malloc keeps freed memory for reuse and by itself returns only a free top of
// its heaps, so the pages a closed window used stay resident without this.
// Costs a walk over the heaps (milliseconds): call it after a burst of freeing,
// not routinely. Elsewhere the C library's heap is left to manage itself.
void releaseFreedHeap();
