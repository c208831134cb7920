/* Added to the linker's own script for the module.  The module throws
   nothing and starts without the run-time's start-up code, which is what
   would register unwind tables; the tables that library objects bring
   along are dropped rather than shipped unread. */
SECTIONS
{
  /DISCARD/ : { *(.eh_frame*) }
}
INSERT BEFORE .text;
