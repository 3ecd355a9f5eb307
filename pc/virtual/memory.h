// The virtual PC's 1 MiB of real-mode memory.
#ifndef MOLVEX_PC_VIRTUAL_MEMORY_H
#define MOLVEX_PC_VIRTUAL_MEMORY_H

#include <stdint.h>

namespace vpc {

class Memory {
public:
    static constexpr uint32_t SIZE = 0x100000;

    // Zeroed, each page touched only where the program reaches. When the memory cannot be
    // had, one line on standard error and exit code 255: no exception is thrown.
    Memory() : bytes_(zeroed_megabyte()) {}
    ~Memory() { give_back(bytes_); }
    Memory(const Memory &) = delete;
    Memory &operator=(const Memory &) = delete;

    // segment:offset as the 8086 forms it, wrapping at 1 MiB.
    static uint32_t linear(uint16_t segment, uint16_t offset) { return ((uint32_t)segment * 16 + offset) & (SIZE - 1); }

    uint8_t *data() { return bytes_; }
    const uint8_t *data() const { return bytes_; }

    uint8_t read8(uint16_t segment, uint16_t offset) const { return bytes_[linear(segment, offset)]; }
    void write8(uint16_t segment, uint16_t offset, uint8_t value) { bytes_[linear(segment, offset)] = value; }
    // A word is stored low byte first, as the PC stores it, whatever the host's byte order.
    uint16_t read16(uint16_t segment, uint16_t offset) const
    {
        return (uint16_t)(read8(segment, offset) | read8(segment, (uint16_t)(offset + 1)) << 8);
    }
    void write16(uint16_t segment, uint16_t offset, uint16_t value)
    {
        write8(segment, offset, (uint8_t)value);
        write8(segment, (uint16_t)(offset + 1), (uint8_t)(value >> 8));
    }

private:
    static uint8_t *zeroed_megabyte();
    static void give_back(uint8_t *bytes);

    uint8_t *bytes_;
};

}  // namespace vpc

#endif
