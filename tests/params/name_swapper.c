/* Another user of a shared folder, swapping what a name stands for as fast
 * as it can for a fixed time, while a save of that name runs.
 *
 *   name_swapper plant FOLDER NAME LINK-TEXT SECONDS
 *       NAME goes round: a link with LINK-TEXT, a file of the swapper's
 *       own, the link again, nothing; each step one rename or unlink.
 *   name_swapper exchange FOLDER NAME OTHER SECONDS
 *       NAME and OTHER trade places (renameat2 RENAME_EXCHANGE).
 *
 * Prints how many steps it took. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int plantStep(int folder, const char* name, const char* linkText, long step)
{
    switch (step % 4) {
    case 0:
    case 2:
        unlinkat(folder, ".planted", 0);
        if (symlinkat(linkText, folder, ".planted") != 0)
            return -1;
        return renameat(folder, ".planted", folder, name);
    case 1: {
        const int decoy = openat(folder, ".decoy", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (decoy < 0 || write(decoy, "DECOY\r\n", 7) != 7 || close(decoy) != 0)
            return -1;
        return renameat(folder, ".decoy", folder, name);
    }
    default:
        return unlinkat(folder, name, 0) == 0 || errno == ENOENT ? 0 : -1;
    }
}

int main(int argc, char** argv)
{
    if (argc != 6 || (strcmp(argv[1], "plant") != 0 && strcmp(argv[1], "exchange") != 0)) {
        fprintf(stderr, "usage: name_swapper plant|exchange FOLDER NAME LINK-TEXT|OTHER SECONDS\n");
        return 2;
    }
    const int folder = open(argv[2], O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        perror(argv[2]);
        return 1;
    }
    const int plant = strcmp(argv[1], "plant") == 0;
    const double end = now() + atof(argv[5]);
    long steps = 0;
    while (now() < end) {
        const int done = plant ? plantStep(folder, argv[3], argv[4], steps)
                               : renameat2(folder, argv[3], folder, argv[4], RENAME_EXCHANGE);
        // The save may have just taken the name: a missing one is no failure.
        if (done != 0 && errno != ENOENT) {
            perror(argv[1]);
            return 1;
        }
        ++steps;
    }
    printf("%ld\n", steps);
    return 0;
}
