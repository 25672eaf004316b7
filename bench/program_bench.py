#!/usr/bin/env python3
"""Times the real program with many notes, as a user would meet it.

For each workload it writes a notes file, starts a private copy of the built
program on its own Xvfb with a private runtime folder, and records:
  mapped  seconds from start until every window (toolbar and shown notes) is
          mapped, read from MapNotify events on the root window;
  idle    seconds from start until the process last used the processor before
          staying quiet for half a second (everything built and painted);
  cpu     processor seconds the process used until then, all its threads: less
          swayed than the clock by others sharing the machine;
  VmRSS, Pss  resident and proportional memory once idle;
  exit    seconds from SIGTERM until the process has ended, seen through a pidfd.
Then `rezur-notes check` must accept the file and `rezur-notes export --json`
must give every note back with its text and keys untouched (but its place).

Needs python3 (3.9 or later, Linux 5.3 or later for pidfd), Xvfb and libxcb
(which Qt already needs). Nothing is installed; a missing piece is named with
the Debian package that brings it. The figures are medians of --runs runs.

    bench/program_bench.py [--build build-release] [--runs 5] [--case 500/500 ...]
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# (stored, shown) pairs of the table.
DEFAULT_CASES = [(20, 20), (200, 200), (500, 500), (2000, 20), (5000, 20)]
QUIET_SECONDS = 0.5  # no processor use for this long: idle
QUIET_NS = 2_000_000  # processor time still counted as quiet over that span
TIME_LIMIT = 180.0


def missing_requirements():
    problems = []
    if sys.version_info < (3, 9) or not hasattr(os, "pidfd_open"):
        problems.append("python3 3.9 or later on Linux 5.3 or later (os.pidfd_open)")
    if not shutil.which("Xvfb"):
        problems.append("Xvfb (Debian package xvfb)")
    if not ctypes.util.find_library("xcb"):
        problems.append("libxcb (Debian package libxcb1)")
    return problems


class XcbMapWatcher:
    """MapNotify events of the root window's children through libxcb."""

    class _ScreenIterator(ctypes.Structure):
        _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]

    class _Cookie(ctypes.Structure):
        _fields_ = [("sequence", ctypes.c_uint)]

    CW_EVENT_MASK = 1 << 11
    EVENT_MASK_SUBSTRUCTURE_NOTIFY = 1 << 19
    MAP_NOTIFY = 19

    def __init__(self, display):
        xcb = ctypes.CDLL(ctypes.util.find_library("xcb"))
        self._libc = ctypes.CDLL(ctypes.util.find_library("c"))
        xcb.xcb_connect.restype = ctypes.c_void_p
        xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        xcb.xcb_get_setup.restype = ctypes.c_void_p
        xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
        xcb.xcb_setup_roots_iterator.restype = self._ScreenIterator
        xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
        xcb.xcb_change_window_attributes_checked.restype = self._Cookie
        xcb.xcb_change_window_attributes_checked.argtypes = [
            ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32, ctypes.POINTER(ctypes.c_uint32)]
        xcb.xcb_request_check.restype = ctypes.c_void_p
        xcb.xcb_request_check.argtypes = [ctypes.c_void_p, self._Cookie]
        xcb.xcb_get_file_descriptor.argtypes = [ctypes.c_void_p]
        xcb.xcb_poll_for_event.restype = ctypes.c_void_p
        xcb.xcb_poll_for_event.argtypes = [ctypes.c_void_p]
        xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        self._libc.free.argtypes = [ctypes.c_void_p]
        self._xcb = xcb
        self._conn = xcb.xcb_connect(display.encode(), None)
        if not self._conn or xcb.xcb_connection_has_error(self._conn):
            raise RuntimeError(f"cannot connect to the X server {display}")
        root = ctypes.c_uint32.from_address(xcb.xcb_setup_roots_iterator(
            xcb.xcb_get_setup(self._conn)).data).value
        mask = (ctypes.c_uint32 * 1)(self.EVENT_MASK_SUBSTRUCTURE_NOTIFY)
        cookie = xcb.xcb_change_window_attributes_checked(self._conn, root, self.CW_EVENT_MASK, mask)
        error = xcb.xcb_request_check(self._conn, cookie)
        if error:
            self._libc.free(error)
            raise RuntimeError("cannot watch the root window for MapNotify events")
        self.fd = xcb.xcb_get_file_descriptor(self._conn)

    def mapped_windows(self):
        """The windows mapped since the last call, from the events waiting."""
        windows = []
        while True:
            event = self._xcb.xcb_poll_for_event(self._conn)
            if not event:
                return windows
            raw = ctypes.string_at(event, 12)
            self._libc.free(event)
            if raw[0] & 0x7F == self.MAP_NOTIFY:
                windows.append(int.from_bytes(raw[8:12], sys.byteorder))

    def close(self):
        self._xcb.xcb_disconnect(self._conn)


def note_section(n, shown):
    lines = [f"Nota {n}: comprar pan, leche y caf\xe9", "llamar a Mar\xeda antes de las seis",
             "revisar el presupuesto del mes", "regar las plantas", "pagar la luz",
             "devolver el libro"][: 3 + n % 4]
    text = "<<CRCF>>".join(lines)
    chunks = [text[i:i + 100] for i in range(0, len(text), 100)]
    out = [f"[REZUR--> 01/02/2026 09:30:05{10_000_000_000_000 + n}]"]
    out += [f"DATOS{i}={chunk}" for i, chunk in enumerate(chunks)]
    out += ["ALARMA=0", f"POSX={(n * 37) % 1100}", f"POSY={(n * 53) % 800}", "POSW=200",
            "POSH=150", "FONT=Arial/-2147483640/9/0", f"COLOR=${0x00DBFFFF - n % 7 * 0x10:08X}",
            "ULTIMOUSADO=0", "FECHAPOSIT=01/02/2026", f"OPENONLYCALEN={'N' if shown else 'S'}",
            f"TITULO=Nota {n}"]
    return "\r\n".join(out) + "\r\n"


def write_notes(folder, stored, shown):
    with open(os.path.join(folder, "rezur.INI"), "wb") as f:
        for n in range(stored):
            f.write(note_section(n, n < shown).encode("cp1252"))
    with open(os.path.join(folder, "rezur.OPC"), "wb") as f:
        f.write(b"[INICIO]\r\nABRIRPOSITDELDIA=N\r\n")


def notes_tool(tool, *args):
    done = subprocess.run([tool, *args], capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"rezur-notes {args[0]} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def lasting_values(notes_file, tool):
    """What a run must never change in any note: everything but where it stands."""
    notes = json.loads(notes_tool(tool, "export", notes_file, "--json"))["notes"]
    return {note["id"]: (note["text"], {k: v for k, v in note["keys"].items()
                                        if k not in ("POSX", "POSY", "POSW", "POSH")})
            for note in notes}


def processor_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def memory_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        rss = next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))
    with open(f"/proc/{pid}/smaps_rollup") as f:
        pss = next(int(line.split()[1]) for line in f if line.startswith("Pss:"))
    return rss / 1024, pss / 1024


def built_file(build, name):
    """The built program or tool: where CMake puts it, or where it is installed."""
    for folder in ("src", "tools", ""):
        path = os.path.join(build, folder, name)
        if os.access(path, os.X_OK) and os.path.isfile(path):
            return path
    sys.exit(f"{name} not found in {build}: build first, e.g.\n  cmake -S . -B build-release "
             f"-G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release")


def run_once(build, display, stored, shown):
    with tempfile.TemporaryDirectory(prefix="rezur-bench-") as work:
        program = os.path.join(work, "rezur")
        shutil.copy(built_file(build, "rezur"), program)
        tool = built_file(build, "rezur-notes")
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        write_notes(work, stored, shown)
        notes_file = os.path.join(work, "rezur.INI")
        before = lasting_values(notes_file, tool)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, HOME=work,
                   LC_ALL="C.UTF-8")
        env.pop("WAYLAND_DISPLAY", None)
        watcher = XcbMapWatcher(display)
        windows = set()
        expected = shown + 1  # the toolbar and every shown note
        start = time.monotonic()
        process = subprocess.Popen([program], env=env, cwd=work, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        mapped_at = None
        last_busy, last_ns = start, 0
        try:
            while True:
                ready, _, _ = select.select([watcher.fd], [], [], 0.01)
                now = time.monotonic()
                if ready:
                    windows.update(watcher.mapped_windows())
                if mapped_at is None and len(windows) >= expected:
                    mapped_at = now - start
                if process.poll() is not None:
                    raise RuntimeError(f"the program ended early: {process.stderr.read().decode()}")
                ns = processor_ns(process.pid)
                if ns - last_ns > QUIET_NS:
                    last_busy, last_ns = now, ns
                if mapped_at is not None and now - last_busy >= QUIET_SECONDS:
                    break
                if now - start > TIME_LIMIT:
                    raise RuntimeError(f"{len(windows)} of {expected} windows mapped "
                                       f"after {TIME_LIMIT:.0f} s")
            idle_at = last_busy - start
            processor_s = last_ns / 1e9
            rss, pss = memory_mb(process.pid)
            pidfd = os.pidfd_open(process.pid)
            asked = time.monotonic()
            signal.pidfd_send_signal(pidfd, signal.SIGTERM)
            select.select([pidfd], [], [], TIME_LIMIT)
            exit_seconds = time.monotonic() - asked
            os.close(pidfd)
            status = process.wait(10)
            if status != 0:
                raise RuntimeError(f"exit status {status}: {process.stderr.read().decode()}")
        finally:
            watcher.close()
            if process.poll() is None:
                process.kill()
                process.wait()
        notes_tool(tool, "check", notes_file)
        listed = notes_tool(tool, "list", notes_file).decode(errors="replace").splitlines()
        after = lasting_values(notes_file, tool)
        if after != before or len(listed) < stored:
            lost = [i for i in before if after.get(i) != before[i]]
            raise RuntimeError(f"notes changed or lost on disk: {len(lost)} of {stored}, "
                               f"first {lost[:3]}")
        return mapped_at, idle_at, rss, pss, exit_seconds, processor_s


def start_xvfb(work):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(work, "xvfb.log"), "wb"))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError(f"Xvfb did not start (see {work}/xvfb.log)")
    return server, f":{number}"


def parse_case(text):
    stored, _, shown = text.partition("/")
    return int(stored), int(shown or stored)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-release",
                        help="folder holding the built rezur and rezur-notes (Release build)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--case", action="append", type=parse_case, dest="cases",
                        metavar="STORED/SHOWN", help="a workload instead of the default table")
    args = parser.parse_args()
    problems = missing_requirements()
    if problems:
        sys.exit("Falta / missing: " + "; ".join(problems) +
                 "\nInstale con / install with: sudo apt-get install xvfb libxcb1 python3")
    for name in ("rezur", "rezur-notes"):
        built_file(args.build, name)
    cases = args.cases or DEFAULT_CASES
    with tempfile.TemporaryDirectory(prefix="rezur-xvfb-") as work:
        server, display = start_xvfb(work)
        try:
            print(f"medians of {args.runs} runs on Xvfb {display}, no window manager, "
                  f"{os.cpu_count()} processors")
            print(f"{'stored':>7} {'shown':>6} {'mapped s':>9} {'idle s':>7} {'cpu s':>6} {'VmRSS MB':>9} "
                  f"{'Pss MB':>7} {'exit s':>7}  {'spread of idle':>15}")
            for stored, shown in cases:
                runs = [run_once(args.build, display, stored, shown) for _ in range(args.runs)]
                medians = [statistics.median(r[i] for r in runs) for i in range(6)]
                idles = [r[1] for r in runs]
                print(f"{stored:>7} {shown:>6} {medians[0]:>9.3f} {medians[1]:>7.3f} {medians[5]:>6.3f} "
                      f"{medians[2]:>9.1f} {medians[3]:>7.1f} {medians[4]:>7.3f}  "
                      f"{min(idles):.3f}-{max(idles):.3f}", flush=True)
            print("every note intact on disk after each run (rezur-notes check, list, export)")
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
