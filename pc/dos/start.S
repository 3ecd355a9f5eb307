# Entry of MOLVEX.COM. MS-DOS loads the file at 100h of the process prefix segment, with
# CS = DS = ES = SS = that segment and SP near the top of it. The prefix thus stays
# addressable at DS:0 for the whole run, and the command tail at DS:81h.
    .code16
    .section .text.start, "ax"
    .globl _start
_start:
    movzwl %sp, %esp        # compiled code addresses the stack through ESP
    cld
    mov $__bss_start, %di   # MS-DOS leaves the memory past the file image as it was
    mov $__bss_end, %cx
    sub %di, %cx
    xor %ax, %ax
    rep stosb
    jmp dos_entry           # never returns
