/* MOLVEX.COM: one flat image loaded at offset 100h of the process prefix segment. */
ENTRY(_start)

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.text.start))
        KEEP(*(.text.dos_entry))  /* the entry stub runs on into it */
        *(.text .text.*)
    }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    __file_end = .;
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.* COMMON)
        __bss_end = .;
    }
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}

ASSERT(dos_entry == start_end, "dos_entry must follow the entry stub, which runs on into it")
ASSERT(__file_end - 0x100 <= 1024, "MOLVEX.COM is over its 1 KiB budget")
