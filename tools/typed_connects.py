#!/usr/bin/python3
# Typed connects for the string SIGNAL()/SLOT() ones in src/; run: /usr/bin/python3 tools/typed_connects.py build/test
"""Rewrites string SIGNAL()/SLOT() connects into typed member-pointer connects.

Usage (from the project root, after configuring the build tree):
    /usr/bin/python3 tools/typed_connects.py [BUILD_DIR] [options] [FILE ...]
then build every target (typed connects are checked by the compiler) and run the widget tests (they fail on
"No such signal/slot" warnings).

BUILD_DIR is a configured build tree with compile_commands.json (default: build/test). With no FILE, every source
under src/ that still holds a SIGNAL( or SLOT( is read; FILE limits the run to those sources.

Each QObject::connect / disconnect whose signal and slot are SIGNAL()/SLOT() literals is parsed with libclang (the
Debian package python3-clang-14; a developer tool, not a build dependency). The static class of the sender and of the
receiver decides the member named:

    connect(sender, &Sender::signal, receiver, &Receiver::slot)

An overloaded member is named with qOverload<...>; a slot reached through its default arguments (the string named
fewer arguments than it declares) becomes a lambda calling it with just those arguments, as the string form did.

A connect is left as it is when
  - it names a signal or slot matching open[A-Za-z]*(Screen|Dialog) (screen requests; --open converts them too),
  - one of the two lines before it (or its own line) carries `// string connect: <why>` (a string Qt needs),
  - the member cannot be named from the static types (the report says why),
  - the same signal and slot names are disconnected (or connected with Qt::UniqueConnection) somewhere and one
    of their connects stays a string: a string disconnect never undoes a typed connect, nor does
    Qt::UniqueConnection compare the two forms, so such pairs change together or not at all. The tests' string
    disconnects count too (tests/ is read, never rewritten: make such a disconnect typed by hand, then rerun).
    Connects made from names at run time (rows of names) are not seen here: check a converted disconnect's
    connects by hand.

The run is idempotent: typed connects contain no SIGNAL()/SLOT() and are not looked at again. Slots that are not
public and are now named from another class are listed under "access" and need a public declaration; the compiler
reports any the tool misses. Options: --dry-run (report only), --open, -j N (parallel parses, default 3),
--verbose (every connect kept and why).
"""

import argparse
import json
import os
import re
import shlex
import sys
from concurrent.futures import ProcessPoolExecutor

OPEN_RE = re.compile(r"open[A-Za-z]*(Screen|Dialog)")
MARKER = "string connect:"
SIG_RE = re.compile(r"^\s*(SIGNAL|SLOT)\s*\((.*)\)\s*$", re.S)
NULL_TEXTS = {"nullptr", "0", "NULL", "Q_NULLPTR"}


def libclang():
    import clang.cindex as ci

    if not ci.Config.loaded:
        for path in ("/usr/lib/llvm-14/lib/libclang.so.1", "/usr/lib/x86_64-linux-gnu/libclang-14.so.1"):
            if os.path.exists(path):
                ci.Config.set_library_file(path)
                break
    return ci


def split_top(text, sep=","):
    """Splits at separators outside (), <>, [], {} and string literals."""
    parts, depth, cur, i, quote = [], 0, [], 0, None
    while i < len(text):
        ch = text[i]
        if quote:
            cur.append(ch)
            if ch == "\\":
                cur.append(text[i + 1])
                i += 1
            elif ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
            cur.append(ch)
        elif ch in "(<[{":
            depth += 1
            cur.append(ch)
        elif ch in ")>]}":
            depth -= 1
            cur.append(ch)
        elif ch == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
        i += 1
    if "".join(cur).strip() or parts:
        parts.append("".join(cur))
    return parts


def parse_signature(macro_text):
    """`SIGNAL(name(T1, T2))` -> ('SIGNAL', 'name', ['T1', 'T2']) or None."""
    m = SIG_RE.match(macro_text)
    if not m:
        return None
    inner = m.group(2).strip()
    p = inner.find("(")
    if p < 0 or not inner.endswith(")"):
        return None
    name = inner[:p].strip()
    if not re.fullmatch(r"[A-Za-z_]\w*", name):
        return None
    params = [x.strip() for x in split_top(inner[p + 1:-1])]
    params = [x for x in params if x]
    return m.group(1), name, params


def norm_type(t):
    t = re.sub(r"\bconst\b", "", t)
    t = t.replace("&", "").replace("class ", "").replace("struct ", "")
    return re.sub(r"\s+", "", t)


def class_name(cls):
    name = cls.type.spelling
    name = name.replace("(anonymous namespace)::", "")
    name = re.sub(r"^(const|volatile)\s+", "", name)
    return name


def strip_implicit(ci, cur):
    """The expression under implicit conversions (its own static type)."""
    while cur.kind == ci.CursorKind.UNEXPOSED_EXPR:
        kids = list(cur.get_children())
        if len(kids) != 1:
            break
        cur = kids[0]
    return cur


def pointee_class(ci, typ):
    t = typ.get_canonical()
    if t.kind == ci.TypeKind.POINTER:
        t = t.get_pointee()
    elif t.kind == ci.TypeKind.LVALUEREFERENCE:
        t = t.get_pointee()
    decl = t.get_declaration()
    if decl is None or decl.kind not in (ci.CursorKind.CLASS_DECL, ci.CursorKind.STRUCT_DECL):
        return None
    return decl.get_definition() or decl


def specialized_template(ci, cls):
    """For a class template specialization: the template and its type arguments by parameter name."""
    n = cls.type.get_num_template_arguments()
    if n <= 0:
        return None, {}
    tmpl = ci.conf.lib.clang_getSpecializedCursorTemplate(cls)
    if tmpl is None or tmpl.kind is None or tmpl == ci.conf.lib.clang_getNullCursor():
        return None, {}
    names = [c.spelling for c in tmpl.get_children() if c.kind in (
        ci.CursorKind.TEMPLATE_TYPE_PARAMETER, ci.CursorKind.TEMPLATE_NON_TYPE_PARAMETER,
        ci.CursorKind.TEMPLATE_TEMPLATE_PARAMETER)]
    args = {}
    for i, name in enumerate(names[:n]):
        t = cls.type.get_template_argument_type(i)
        if t.kind != ci.TypeKind.INVALID:
            args[name] = t
    return tmpl, args


def members(ci, cls):
    """The class's own declarations (a template specialization's come from its template)."""
    kids = list(cls.get_children())
    tmpl, _ = specialized_template(ci, cls)
    if tmpl is not None:
        kids += list(tmpl.get_children())
    return kids


def bases(ci, cls):
    tmpl, targs = specialized_template(ci, cls)
    for ch in members(ci, cls):
        if ch.kind == ci.CursorKind.CXX_BASE_SPECIFIER:
            t = ch.type
            name = t.spelling.replace("class ", "")
            if name in targs:
                t = targs[name]
            d = t.get_canonical().get_declaration()
            if d is not None and d.kind is not None and d.kind != ci.CursorKind.NO_DECL_FOUND:
                yield d.get_definition() or d


def lookup(ci, cls, name, seen=None):
    """Overloads of `name` in the first class (most derived first) that declares it, and that class."""
    seen = seen or set()
    key = cls.get_usr()
    if key in seen:
        return [], None
    seen.add(key)
    found = [c for c in members(ci, cls) if c.kind == ci.CursorKind.CXX_METHOD and c.spelling == name]
    if found:
        return found, cls
    for base in bases(ci, cls):
        f, owner = lookup(ci, base, name, seen)
        if f:
            return f, owner
    return [], None


def derives(ci, cls, base):
    if cls is None or base is None:
        return False
    if cls.get_usr() == base.get_usr():
        return True
    return any(derives(ci, b, base) for b in bases(ci, cls))


def params_of(ci, method):
    ps = [a for a in method.get_arguments()]
    ps = [a for a in ps if "QPrivateSignal" not in a.type.spelling]
    required = 0
    for a in ps:
        has_default = any(True for ch in a.get_children() if ch.kind != ci.CursorKind.TYPE_REF and ch.kind
                          != ci.CursorKind.NAMESPACE_REF and ch.kind != ci.CursorKind.TEMPLATE_REF)
        if has_default:
            break
        required += 1
    return ps, required


def choose(ci, methods, wanted):
    """The overload a string signature meant: (method, exact_count) or (None, reason)."""
    n = len(wanted)

    def types_match(m):
        ps, _ = params_of(ci, m)
        for p, w in zip(ps, wanted):
            a, c, ww = norm_type(p.type.spelling), norm_type(p.type.get_canonical().spelling), norm_type(w)
            if ww not in (a, c) and not a.endswith("::" + ww) and not c.endswith("::" + ww):
                return False
        return True

    exact = [m for m in methods if len(params_of(ci, m)[0]) == n]
    typed = [m for m in exact if types_match(m)]
    if len(typed) == 1:
        return typed[0], True
    if len(exact) == 1 and not typed:
        return exact[0], True
    if len(typed) > 1:
        return None, "several overloads match"
    loose = [m for m in methods if params_of(ci, m)[1] <= n < len(params_of(ci, m)[0]) and types_match(m)]
    if len(loose) == 1:
        return loose[0], False
    return None, "no member matches the signature"


def resolve(ci, cls, signature, what):
    """The overloads of a parsed signature's name in `cls`, the one it meant, whether its count was exact, the
    declaring class, and the reason when there is none."""
    methods, owner = lookup(ci, cls, signature[1])
    if not methods:
        return methods, None, False, None, "%s has no %s %s" % (class_name(cls), what, signature[1])
    method, exact = choose(ci, methods, signature[2])
    if method is None:
        return methods, None, False, owner, "%s %s: %s" % (what, signature[1], exact)
    return methods, method, exact, owner, None


def member_text(ci, methods, method, naming):
    name = "&%s::%s" % (naming, method.spelling)
    if len(methods) == 1:
        return name
    ps, _ = params_of(ci, method)
    return "qOverload<%s>(%s)" % (", ".join(tidy_type(p.type.spelling) for p in ps), name)


class Call:
    pass


def pch_copy(path):
    import hashlib
    import tempfile

    text = open(path, encoding="utf-8").read()
    name = "typed_connects_%s.hxx" % hashlib.sha1(path.encode()).hexdigest()[:12]
    copy = os.path.join(tempfile.gettempdir(), name)
    if not os.path.exists(copy) or open(copy, encoding="utf-8").read() != text:
        with open(copy + ".tmp%d" % os.getpid(), "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(copy + ".tmp%d" % os.getpid(), copy)
    return copy


def compile_args(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out, skip = [], False
    for i, a in enumerate(args[1:], 1):
        if skip:
            skip = False
            continue
        if a == "-include" and i + 1 < len(args) and args[i + 1].endswith(".hxx"):
            # The precompiled header's text (sources lean on what it includes), copied away from the compiler's
            # own precompiled file, which libclang cannot read.
            out += [a, pch_copy(args[i + 1])]
            skip = True
            continue
        if a in ("-o", "-include", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", entry["file"]) or a.startswith("-fsanitize") or a.startswith("-W") or a == "-MD":
            continue
        out.append(a)
    return out + ["-Wno-everything"]


def analyse(job):
    """Parses one source; returns (file, calls) with each call's facts and its proposed replacement."""
    path, args, include_open = job
    ci = libclang()
    index = ci.Index.create()
    tu = index.parse(path, args=args)
    data = open(path, "rb").read()
    text = data.decode("utf-8")
    errors = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    calls = []

    def src(ext):
        return data[ext.start.offset:ext.end.offset].decode("utf-8")

    def visit(cur, context):
        if cur.kind in (ci.CursorKind.CXX_METHOD, ci.CursorKind.CONSTRUCTOR, ci.CursorKind.DESTRUCTOR,
                        ci.CursorKind.FUNCTION_DECL, ci.CursorKind.LAMBDA_EXPR):
            if cur.kind != ci.CursorKind.LAMBDA_EXPR:
                parent = cur.semantic_parent
                context = parent if parent is not None and parent.kind in (
                    ci.CursorKind.CLASS_DECL, ci.CursorKind.STRUCT_DECL) else None
        if (cur.kind == ci.CursorKind.CALL_EXPR and cur.spelling in ("connect", "disconnect")
                and cur.location.file is not None and cur.location.file.name == path):
            ref = cur.referenced
            if ref is not None and ref.semantic_parent is not None and ref.semantic_parent.spelling == "QObject":
                c = examine(cur, ref, context)
                if c is not None:
                    calls.append(c)
        for ch in cur.get_children():
            visit(ch, context)

    def examine(cur, ref, context):
        args = [a for a in cur.get_arguments() if a.extent.start.offset != a.extent.end.offset or a.extent.start.line]
        args = [a for a in args if a.extent.start.line != 0]
        texts = [src(a.extent) for a in args]
        if not any(re.match(r"\s*(SIGNAL|SLOT)\s*\(", t) for t in texts):
            return None
        c = Call()
        c.line = cur.location.line
        c.start, c.end = cur.extent.start.offset, cur.extent.end.offset
        c.text = text[c.start:c.end] if False else data[c.start:c.end].decode("utf-8")
        c.kind = cur.spelling
        c.key = None
        c.replacement = None
        c.reason = None
        c.access = []
        line_start = data.rfind(b"\n", 0, c.start) + 1
        prev_start = line_start
        for _ in range(2):  # the comment may stand above an `if` that guards the call
            prev_start = data.rfind(b"\n", 0, max(prev_start - 1, 0)) + 1
        end_line = data.find(b"\n", c.end)
        around = data[prev_start:end_line if end_line >= 0 else len(data)].decode("utf-8")
        c.indent = len(data[line_start:c.start].decode("utf-8"))
        names = [parse_signature(t) for t in texts]
        c.key = tuple(n[1] for n in names if n)
        c.scope = class_name(context) if context is not None else path
        if MARKER in around:
            c.reason = "kept: marked as a string Qt needs"
            c.marked = True
            return c
        c.marked = False
        if OPEN_RE.search(c.text) and not include_open:
            c.reason = "left: a screen request (open...Screen/Dialog)"
            c.opened = True
            return c
        c.opened = False
        head = c.text[:c.text.find("(")].strip()
        is_static = len(ref.get_arguments and list(ref.get_arguments())) > 0 and ref.is_static_method()
        params = [p.type.spelling for p in ref.get_arguments()]
        # Layout: sender, signal, receiver, slot[, type]
        if c.kind == "connect":
            if params[:4] == ["const QObject *", "const char *", "const QObject *", "const char *"]:
                sender, signal, receiver, slot, rest = 0, 1, 2, 3, args[4:]
                this_receiver = False
            elif params[:3] == ["const QObject *", "const char *", "const char *"]:
                if head not in ("connect", "QObject::connect", "this->connect"):
                    c.reason = "unhandled: connect called on another object"
                    return c
                sender, signal, receiver, slot, rest = 0, 1, None, 2, args[3:]
                this_receiver = True
            else:
                c.reason = "unhandled: connect form %s" % params
                return c
        else:
            if params[:4] == ["const QObject *", "const char *", "const QObject *", "const char *"] and is_static:
                sender, signal, receiver, slot, rest = 0, 1, 2, 3, args[4:]
                this_receiver = False
            else:
                c.reason = "unhandled: disconnect form %s" % params
                return c
        if len(args) <= slot:
            c.reason = "unhandled: defaulted arguments"
            return c
        sig = parse_signature(texts[signal])
        if sig is None or sig[0] != "SIGNAL":
            c.reason = "the signal comes from a variable (a name made at run time)"
            return c
        sender_expr = strip_implicit(ci, args[sender])
        sender_cls = pointee_class(ci, sender_expr.type)
        if sender_cls is None:
            c.reason = "no class for the sender"
            return c
        smethods, smethod, _, _, c.reason = resolve(ci, sender_cls, sig, "signal")
        if smethod is None:
            return c
        signal_text = member_text(ci, smethods, smethod, class_name(sender_cls))
        if this_receiver:
            recv_text = "this"
            recv_cls = context
        else:
            recv_text = texts[receiver].strip()
            recv_cls = None if recv_text in NULL_TEXTS else pointee_class(ci, strip_implicit(ci, args[receiver]).type)
        slot_raw = texts[slot].strip()
        extra = [t.strip() for t in texts[slot + 1:len(args)]]
        if slot_raw in NULL_TEXTS:
            slot_text = slot_raw
        else:
            sl = parse_signature(slot_raw)
            if sl is None:
                c.reason = ("the slot comes from a variable (a table of names): make the table one of member "
                            "pointers by hand")
                return c
            if recv_cls is None:
                c.reason = "no class for the receiver"
                return c
            rmethods, rmethod, exact, owner, c.reason = resolve(ci, recv_cls, sl, "member")
            if rmethod is None:
                return c
            naming = class_name(recv_cls)
            if rmethod.access_specifier != ci.AccessSpecifier.PUBLIC:
                ok = context is not None and (context.get_usr() == owner.get_usr() or (
                    rmethod.access_specifier == ci.AccessSpecifier.PROTECTED and context.get_usr()
                    == recv_cls.get_usr() and derives(ci, context, owner)))
                if not ok:
                    c.access.append((class_name(owner), rmethod.spelling, rmethod.location.file.name,
                                     rmethod.location.line))
            if exact:
                slot_text = member_text(ci, rmethods, rmethod, naming)
            else:
                # The string reached the slot through its defaults: call it with just the named arguments.
                if c.kind == "disconnect" or any("UniqueConnection" in e for e in extra):
                    c.reason = "slot %s is reached through its defaults and the call needs the same slot back" % sl[1]
                    return c
                if recv_text != "this" and not re.fullmatch(r"[A-Za-z_]\w*((->|\.)[A-Za-z_]\w*)*", recv_text):
                    c.reason = "slot %s is reached through its defaults on an object named by an expression" % sl[1]
                    return c
                sps, _ = params_of(ci, smethod)
                n = len(sl[2])
                names = [p.spelling or "a%d" % i for i, p in enumerate(sps[:n])]
                decl = ", ".join("%s %s" % (tidy_type(p.type.spelling), v) for p, v in zip(sps[:n], names))
                call = ", ".join(names)
                target = "" if recv_text == "this" else "receiver->"
                capture = "this" if recv_text == "this" else "receiver = %s" % recv_text
                body = "%s%s%s(%s);" % ("emit " if sl[0] == "SIGNAL" else "", target, rmethod.spelling, call)
                slot_text = "[%s](%s) { %s }" % (capture, decl, body) if decl else "[%s] { %s }" % (capture, body)
        c.replacement_args = [texts[sender].strip(), signal_text, recv_text, slot_text] + extra
        c.head = head
        return c

    visit(tu.cursor, None)
    return path, calls, errors


def tidy_type(t):
    """House spelling of a type: `QTreeWidgetItem*`, `const QString&`."""
    return re.sub(r"\s+([*&])", r"\1", t)


def test_pairs(folder):
    """Signal/slot names the tests disconnect by name (or connect uniquely): their connects in src stay strings."""
    pairs = set()
    call = re.compile(r"\b(?:QObject::)?(dis)?connect\s*\(")
    for dp, _, fns in os.walk(folder):
        for fn in fns:
            if not fn.endswith((".cpp", ".h")):
                continue
            text = open(os.path.join(dp, fn), encoding="utf-8", errors="replace").read()
            for m in call.finditer(text):
                depth, i = 1, m.end()
                while depth and i < len(text):
                    depth += {"(": 1, ")": -1}.get(text[i], 0)
                    i += 1
                body = text[m.start():i]
                if not m.group(1) and "UniqueConnection" not in body:
                    continue
                names = [parse_signature(a) for a in split_top(text[m.end():i - 1])]
                names = [n[1] for n in names if n]
                if len(names) == 2:
                    pairs.add(tuple(names))
    return pairs


def layout(c):
    """One line if it fits in 120 columns, else the arguments filled in and aligned after the parenthesis."""
    head = c.head + "("
    args = c.replacement_args
    one = head + ", ".join(args) + ")"
    if c.indent + len(one) + 1 <= 120:  # with the statement's semicolon
        return one
    lines, cur, fresh = [], head, True
    pad = " " * (c.indent + len(head))
    for i, a in enumerate(args):
        piece = a + ("," if i + 1 < len(args) else ");")
        width = (0 if lines else c.indent) + len(cur)
        if not fresh and width + 1 + len(piece) > 120:
            lines.append(cur)
            cur = pad + piece
        else:
            cur += ("" if fresh else " ") + piece
        fresh = False
    lines.append(cur[:-1])  # the semicolon stays the source's own
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build", nargs="?", default="build/test", help="build tree with compile_commands.json")
    ap.add_argument("files", nargs="*", help="sources to convert (default: every source under src/)")
    ap.add_argument("--dry-run", action="store_true", help="report only; change nothing")
    ap.add_argument("--open", action="store_true", help="convert screen-request connects too")
    ap.add_argument("-j", type=int, default=3, help="parallel parses")
    ap.add_argument("--verbose", action="store_true", help="list every connect left as a string")
    opt = ap.parse_intermixed_args()

    root = os.getcwd()
    db = json.load(open(os.path.join(opt.build, "compile_commands.json")))
    entries = {}
    for e in db:
        f = os.path.normpath(os.path.join(e.get("directory", ""), e["file"]))
        if not f.startswith(os.path.join(root, "src") + os.sep):
            continue
        entries.setdefault(f, e)
    wanted = [os.path.abspath(f) for f in opt.files]
    jobs = []
    for f, e in sorted(entries.items()):
        if wanted and f not in wanted:
            continue
        body = open(f, encoding="utf-8").read()
        if "SIGNAL(" not in body and "SLOT(" not in body:
            continue
        jobs.append((f, compile_args(e), opt.open))
    sources = {os.path.normpath(os.path.join(root, dp, fn)) for dp, _, fns in os.walk("src") for fn in fns
               if fn.endswith(".cpp")}
    missing = sorted(f for f in sources - set(entries) if "SIGNAL(" in open(f).read() or "SLOT(" in open(f).read())

    results = []
    with ProcessPoolExecutor(max_workers=max(1, opt.j)) as pool:
        for r in pool.map(analyse, jobs):
            results.append(r)
            print("read %s: %d string connects" % (os.path.relpath(r[0], root), len(r[1])), file=sys.stderr)

    # A pair that is disconnected by name or connected uniquely changes form everywhere or nowhere.
    groups = {}
    for _, calls, _ in results:
        for c in calls:
            if c.key and len(c.key) == 2:
                groups.setdefault(c.key, []).append(c)
    blocked = set(test_pairs(os.path.join(root, "tests")))
    for key, group in groups.items():
        paired = any(c.kind == "disconnect" or "UniqueConnection" in c.text for c in group)
        if paired and any(getattr(c, "replacement_args", None) is None for c in group):
            blocked.add(key)
    counts = {"converted": 0, "open": 0, "marked": 0, "pair": 0, "other": 0}
    access = set()
    report = []
    for path, calls, errors in results:
        rel = os.path.relpath(path, root)
        for e in errors[:3]:
            report.append("%s: parse error: %s" % (rel, e))
        edits = []
        for c in calls:
            if getattr(c, "replacement_args", None) is not None:
                if c.key in blocked:
                    c.reason = "left: its pair (%s, %s) stays a string elsewhere (src or tests)" % c.key
                    counts["pair"] += 1
                    report.append("%s:%d: %s" % (rel, c.line, c.reason))
                    continue
                edits.append((c.start, c.end, layout(c)))
                access.update(c.access)
                counts["converted"] += 1
            elif c.marked:
                counts["marked"] += 1
                if opt.verbose:
                    report.append("%s:%d: %s" % (rel, c.line, c.reason))
            elif c.opened:
                counts["open"] += 1
                if opt.verbose:
                    report.append("%s:%d: %s" % (rel, c.line, c.reason))
            else:
                counts["other"] += 1
                report.append("%s:%d: %s" % (rel, c.line, c.reason))
        if edits and not opt.dry_run:
            data = open(path, "rb").read()
            for s, e, t in sorted(edits, reverse=True):
                data = data[:s] + t.encode("utf-8") + data[e:]
            open(path, "wb").write(data)
    for line in report:
        print(line)
    for owner, name, f, line in sorted(access):
        print("access: %s::%s is not public (%s:%d) and is now named from outside" %
              (owner, name, os.path.relpath(f, root), line))
    for f in missing:
        print("not in the build's compile commands: %s" % os.path.relpath(f, root))
    print("converted %(converted)d; left: %(open)d screen requests, %(marked)d marked strings, %(pair)d by their pair, "
          "%(other)d unresolved" % counts)


if __name__ == "__main__":
    main()
