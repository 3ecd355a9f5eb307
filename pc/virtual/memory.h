// The virtual PC's 1 MiB of real-mode memory.
#ifndef MOLVEX_PC_VIRTUAL_MEMORY_H
#define MOLVEX_PC_VIRTUAL_MEMORY_H

#include <stdint.h>

#include <vector>

namespace vpc {

class Memory {
public:
    static constexpr uint32_t SIZE = 0x100000;

    Memory() : bytes_(SIZE, 0) {}

    // segment:offset as the 8086 forms it, wrapping at 1 MiB.
    static uint32_t linear(uint16_t segment, uint16_t offset)
    {
        return ((uint32_t)segment * 16 + offset) & (SIZE - 1);
    }

    uint8_t *data() { return bytes_.data(); }
    const uint8_t *data() const { return bytes_.data(); }

    uint8_t read8(uint16_t segment, uint16_t offset) const { return bytes_[linear(segment, offset)]; }
    void write8(uint16_t segment, uint16_t offset, uint8_t value) { bytes_[linear(segment, offset)] = value; }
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
    std::vector<uint8_t> bytes_;
};

}  // namespace vpc

#endif
