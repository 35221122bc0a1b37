/* Prints the C library's first random numbers after srand(0), one per line: the sequence every
   quiz-screen run draws its targets from. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 100;
    srand(0);
    for (int i = 0; i < count; ++i)
        printf("%d\n", rand());
    return 0;
}
