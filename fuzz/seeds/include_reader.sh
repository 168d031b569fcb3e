#!/usr/bin/env bash
# Seeds for the source printer's include reader, from its tests' directives: a main source
# with directives, then a NUL and the text of INC.PAS.
set -euo pipefail
out=$1
printf 'program p;\r\n{$I INC.PAS}\r\n{$I+}\r\n{$I-}\r\n  x := 1; {$I-} reset(f); {$I+}\r\nbegin end.\r\n\0{$i inc.pas}\nwriteln;\n' > "$out/seed-1"
printf '(*$I   INC.PAS *)\n{$IFDEF DEBUG}\n{$i util.inc}\n(*$i lower.inc*)\n{$INCLUDE name.inc}\n{$I' > "$out/seed-2"
printf "writeln('{\$I')\n{\$ifdef x}\n{\$I+} {\$i other.inc}\n{\$i a.inc} {\$I b.inc}\n\x1a{\$I INC.PAS}\n" > "$out/seed-3"
