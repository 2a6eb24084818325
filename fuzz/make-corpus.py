#!/usr/bin/env python3
"""Makes the seed corpus of the fuzz harnesses from the real programs: a virtual printer with a
capture, the terminal program printing pages and saving the EEPROM. Run from the source tree
after a build; it rewrites fuzz/corpus/. Inputs that once crashed live in fuzz/regressions/
and are never made here."""
import os, shutil, signal, struct, subprocess, sys, tempfile, time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(ROOT, "build", "bin")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
PAGES = ["nozzle-check", "head-check", "firmware-version", "a4-normal", "cdr", "top-margin"]
JOB_SEED_LIMIT = 48 * 1024  # a seed longer than this only slows the fuzzer down

work = tempfile.mkdtemp(prefix="svcadjust-corpus-")
env = dict(os.environ)
for name in ("RUNTIME", "STATE", "DATA", "CONFIG"):
    path = os.path.join(work, name.lower())
    os.makedirs(path, mode=0o700)
    env["XDG_%s_%s" % (name, "DIR" if name == "RUNTIME" else "HOME")] = path
env["QT_QPA_PLATFORM"] = "offscreen"


def run_session(tag, commands):
    capture = os.path.join(work, tag + ".capture")
    state = os.path.join(work, "printer.state")
    printer = subprocess.Popen([os.path.join(BIN, "vprinter"), "--model", "t500", "--port",
                                "USB007", "--state", state, "--capture", capture],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sock = os.path.join(env["XDG_RUNTIME_DIR"], "svcadjust", "USB007.sock")
    for _ in range(200):
        if os.path.exists(sock):
            break
        time.sleep(0.05)
    for command in commands:
        subprocess.run([os.path.join(BIN, "svcadjust-cli"), "--model", "t500", "--port",
                        "USB007", "--yes"] + command, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, timeout=120)
    printer.send_signal(signal.SIGTERM)
    printer.wait(timeout=10)
    return capture


def ops(capture):
    for line in open(capture):
        f = line.split()
        if len(f) >= 8 and f[0] == "op":
            unhex = lambda t: b"" if t == "-" else bytes.fromhex(t)
            yield int(f[2], 16), f[3], int(f[4], 16), int(f[5], 16), unhex(f[6]), unhex(f[7])


def put(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def printer_frames(records):
    # Structured mode (first byte 0): type, sequence, length, payload per frame.
    out = bytearray([0])
    for seq, (kind, req) in enumerate(records, 1):
        out += struct.pack("<BHH", kind, seq & 0xFFFF, len(req)) + req
    return bytes(out)


def host_script(records):
    calls = {0x02: 0, 0x05: 1, 0x06: 2, 0x07: 3, 0x04: 4, 0x08: 5, 0x03: 6}
    picked = [r for r in records if r[0] in calls][:60]
    out = bytearray([1, len(picked)])
    for kind, _, _, _, req, _ in picked:
        out += bytes([calls[kind], req[0] if req else 0, req[1] if len(req) > 1 else 0])
    device = [r for r in records if r[0] == 0x01][:1]
    for kind, _, result, linkError, _, reply in device * 2 + picked:
        piece = struct.pack("<HB", result, linkError) + reply
        out += bytes([((len(piece) >> 8) & 7) << 4, len(piece) & 0xFF]) + piece
    return bytes(out)


shutil.rmtree(CORPUS, ignore_errors=True)
session = run_session("eeprom", [["status"], ["eeprom", "backup"], ["eeprom", "save",
                                                                   os.path.join(work, "all.eep")],
                                 ["usbid", "read"], ["headid", "read"], ["market", "check"]])
records = list(ops(session))
put("printer_link", "eeprom-session", printer_frames([(r[0], r[4]) for r in records]))
put("host_link", "eeprom-session", host_script(records))
put("capture_file", "eeprom-session", open(session, "rb").read())
folder = os.path.join(env["XDG_DATA_HOME"], "Adjustment Program", "CORVEL_PHOTO_T500_T510")
backup = open(os.path.join(folder, "bkupdata.eep"), "rb").read()
digest = open(os.path.join(folder, "bkupdata.eep.sha256"), "rb").read()
put("eeprom_files", "backup-with-digest", bytes([len(digest)]) + digest + backup)
put("eeprom_files", "backup-without-digest", bytes([255]) + backup)
put("eeprom_files", "dump", open(os.path.join(work, "all.eep"), "rb").read())
put("eeprom_files", "bare-backup", backup)

for page in PAGES:
    capture = run_session("page-" + page, [["print", page]])
    records = list(ops(capture))
    data = b"".join(r[4] for r in records if r[0] == 0x04 and r[2] == 1)
    put("job_stream", page, bytes([len(page)]) + data[:JOB_SEED_LIMIT])
    small = [(r[0], r[4]) for r in records if r[0] != 0x04 or len(r[4]) <= 256][:200]
    put("printer_link", "page-" + page, printer_frames(small))
    kept = b""
    for line in open(capture, "rb").read().splitlines(keepends=True):
        if len(kept) + len(line) > 16 * 1024:
            break
        kept += line
    put("capture_file", "page-" + page, kept)

put("state_file", "after-sessions", open(os.path.join(work, "printer.state"), "rb").read())
shutil.rmtree(work)
for harness in sorted(os.listdir(CORPUS)):
    files = os.listdir(os.path.join(CORPUS, harness))
    print("%-14s %d seeds" % (harness, len(files)))
