// Real-mode code with a function of four arguments: the fourth goes on the stack, which the
// near calls of the assembler front end would misplace, so it must refuse it.
extern "C" [[gnu::externally_visible]] int sum_of_four(int a, int b, int c, int d)
{
    return a + b + c + d;
}
