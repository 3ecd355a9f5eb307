// Real-mode code that copies a block: the compiler does it with a string instruction
// through ES, which holds the video segment, so the assembler front end must refuse it.
struct Block {
    char bytes[64];
};

extern "C" [[gnu::externally_visible]] void copy_block(Block *to, const Block *from)
{
    *to = *from;
}
