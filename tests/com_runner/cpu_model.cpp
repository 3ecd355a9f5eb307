#include "tests/com_runner/cpu_model.h"

#include <stdio.h>

namespace vpc {

namespace {

const uint16_t FLAGS_12_TO_15 = 0xF000, FLAGS_12_TO_14 = 0x7000;

uint16_t reg16(uc_engine *uc, int reg)
{
    uint16_t value = 0;
    uc_reg_read(uc, reg, &value);
    return value;
}

uint32_t stack_top(uc_engine *uc)
{
    return ((uint32_t)reg16(uc, UC_X86_REG_SS) << 4) + reg16(uc, UC_X86_REG_SP);
}

// A word of the stack, low byte first as the PC stores it, whatever the host's byte order.
uint16_t read16(uc_engine *uc, uint32_t at)
{
    uint8_t bytes[2] = {};
    uc_mem_read(uc, at, bytes, 2);
    return (uint16_t)(bytes[0] | bytes[1] << 8);
}

void write16(uc_engine *uc, uint32_t at, uint16_t value)
{
    uint8_t bytes[2] = {(uint8_t)value, (uint8_t)(value >> 8)};
    uc_mem_write(uc, at, bytes, 2);
}

}  // namespace

const char *cpu_name(Cpu cpu)
{
    switch (cpu) {
    case Cpu::I386: return "386";
    case Cpu::I8086: return "8086";
    case Cpu::I286: return "286";
    case Cpu::I386Virtual8086: return "386 in virtual-8086 mode";
    }
    return "?";
}

void CpuModel::finish(uc_engine *uc)
{
    uint32_t top = stack_top(uc);
    switch (pending_) {
    case Pending::Pushf: {
        uint16_t flags = (uint16_t)(read16(uc, top) & ~FLAGS_12_TO_15);
        if (cpu_ == Cpu::I8086)
            flags |= FLAGS_12_TO_15;  // always set on the 8086
        else if (cpu_ == Cpu::I386)
            flags |= popped_flags_ & FLAGS_12_TO_14;  // IOPL and NT as last loaded
        // 286 in real mode: always clear; virtual-8086: IOPL 0, and POPF keeps NT out
        write16(uc, top, flags);
        break;
    }
    case Pending::PushSp:
        if (cpu_ == Cpu::I8086)
            write16(uc, top, reg16(uc, UC_X86_REG_SP));  // SP as it is after the push
        break;
    case Pending::Smsw:
        if (cpu_ == Cpu::I386Virtual8086) {
            uint16_t ax = (uint16_t)(reg16(uc, UC_X86_REG_AX) | 1);  // PE: protected mode
            uc_reg_write(uc, UC_X86_REG_AX, &ax);
        }
        break;
    case Pending::None: break;
    }
    pending_ = Pending::None;
}

bool CpuModel::lacks(const uint8_t *code) const
{
    uint8_t op = code[0];
    bool prefix_386 = op == 0x64 || op == 0x65 || op == 0x66 || op == 0x67;  // FS, GS, sizes
    if (cpu_ == Cpu::I8086)  // nor the 186's: PUSHA ... INS/OUTS, PUSH imm, shifts by imm, ENTER
        return prefix_386 || op == 0x0F || (op >= 0x60 && op <= 0x6F) || op == 0xC0 || op == 0xC1 || op == 0xC8 ||
               op == 0xC9;
    if (cpu_ == Cpu::I286)  // two-byte opcodes: only the system ones, 0F 00 to 0F 06
        return prefix_386 || (op == 0x0F && code[1] > 0x06);
    return false;
}

std::string CpuModel::before(uc_engine *uc, uint32_t address)
{
    finish(uc);
    uint8_t code[3] = {};
    uc_mem_read(uc, address, code, sizeof code);
    if (lacks(code)) {
        char text[96];
        snprintf(text, sizeof text, "the %s has no instruction %02X %02X at %05X", cpu_name(cpu_), code[0], code[1],
                 address);
        return text;
    }
    if (code[0] == 0x9C)
        pending_ = Pending::Pushf;
    else if (code[0] == 0x9D)
        popped_flags_ = read16(uc, stack_top(uc));
    else if (code[0] == 0x54)
        pending_ = Pending::PushSp;
    else if (code[0] == 0x0F && code[1] == 0x01 && (code[2] & 0x38) == 0x20)
        pending_ = Pending::Smsw;
    return {};
}

}  // namespace vpc
