# The PC interface in real mode. Compiled code calls with near 16-bit calls (see
# toolchain/as) and the register convention of -mregparm=3: arguments in EAX, EDX, ECX,
# none on the stack; EBX, ESI, EDI, EBP, DS and ES are preserved.
    .code16
    .text

# void intcall(uint8_t vector, Regs *regs)
# The services called keep DS; ES is saved, as some return a pointer in ES:BP.
    .globl intcall
intcall:
    movb %al, 1f+1          # the operand of the int below (CS = DS in a .COM)
    jmp 0f                  # leave the prefetched, unpatched bytes behind
0:  pushal
    push %es
    push %dx
    mov %dx, %si
    mov (%si), %ax
    mov 2(%si), %bx
    mov 4(%si), %cx
    mov 6(%si), %dx
    test %sp, %sp           # enter the service with ZF clear
1:  int $0
    pop %si                 # flags stay as the service left them
    mov %ax, (%si)
    mov %bx, 2(%si)
    mov %cx, 4(%si)
    mov %dx, 6(%si)
    setz 8(%si)
    pop %es
    popal
    ret

# Far pointers come as segment in the high half of the register, offset in the low half.

# uint8_t far_read8(uint32_t at)
    .globl far_read8
far_read8:
    movzwl %ax, %edx
    shr $16, %eax
    mov %ax, %fs
    movzbl %fs:(%edx), %eax
    ret

# void far_write16(uint32_t at, uint16_t value)
    .globl far_write16
far_write16:
    movzwl %ax, %ecx
    shr $16, %eax
    mov %ax, %fs
    mov %dx, %fs:(%ecx)
    ret

# void far_copy16(uint32_t to, uint32_t from, uint16_t cells)
    .globl far_copy16
far_copy16:
    push %ds
    push %es
    push %si
    push %di
    mov %ax, %di
    shr $16, %eax
    mov %ax, %es
    mov %dx, %si
    shr $16, %edx
    mov %dx, %ds
    rep movsw
    pop %di
    pop %si
    pop %es
    pop %ds
    ret

# void far_fill16(uint32_t at, uint16_t value, uint16_t cells)
    .globl far_fill16
far_fill16:
    push %es
    push %di
    mov %ax, %di
    shr $16, %eax
    mov %ax, %es
    mov %dx, %ax
    rep stosw
    pop %di
    pop %es
    ret

# char *process_tail(void)
    .globl process_tail
process_tail:
    mov $0x81, %eax
    ret
