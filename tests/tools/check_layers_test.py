#!/usr/bin/env python3
"""tools/check-layers on small source trees laid out as docs/ARCHITECTURE.md's layers: an include
down the table passes; one up it, one beside it and one that climbs out by "../" fail, each named
with its file and line; folders that include each other in a cycle fail, each step named."""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "check-layers")


def layers():
    with open(os.path.join(ROOT, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        return [m.group(1) for m in (re.match(r"^\| `([a-z_/]+)` \|", line) for line in f) if m]


def run(files):
    """check-layers on a tree with a folder per layer and the given {path: text}."""
    with tempfile.TemporaryDirectory() as src:
        for layer in layers():
            os.makedirs(os.path.join(src, layer), exist_ok=True)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
        return done.returncode, done.stdout


def expect(condition, what):
    if not condition:
        print("FAILED:", what)
        sys.exit(1)


base = {"engine/engine.h": "#pragma once\n", "base/log.h": "#pragma once\n", "app/loop/session.h": "#pragma once\n"}

code, out = run({**base, "play/panel.cpp": '#include "engine/engine.h"\n#include "base/log.h"\n'})
expect(code == 0 and out == "", f"an include down the table passes (exit {code}: {out})")

code, out = run({**base, "platform/sdl/renderer.cpp": '// draws\n#include "engine/engine.h"\n'})
expect(code == 1 and "platform/sdl/renderer.cpp:2: includes engine/engine.h: platform/sdl may not include engine" in out,
       f"an upward include fails with its place (exit {code}: {out})")

code, out = run({**base, "platform/sqlite/store.cpp": '#include "platform/sdl/x.h"\n', "platform/sdl/x.h": ""})
expect(code == 1 and "platform/sqlite may not include platform/sdl" in out, f"an include of a backend beside fails ({out})")

code, out = run({**base, "play/panel.cpp": '#include "../app/loop/session.h"\n'})
expect(code == 1 and "play may not include app/loop" in out, f"an include climbing out by ../ fails ({out})")

code, out = run({**base, "play/panel.cpp": '#include "nowhere/missing.h"\n'})
expect(code == 1 and "which is not in src/" in out, f"an include of nothing in src/ fails ({out})")

# Folders that include each other fail, within one layer too, each step of the cycle named.
code, out = run({**base, "engine/widgets/button.h": '#include "engine/engine.h"\n',
                 "engine/engine.cpp": '#include "engine/widgets/button.h"\n'})
expect(code == 1 and "folders engine -> engine/widgets -> engine include each other in a cycle" in out
       and "src/engine/engine.cpp:1 includes engine/widgets/button.h" in out
       and "src/engine/widgets/button.h:1 includes engine/engine.h" in out, f"a cycle of two folders fails ({out})")

code, out = run({**base, "screens/x/a.cpp": '#include "screens/y/b.h"\n', "screens/y/b.h": '#include "screens/z/c.h"\n',
                 "screens/z/c.h": '#include "screens/x/a.h"\n', "screens/x/a.h": ""})
expect(code == 1 and "folders screens/x -> screens/y -> screens/z -> screens/x include each other in a cycle" in out,
       f"a cycle of three folders fails ({out})")

code, out = run({**base, "screens/x/a.cpp": '#include "screens/y/b.h"\n#include "screens/common/c.h"\n',
                 "screens/y/b.h": '#include "screens/common/c.h"\n', "screens/common/c.h": "", "screens/x/a.h": ""})
expect(code == 0 and out == "", f"folders whose includes point one way pass ({out})")

print("check-layers: 8 trees checked")
