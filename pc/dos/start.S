# Entry of MOLVEX.COM. MS-DOS loads the file at 100h of the process prefix segment, with
# CS = DS = ES = SS = that segment and SP near the top of it. The prefix thus stays
# addressable at DS:0 for the whole run, and the command tail at DS:81h.
#
# Compiled code is 386 code, so the entry first makes sure of the CPU in instructions every
# x86 has, and on an older one says so and ends with errorlevel 255.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    push %sp                # the 8086 and 186 push SP as it is after the push
    pop %ax
    cmp %sp, %ax
    jne old_cpu
    .byte 0x0f, 0x01, 0xe0  # smsw %ax (a 286 instruction): protected mode, so a 386 in
    test $1, %al            # virtual-8086 mode under a memory manager, whose flags say little
    jnz cpu_ok
    pushf                   # the flags as MS-DOS gave them, interrupts enabled
    mov $0x70, %ah          # a 286 in real mode keeps FLAGS bits 12-14 clear
    push %ax
    popf                    # (interrupts off, IOPL 3 and NT for the moment)
    pushf
    pop %ax
    popf                    # put back as they were
    test $0x70, %ah
    jnz cpu_ok
old_cpu:
    mov $need_386, %dx      # MS-DOS 09h: write the $-ended string at DS:DX
    mov $0x09, %ah
    int $0x21
    mov $0x4cff, %ax        # MS-DOS 4Ch: end with errorlevel 255
    int $0x21
need_386:
    .ascii "Needs a 386 or later.\r\n$"
cpu_ok:
    movzwl %sp, %esp        # compiled code addresses the stack through ESP
    cld                     # (the program's memory is left as MS-DOS found it: nothing
                            # is read before it is written)
    .globl start_end
start_end:                  # dos_entry follows, placed here by com.ld, and never returns
